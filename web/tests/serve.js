// A static server for the site on localhost, as a web server would send it:
// the right types, and compressed (gzip) for a browser that asks.
//   node serve.js SITE_FOLDER [PORT]     prints the page's address; with $CATBALL_SERVICES_URL
//                                        the page plays on that game-services server
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.json': 'application/json',
};

// `extra`: files the site does not have, by path, e.g. { '/services.json': '{...}' }, as a deployer
// would add them beside the built site.
function serve(site, port = 0, host = '127.0.0.1', extra = {}) {
  const root = path.resolve(site);
  const compressed = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (Object.hasOwn(extra, name)) {
      const body = Buffer.from(extra[name]);
      server.sentBytes += body.length;
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-cache', 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
      return;
    }
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    // Nothing outside the site's folder, however the address is spelled.
    if (path.relative(root, file).startsWith('..') || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end('not found');
      return;
    }
    // Every use asks again, and an unchanged file answers in a few bytes: the service worker's copy
    // after a first visit costs no second download.
    const stat = fs.statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const key = file + ':' + tag;
      if (!compressed.has(key)) compressed.set(key, zlib.gzipSync(body, { level: 9 }));
      body = compressed.get(key);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    server.sentBytes += body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  // The bodies sent so far, compressed as they went: what the visitors' browsers transferred.
  server.sentBytes = 0;
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node serve.js SITE_FOLDER [PORT]');
    process.exit(2);
  }
  // As the desktop program takes it: the page then plays on that server, as a deployer's services.json would say.
  const services = process.env.CATBALL_SERVICES_URL;
  const extra = services ? { '/services.json': JSON.stringify({ url: services }) } : {};
  serve(site, Number(port || 8080), '127.0.0.1', extra).then((server) => {
    const address = `http://localhost:${server.address().port}`;
    console.log(`Catball is served at ${address}/ (Ctrl-C stops it)`);
    if (services) console.log(`It plays on the game-services server at ${services}, started with --allow-origin ${address}`);
  });
}
