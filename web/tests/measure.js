// The page's figures beside their goals, from the built site in Debian's
// headless Chromium: what a first visit transfers (compressed as the server
// sends it), the time to the first frame, and what a battle frame costs in the
// browser. Exits non-zero when a figure misses its goal.
//   node measure.js          (bench/run web runs it after building)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, phonePage } = require('./browser');
const { serve } = require('./serve');
const game = require('./game');

const GOALS = { transferMB: 15, firstFrameS: 3, frameMs: 1000 / 60 };

function gzipped(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

function megabytes(bytes) {
  return (bytes / 1e6).toFixed(2) + ' MB';
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

async function main() {
  const assets = path.join(game.SITE, '..', 'web-assets');
  for (const name of ['catball.wasm', 'catball.data', 'catball.js']) {
    const file = path.join(game.SITE, name);
    console.log(`${name.padEnd(24)} ${megabytes(fs.statSync(file).size)}, ${megabytes(gzipped(file))} compressed`);
  }
  for (const name of ['fonts/catball-ko.otf', 'fonts/catball-ja.otf', 'sounds/Battle.ogg']) {
    const file = path.join(assets, name);
    console.log(`  in the data: ${name.padEnd(20)} ${megabytes(fs.statSync(file).size)}, ${megabytes(gzipped(file))} compressed`);
  }

  const server = await serve(game.SITE);
  const browser = await launch();
  let failed = false;
  const report = (what, value, goal, unit, fits) => {
    failed ||= !fits;
    console.log(`${what.padEnd(44)} ${value.toFixed(2)} ${unit} (goal ${goal} ${unit}) ${fits ? 'ok' : 'MISSED'}`);
  };
  try {
    const page = await phonePage(browser);
    const address = `http://127.0.0.1:${server.address().port}/?lang=en`;
    const opened = Date.now();
    await game.openGame(page, address);
    const firstFrame = (Date.now() - opened) / 1000;
    // The service worker's offline copy is part of a first visit.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await game.waitFor(page, () => navigator.serviceWorker.controller !== null, 'the offline copy');
    const first = server.sentBytes / 1e6;
    report('first visit transferred, offline copy included', first, GOALS.transferMB, 'MB', first <= GOALS.transferMB);
    report('opening to the first frame', firstFrame, GOALS.firstFrameS, 's', firstFrame <= GOALS.firstFrameS);
    await page.reload();
    await game.waitFor(page, () => window.Module && Module.catballFrames >= 2, 'the first frame of the second visit');
    const second = server.sentBytes / 1e6 - first;
    report('second visit transferred', second, 0.1, 'MB', second <= 0.1);

    await game.tap(page, game.PLACES.stage);
    await game.waitUntil(async () => game.looksLikeABall(await game.colourAt(page, game.PLACES.ballSlot(2))), 'the battle');
    await game.playFrames(page, 600);
    const costs = await page.evaluate(() => Module.catballFrameCosts.slice(-600));
    report('battle frame, median', percentile(costs, 0.5), GOALS.frameMs.toFixed(2), 'ms', percentile(costs, 0.5) <= GOALS.frameMs);
    report('battle frame, 95th percentile', percentile(costs, 0.95), GOALS.frameMs.toFixed(2), 'ms', percentile(costs, 0.95) <= GOALS.frameMs);
  } finally {
    await browser.close();
    server.close();
  }
  process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
