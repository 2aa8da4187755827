// The page played as a phone's player would, in Debian's Chromium: touch,
// windows, the back key, progress kept across reloads and a killed browser,
// a second tab refused, and the offline copy.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { launch, phonePage } = require('./browser');
const { serve } = require('./serve');
const game = require('./game');

const SHOTS = process.env.CATBALL_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'catball-shots-'));
let server;
let address;

before(async () => {
  assert.ok(fs.existsSync(path.join(game.SITE, 'catball.wasm')), `no site at ${game.SITE}: build it (./test web)`);
  server = await serve(game.SITE);
  address = `http://127.0.0.1:${server.address().port}/`;
});
after(() => {
  server.close();
  console.log(`the screenshots are in ${SHOTS}`);
});

// A fresh browser profile per test: its own storage, as a new phone.
async function withBrowser(body, profile) {
  const browser = await launch(profile);
  try {
    return await body(browser);
  } finally {
    await browser.close().catch(() => {});
  }
}

// The battle is there once its ball strip shows (a new game's and a merged one's have slot 2 filled).
async function startBattle(page) {
  await game.tap(page, game.PLACES.stage);
  await game.waitUntil(async () => game.looksLikeABall(await game.colourAt(page, game.PLACES.ballSlot(2))), 'the battle');
  await game.playFrames(page, 30);
}

async function slotsShowBalls(page, slots) {
  const shown = [];
  for (const slot of slots) shown.push(game.looksLikeABall(await game.colourAt(page, game.PLACES.ballSlot(slot))));
  return shown;
}

describe('the page on a phone', () => {
  test('touch merges two balls, a window opens and the back key closes it, and a reload keeps the progress', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await game.openGame(page, address + '?lang=en&seed=1&no-offline');
      await page.screenshot({ path: path.join(SHOTS, 'start.png') });
      await startBattle(page);
      assert.deepEqual(await slotsShowBalls(page, [1, 2]), [true, true], 'a new game starts with balls in slots 1 and 2');

      await game.drag(page, game.PLACES.ballSlot(1), game.PLACES.ballSlot(2));
      assert.deepEqual(await slotsShowBalls(page, [1, 2]), [false, true], 'the dragged ball merged into its neighbour');
      await page.screenshot({ path: path.join(SHOTS, 'merged.png') });

      const battle = await game.colourAt(page, game.PLACES.upgradeWindowInside);
      await game.tap(page, game.PLACES.upgrade);
      await game.playFrames(page, 30);
      assert.notDeepEqual(await game.colourAt(page, game.PLACES.upgradeWindowInside), battle, 'the upgrade window opened');
      assert.ok(!game.looksLikeABall(await game.colourAt(page, game.PLACES.ballSlot(2))), 'the window covers the strip');
      await page.screenshot({ path: path.join(SHOTS, 'upgrade-window.png') });
      // The browser's back gesture: the page turns it into the game's back key.
      await page.goBack();
      await game.playFrames(page, 30);
      assert.ok(game.looksLikeABall(await game.colourAt(page, game.PLACES.ballSlot(2))), 'the window closed on the battle');

      // The progress, sealed with the installation's key beside it, and the services' cloud apart.
      const stored = await page.evaluate(() => [FS.readdir('/persist/data'), FS.readdir('/persist/cloud')]);
      for (const file of ['catball.db', 'catball.key']) assert.ok(stored[0].includes(file), `${file} in ${stored[0]}`);
      assert.ok(stored[1].includes('cloud.db'), `cloud.db in ${stored[1]}`);
      await game.allStored(page);
      await page.reload();
      await game.waitFor(page, () => window.Module && Module.catballFrames >= 2, 'the first frame after the reload');
      await startBattle(page);
      assert.deepEqual(await slotsShowBalls(page, [1, 2]), [false, true], 'the merge was kept across the reload');
    });
  });

  test('a hidden tab plays no frames, and goes on when it shows again', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await game.openGame(page, address + '?lang=en&seed=1&no-offline');
      await startBattle(page);
      const other = await browser.newPage();
      await other.bringToFront();
      await new Promise((resolve) => setTimeout(resolve, 300));
      const frames = await page.evaluate(() => Module.catballFrames);
      await new Promise((resolve) => setTimeout(resolve, 1500));
      assert.equal(await page.evaluate(() => Module.catballFrames), frames);
      await page.bringToFront();
      await game.playFrames(page, 10);
    });
  });

  test('a second finger resting on the screen does not move the dragged ball', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await game.openGame(page, address + '?lang=en&seed=1&no-offline');
      await startBattle(page);
      await game.drag(page, game.PLACES.ballSlot(1), game.PLACES.ballSlot(2), [360, 300]);
      assert.deepEqual(await slotsShowBalls(page, [1, 2]), [false, true]);
    });
  });

  test('a second tab of the game is refused with a message, and the first plays on', async () => {
    await withBrowser(async (browser) => {
      const first = await phonePage(browser);
      await game.openGame(first, address + '?lang=en&seed=1&no-offline');
      const second = await phonePage(browser);
      await second.goto(address + '?lang=en&seed=1&no-offline');
      await game.waitFor(second, () => /another tab/.test(document.getElementById('message').textContent), 'the refusal');
      assert.equal(await second.evaluate(() => Module.catballFrames), 0);
      await first.bringToFront();
      await game.playFrames(first, 10);
    });
  });

  test('killed between two frames, the browser reopens on a state the game really committed', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'catball-profile-'));
    // The killed game's log: the state it opened with, then every state it committed.
    const committed = new Set();
    let first = null;
    const browser = await launch(profile);
    const page = await phonePage(browser);
    page.on('console', (message) => {
      const line = message.text();
      if (line.startsWith('opened ')) first = line.slice('opened '.length);
      if (/^(opened )?[0-9a-f]+$/.test(line)) committed.add(line.replace(/^opened /, ''));
    });
    await game.openGame(page, address + '?lang=en&seed=1&no-offline&commit-log');
    await startBattle(page);
    await game.drag(page, game.PLACES.ballSlot(1), game.PLACES.ballSlot(2));
    await game.playFrames(page, 90 + Math.floor(Math.random() * 120));
    browser.process().kill('SIGKILL');
    await new Promise((resolve) => browser.process().once('exit', resolve));

    const opened = await withBrowser(async (again) => {
      const reopened = await phonePage(again);
      const lines = [];
      reopened.on('console', (message) => lines.push(message.text()));
      await game.openGame(reopened, address + '?lang=en&seed=1&no-offline&commit-log');
      return lines.find((line) => line.startsWith('opened '));
    }, profile);
    fs.rmSync(profile, { recursive: true, force: true });
    assert.ok(first, 'the killed page logged the state it opened');
    assert.ok(opened, 'the reopened page logged the state it opened');
    assert.ok(committed.has(opened.slice('opened '.length)), `${opened} is no state the killed game committed`);
    assert.notEqual(opened.slice('opened '.length), first, 'the reopened game lost everything since its first start');
  });

  test('the second visit and an offline start are served from the offline copy', async () => {
    await withBrowser(async (browser) => {
      const page = await phonePage(browser);
      await game.openGame(page, address + '?lang=en&seed=1');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await game.waitFor(page, () => navigator.serviceWorker.controller !== null || caches.keys().then((k) => k.length > 0), 'the offline copy');
      await page.setOfflineMode(true);
      await page.reload();
      await game.waitFor(page, () => window.Module && Module.catballFrames >= 2, 'the first frame offline');
    });
  });
});
