// The page's game on the site's game-services server, in Debian's Chromium: the page signs in over
// fetch from its own origin, its reports reach the other players' boards, and with the server
// gone (a server that never answers, then none) the game plays on and delivers once it is back.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { launch, phonePage } = require('./browser');
const { serve } = require('./serve');
const { ThrowawayPostgres, startServer, anotherPlayer } = require('./services');
const game = require('./game');

let postgres;
let site;
let pageOrigin;
const extra = {};

before(async () => {
  assert.ok(fs.existsSync(path.join(game.SITE, 'catball.wasm')), `no site at ${game.SITE}: build it (./test web)`);
  postgres = new ThrowawayPostgres();
  site = await serve(game.SITE, 0, '127.0.0.1', extra);
  pageOrigin = `http://127.0.0.1:${site.address().port}`;
});
after(() => {
  site.close();
  postgres.stop();
});

// What the page asked the server and what it was answered ('failed' when nothing answered).
function watchServices(page, serverUrl) {
  const seen = [];
  const path = (request) => request.url().slice(serverUrl.length);
  page.on('response', (answer) => {
    if (answer.url().startsWith(serverUrl)) seen.push(`${answer.request().method()} ${path(answer.request())} ${answer.status()}`);
  });
  page.on('requestfailed', (request) => {
    if (request.url().startsWith(serverUrl)) seen.push(`${request.method()} ${path(request)} failed`);
  });
  return seen;
}

function saw(seen, pattern) {
  return () => Promise.resolve(seen.some((line) => pattern.test(line)));
}

// Accepts connections and never answers: a server stuck, or a network that swallows the requests.
function silentServer(port) {
  const sockets = new Set();
  const server = net.createServer((socket) => sockets.add(socket));
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  })));
}

test('the page plays on the site\'s server, and delivers what it reported while the server was gone', async () => {
  let services = await startServer(postgres.url, { allowOrigins: [pageOrigin] });
  const port = services.port;
  extra['/services.json'] = JSON.stringify({ url: services.url });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'catball-chromium-'));
  let browser = await launch(profile);
  try {
    let page = await phonePage(browser);
    let seen = watchServices(page, services.url);
    await game.openGame(page, `${pageOrigin}/?lang=en&seed=1&no-offline`);
    await game.tap(page, game.PLACES.stage);
    await game.waitUntil(saw(seen, /^POST \/v1\/accounts 201$/), 'a new account for this phone');
    // Each enemy felled is the player's best stage, on the board the other players read.
    const other = await anotherPlayer(services.url);
    let stages = [];
    // In game time an enemy falls within seconds; a slow machine draws fewer frames a second.
    await game.waitUntil(async () => (stages = await other.topOf('leaderboard_max_stage')).length > 0, 'a stage on the board', 120000);
    assert.equal(stages.length, 1, `one player on the board: ${JSON.stringify(stages)}`);
    await game.allStored(page);
    await browser.close();
    const bestBefore = Math.max(...(await other.topOf('leaderboard_max_stage')).map((place) => place.score));

    // The same phone again, its server stuck: every frame still comes at once.
    await services.stop();
    const silent = await silentServer(port);
    browser = await launch(profile);
    page = await phonePage(browser);
    seen = watchServices(page, services.url);
    await game.openGame(page, `${pageOrigin}/?lang=en&seed=1&no-offline`);
    await game.tap(page, game.PLACES.stage);
    const frames = await page.evaluate(() => Module.catballFrames);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const played = await page.evaluate((from) => ({ frames: Module.catballFrames - from,
      slowest: Math.max(...Module.catballFrameCosts.slice(-(Module.catballFrames - from))) }), frames);
    assert.ok(played.frames >= 30, `only ${played.frames} frames in 3 s with the server stuck`);
    assert.ok(played.slowest < 250, `a frame took ${played.slowest} ms with the server stuck`);

    // Then no server at all for long enough to fell an enemy or more; then the tab is hidden, so
    // that no stage comes after the server is back: a stage past the best on the board can only be
    // one reported while it was gone.
    await silent.close();
    await game.waitUntil(saw(seen, /^POST \/v1\/(reports|achievements\/|leaderboards\/).* failed$/), 'a report that cannot be delivered');
    const down = await page.evaluate(() => Module.catballFrames);
    await game.waitFor(page, (until) => Module.catballFrames >= until, '25 s of play without a server', 180000, down + 25 * 60);
    const away = await browser.newPage();
    await away.bringToFront();
    services = await startServer(postgres.url, { port, allowOrigins: [pageOrigin] });
    await game.waitUntil(async () => (stages = await other.topOf('leaderboard_max_stage'))[0].score > bestBefore,
      `a stage past ${bestBefore} on the board`, 60000);
    assert.equal(stages.length, 1, `still one player, on the account the phone kept: ${JSON.stringify(stages)}`);
    assert.ok(!seen.some((line) => / 401$/.test(line)), `the stored account was refused: ${seen.join(', ')}`);
  } finally {
    await browser.close().catch(() => {});
    await services.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
