// A throwaway PostgreSQL in a temporary folder and the game-services server on it, for the page's
// tests against a real server. Every command is run without a shell, its arguments as given.
'use strict';
const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const ROOT = path.join(__dirname, '..', '..');
const SERVER = process.env.CATBALL_SERVER || path.join(ROOT, 'build', 'web-host', 'src', 'server', 'catball-server');

function postgresBin() {
  const root = '/usr/lib/postgresql';
  const versions = fs.existsSync(root) ? fs.readdirSync(root).filter((v) => fs.existsSync(path.join(root, v, 'bin', 'initdb'))) : [];
  if (versions.length === 0) throw new Error('no PostgreSQL under /usr/lib/postgresql: run scripts/install-deps');
  versions.sort((a, b) => Number(a) - Number(b));
  return path.join(root, versions[versions.length - 1], 'bin');
}

// PostgreSQL refuses to run as root: as root, its commands run as the postgres user.
function run(command, args) {
  const asRoot = process.getuid && process.getuid() === 0;
  const [file, all] = asRoot ? ['runuser', ['-u', 'postgres', '--', command, ...args]] : [command, args];
  execFileSync(file, all, { stdio: ['ignore', 'ignore', 'pipe'] });
}

class ThrowawayPostgres {
  constructor() {
    this.bin = postgresBin();
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'catball-pg-'));
    if (process.getuid && process.getuid() === 0) execFileSync('chown', ['postgres:', this.folder]);
    this.data = path.join(this.folder, 'data');
    run(path.join(this.bin, 'initdb'), ['--no-sync', '-A', 'trust', '-U', 'catball', '-E', 'UTF8', '--locale=C', '-D', this.data]);
    run(path.join(this.bin, 'pg_ctl'), ['-w', '-D', this.data, '-l', path.join(this.folder, 'server.log'),
      '-o', `-F -k ${this.folder} -c listen_addresses=`, 'start']);
    run(path.join(this.bin, 'createdb'), ['-h', this.folder, '-U', 'catball', 'catball']);
    this.url = `postgresql:///catball?host=${this.folder}&user=catball`;
  }

  stop() {
    try {
      run(path.join(this.bin, 'pg_ctl'), ['-w', '-D', this.data, '-m', 'immediate', 'stop']);
    } finally {
      fs.rmSync(this.folder, { recursive: true, force: true });
    }
  }
}

// Starts catball-server on the database; resolves once it names the port it listens on.
function startServer(databaseUrl, { port = 0, allowOrigins = [] } = {}) {
  if (!fs.existsSync(SERVER)) throw new Error(`no catball-server at ${SERVER}: build it (./test web)`);
  const args = ['--db', databaseUrl, '--listen', `127.0.0.1:${port}`, '--log-level', 'warn'];
  for (const origin of allowOrigins) args.push('--allow-origin', origin);
  const child = spawn(SERVER, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let told = '';
    child.once('exit', (code) => reject(new Error(`catball-server ended with ${code} before listening`)));
    child.stdout.on('data', (chunk) => {
      told += chunk;
      const listening = /catball-server listening on 127\.0\.0\.1:(\d+)/.exec(told);
      if (!listening) return;
      child.removeAllListeners('exit');
      resolve({
        url: `http://127.0.0.1:${listening[1]}`,
        port: Number(listening[1]),
        stop: () => new Promise((done) => {
          if (child.exitCode !== null) return done();
          child.once('exit', done);
          child.kill('SIGTERM');
        }),
      });
    });
  });
}

// Another player's game on the same server: it reads the boards as the page's game cannot show us.
async function anotherPlayer(serverUrl) {
  const account = await fetch(`${serverUrl}/v1/accounts`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{}' });
  const { token } = await account.json();
  return {
    async topOf(board, url = serverUrl) {
      const top = await fetch(`${url}/v1/leaderboards/${board}/top`, { headers: { Authorization: `Bearer ${token}` } });
      return (await top.json()).entries || [];
    },
  };
}

module.exports = { ThrowawayPostgres, startServer, anotherPlayer };
