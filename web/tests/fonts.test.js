// The fonts the page ships, cut to the game's characters, still draw every
// character of every text in every language (tests/web/font_glyphs.cpp).
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

const PROGRAM = path.join(__dirname, '..', '..', 'build', 'web', 'src', 'app', 'catball-font-glyphs.js');

test('every character of every text has a glyph in its language\'s shipped face', () => {
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', PROGRAM], { cwd: path.dirname(PROGRAM), encoding: 'utf8' });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.match(run.stdout, / 0 without a glyph/);
});
