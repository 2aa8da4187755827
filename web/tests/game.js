// The page as a player on a phone sees it: where the game's widgets are on the
// screen, touches at the game's own coordinates, and the colour under a point.
'use strict';
const path = require('node:path');
const { PHONE } = require('./browser');

const SITE = process.env.CATBALL_SITE || path.join(__dirname, '..', '..', 'build', 'web', 'site');

// The game draws a 720 x 1280 canvas, letterboxed into the page.
const CANVAS = { width: 720, height: 1280 };
const SCALE = Math.min(PHONE.width / CANVAS.width, PHONE.height / CANVAS.height);

// A point of the canvas, measured from its top left, in the page's CSS pixels.
function onPage(x, yFromTop) {
  return {
    x: (PHONE.width - CANVAS.width * SCALE) / 2 + x * SCALE,
    y: (PHONE.height - CANVAS.height * SCALE) / 2 + yFromTop * SCALE,
  };
}

// Where the tests touch, from the top left of the canvas.
const PLACES = {
  stage: [360, 720],
  ballSlot: (index) => [60 + 88 * index, 938],
  upgrade: [675, 1115],
  // Inside the upgrade window, where the battle shows when it is closed.
  upgradeWindowInside: [360, 600],
};

async function waitFor(page, test, what, timeout = 20000, ...args) {
  try {
    await page.waitForFunction(test, { timeout, polling: 50 }, ...args);
  } catch (error) {
    throw new Error(`${what}: not within ${timeout} ms`);
  }
}

// Polls a check of the screen from node until it holds.
async function waitUntil(check, what, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`${what}: not within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function openGame(page, address) {
  await page.goto(address);
  await waitFor(page, () => window.Module && Module.catballFrames >= 2, 'the first frame');
}

// Frames the game played since the call, at least `count`.
async function playFrames(page, count) {
  const start = await page.evaluate(() => Module.catballFrames);
  await waitFor(page, (until) => Module.catballFrames >= until, `${count} frames`, 30000, start + count);
}

async function tap(page, place) {
  const point = onPage(...place);
  await page.touchscreen.tap(point.x, point.y);
}

// One finger from one place to another in small steps, as a hand moves; with
// `otherFinger`, a second finger rests elsewhere on the screen meanwhile.
async function drag(page, from, to, otherFinger) {
  const session = await page.createCDPSession();
  const a = onPage(...from);
  const b = onPage(...to);
  const still = otherFinger ? [{ ...onPage(...otherFinger), id: 2 }] : [];
  // Each event lists every finger on the screen: one missing from it is lifted.
  const send = (type, point) =>
    session.send('Input.dispatchTouchEvent', { type, touchPoints: [{ x: point.x, y: point.y, id: 1 }, ...still] });
  const moving = (type, point) => session.send('Input.dispatchTouchEvent', { type, touchPoints: [{ x: point.x, y: point.y, id: 1 }] });
  await moving('touchStart', a);
  await playFrames(page, 2);
  const steps = 12;
  for (let step = 1; step <= steps; ++step) {
    const point = { x: a.x + ((b.x - a.x) * step) / steps, y: a.y + ((b.y - a.y) * step) / steps };
    // The second finger comes down once the drag is under way.
    if (otherFinger && step === 3) await send('touchStart', point);
    else if (step < 3 || !otherFinger) await moving('touchMove', point);
    else await send('touchMove', point);
    await playFrames(page, 1);
  }
  if (otherFinger) {
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: still });
    await playFrames(page, 2);
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await playFrames(page, 4);
  await session.detach();
}

// The colour the screen shows at a point of the canvas, [r, g, b].
async function colourAt(page, place) {
  const point = onPage(...place);
  const shot = await page.screenshot({ clip: { x: point.x, y: point.y, width: 1, height: 1 }, encoding: 'base64' });
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const canvas = new OffscreenCanvas(1, 1);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, 1, 1);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, shot);
}

// A ball is a bright, coloured picture; an empty slot is a dark grey.
function looksLikeABall([r, g, b]) {
  return Math.max(r, g, b) > 150 && Math.max(r, g, b) - Math.min(r, g, b) > 60;
}

async function allStored(page) {
  await waitFor(page, () => Module.catballAllStored(), 'the progress reaching the browser storage');
}

module.exports = { SITE, PLACES, onPage, waitFor, waitUntil, openGame, playFrames, tap, drag, colourAt, looksLikeABall, allStored };
