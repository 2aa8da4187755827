// Debian's Chromium, headless, driven by puppeteer-core, with a phone's screen.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// A portrait phone: 390 x 844 CSS pixels at three device pixels each, touch only.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function chromiumPath() {
  const chosen = process.env.CATBALL_CHROMIUM;
  if (chosen) return chosen;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (scripts/install-deps web installs it; CATBALL_CHROMIUM names another)');
}

async function launch(profile) {
  const args = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ];
  // Chromium refuses to start as root with its sandbox; the project's users are not root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const own = profile ? null : fs.mkdtempSync(path.join(os.tmpdir(), 'catball-chromium-'));
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile || own, args });
  // A profile made here goes with the browser; one given by the caller is the caller's.
  if (own) browser.process().once('exit', () => fs.rmSync(own, { recursive: true, force: true }));
  return browser;
}

async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  return page;
}

module.exports = { PHONE, launch, phonePage };
