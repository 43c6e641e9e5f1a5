// serve.js: a static file server for the pages, on 127.0.0.1 only.
// Usage: node web/serve.js <folder> [port]   (port 0: any free one)
// As a module, serveFolder(folder, port) resolves to the running server.
'use strict';

const http = require('http');
const fs = require('fs');
const path = require('path');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// The file inside root that a request's path names, or the status that refuses
// the path: 400 when it is no well-formed path (a malformed percent escape, a
// NUL byte that no file name holds), 403 when it would leave the folder.
function fileForRequest(root, requestUrl) {
  const encodedPath = requestUrl.split(/[?#]/, 1)[0];
  if (!encodedPath.startsWith('/')) return { status: 400 };
  let urlPath;
  try {
    urlPath = decodeURIComponent(encodedPath);
  } catch {
    return { status: 400 };
  }
  if (urlPath.includes('\0')) return { status: 400 };
  const file = path.join(root, path.normalize(urlPath === '/' ? '/index.html' : urlPath));
  // Only files inside the folder, never what a "../" would reach.
  if (!file.startsWith(root + path.sep)) return { status: 403 };
  return { file };
}

function serveFolder(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const { status, file } = fileForRequest(root, request.url);
    if (status) {
      response.writeHead(status, { 'Content-Type': 'text/plain' }).end(`${http.STATUS_CODES[status]}\n`);
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
        // As a static server says it: the page shows how much of a file has come.
        'Content-Length': bytes.length,
      });
      response.end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serveFolder };

if (require.main === module) {
  const [folder, port = '8080'] = process.argv.slice(2);
  serveFolder(folder, Number(port)).then((server) => {
    const address = `http://127.0.0.1:${server.address().port}`;
    console.log(`Serving ${folder} (Ctrl-C stops it):`);
    for (const page of fs.readdirSync(folder).filter((name) => name.endsWith('.html')).sort()) {
      console.log(`  ${address}/${page}`);
    }
  }, (error) => {
    console.error(`cannot serve on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  });
}
