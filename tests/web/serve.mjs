// A static server for the built site on 127.0.0.1, for the tests and scripts/play --web.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.mp3': 'audio/mpeg', '.ttf': 'font/ttf',
  '.webp': 'image/webp', '.gz': 'application/gzip',
};

// Files go uncompressed, as the plainest static host sends them; each has an ETag, so a request the
// browser already has an answer for (the service worker's caching after the first load) costs no body.
// `server.bytesSent` counts the bodies sent, for the first load's size; `server.sent` lists each response
// (its path, its body's bytes and the wall clock when it was sent whole).
export function serve(root, port = 0) {
  root = path.resolve(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) { res.writeHead(403); res.end(); return; }
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404); res.end('not found'); return; }
      const etag = `"${st.size}-${st.mtimeMs}"`;
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag };
      if (req.headers['if-none-match'] === etag) { res.writeHead(304, headers); res.end(); return; }
      fs.readFile(file, (err2, data) => {
        if (err2) { res.writeHead(500); res.end(); return; }
        res.writeHead(200, headers);
        res.end(data, () => {
          server.bytesSent += data.length;
          server.sent.push({ path: url.pathname, bytes: data.length, at: Date.now() });
        });
      });
    });
  });
  server.bytesSent = 0;
  server.sent = [];
  return new Promise((ok) => server.listen(port, '127.0.0.1', () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = path.resolve(process.argv[2] || 'build-web/site');
  const port = Number(process.argv[3] || 8080);
  serve(root, port).then(() => console.log(`Plovrin is served at http://127.0.0.1:${port}/ (Ctrl+C stops)`));
}
