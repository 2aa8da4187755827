// The headless battle compiled to WebAssembly and run under node prints the
// desktop program's lines byte for byte: the same engine, the same floats, the
// same texts. Each run plays from a fresh data folder of its own.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const ROOT = path.join(__dirname, '..', '..');
const DESKTOP = process.env.CATBALL_DESKTOP_PROGRAM || path.join(ROOT, 'build', 'web-host', 'src', 'app', 'catball');
const WASM = process.env.CATBALL_HEADLESS_JS || path.join(ROOT, 'build', 'web', 'src', 'app', 'catball-headless.js');

function play(command, args, seed, minutes) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'catball-headless-'));
  try {
    return execFileSync(command, [...args, '--headless', '--autoplay', '--seed', String(seed), '--seconds',
      String(minutes * 60), '--data-dir', path.join(folder, 'data'), '--cloud-dir', path.join(folder, 'cloud')],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 24 });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// node 20's own fetch breaks this emscripten's loader when it runs under node.
const NODE = [process.execPath, ['--no-experimental-fetch', WASM]];

for (const [seed, minutes] of [[1, 120], [2, 60], [7, 60]]) {
  test(`seed ${seed}, ${minutes} minutes of autoplay: the same lines as the desktop`, () => {
    const desktop = play(DESKTOP, [], seed, minutes);
    assert.match(desktop, /minute/);
    assert.equal(play(NODE[0], NODE[1], seed, minutes), desktop);
  });
}
