// The page server as run.sh starts it, a node process of its own, asked for
// paths that try to leave its folder and for paths no file can have: each gets
// an answer, nothing outside the folder is sent, and the server lives on.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');

const secret = 'outside the served folder';

let scratch;
let server;
let port;
before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvara-serve-'));
  const site = path.join(scratch, 'site');
  fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
  fs.writeFileSync(path.join(site, 'index.html'), '<p>index</p>');
  fs.writeFileSync(path.join(site, 'sub', 'page.html'), '<p>page</p>');
  fs.writeFileSync(path.join(scratch, 'secret.txt'), secret);
  fs.writeFileSync(path.join(scratch, 'site-other.txt'), secret);

  server = spawn(process.execPath, [path.join(__dirname, '..', 'serve.js'), site, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const found = said.match(/http:\/\/127\.0\.0\.1:(\d+)/);
      if (found) resolve(Number(found[1]));
    });
    server.once('exit', (code) => reject(new Error(`serve.js exited with ${code} before serving: ${said}`)));
  });
});
after(() => {
  if (server.exitCode === null) server.kill();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// The status and body of a GET of the path exactly as written, unnormalised.
function get(requestPath) {
  return new Promise((resolve, reject) => {
    const request = http.get({ host: '127.0.0.1', port, path: requestPath }, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body }));
    });
    request.on('error', reject);
  });
}

const cases = [
  // The files inside the folder.
  ['/', 200],
  ['/index.html', 200],
  ['/sub/page.html', 200],
  ['/sub/../index.html', 200],
  ['/missing.html', 404],
  ['/sub', 404],
  // Paths that try to leave the folder.
  ['/../secret.txt', 404],
  ['/sub/../../secret.txt', 404],
  ['/%2e%2e/secret.txt', 404],
  ['/..%2fsecret.txt', 404],
  ['/sub/%2e%2e%2f%2e%2e%2fsecret.txt', 404],
  ['/..%5csecret.txt', 404],
  ['/%2e%2e/site-other.txt', 404],
  // Malformed percent escapes.
  ['/100%.html', 400],
  ['/%', 400],
  ['/%zz', 400],
  ['/%E0%A4%A', 400],
  ['/%C0%AE%C0%AE/secret.txt', 400],
  // A NUL byte, which no file name can hold.
  ['/%00', 400],
  ['/index.html%00.png', 400],
  // Not a path at all.
  ['//', 404],
  ['*', 400],
];

for (const [requestPath, status] of cases) {
  test(`GET ${requestPath} is answered ${status}`, async () => {
    const answer = await get(requestPath);
    assert.equal(answer.status, status);
    assert.ok(!answer.body.includes(secret), 'nothing from outside the folder is sent');
  });
}

test('after every one of them the server still serves its pages', async () => {
  assert.equal(server.exitCode, null, 'serve.js is still running');
  const answer = await get('/index.html');
  assert.equal(answer.status, 200);
  assert.equal(answer.body, '<p>index</p>');
});
