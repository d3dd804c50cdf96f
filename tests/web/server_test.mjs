// nginx with the project's configuration (web/nginx.conf.in), as the tests
// and tools/run.sh start it, driven with raw HTTP/1.1 on the loopback: what it
// sends for the site's files, and what it does with requests and clients that
// a static server must not trust. It serves a temporary copy of the site with
// a few additions: a folder with no page, symbolic links in the folder and
// out of it, an ES module named .mjs, and a big file that is replaced while
// it is being sent; the time-outs are shortened so that slow clients are
// dropped within seconds.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import {
    cpSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync, statSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { connect } from 'node:net';
import { networkInterfaces } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { makeTempFolder, siteDir, sourceDir, startServer, within } from './support/browser.mjs';

const secret = 'the file beside the folder, never to be served';
let work;
let site;
let server;

before(async () => {
    work = makeTempFolder('tl494-server-test');
    site = join(work, 'site');
    cpSync(siteDir, site, { recursive: true });
    writeFileSync(join(work, 'secret.txt'), secret);
    mkdirSync(join(site, 'folder'));
    writeFileSync(join(site, 'folder', 'listed-if-listing.txt'), 'in a folder with no page');
    symlinkSync('../secret.txt', join(site, 'out.txt'));
    symlinkSync(join(work, 'secret.txt'), join(site, 'out-absolute.txt'));
    symlinkSync('app.js', join(site, 'in.js'));
    symlinkSync('..', join(site, 'up'));
    symlinkSync('folder', join(site, 'folder-link'));
    // As emscripten's loader is named, which the benchmark serves.
    writeFileSync(join(site, 'loader.mjs'), 'export default 1;\n');
    server = await startServer(site, { timeouts: { client: '2s', keepalive: '2s' } });
});
after(async () => {
    await server?.stop();
    rmSync(work, { recursive: true, force: true });
});

const address = () => new URL(server.url);

// Opens a connection to `url` (the server's by default), sends `text` and
// gathers all that comes back until the server closes the connection.
function exchange(text, { url = address(), end = false } = {}) {
    return within(30000, new Promise((resolve, reject) => {
        const socket = connect(Number(url.port), url.hostname.replace(/^\[|\]$/g, ''));
        const chunks = [];
        socket.on('data', (chunk) => chunks.push(chunk));
        socket.on('error', reject);
        socket.on('close', () => resolve(Buffer.concat(chunks)));
        socket.write(text);
        if (end) {
            socket.end();
        }
    }), `the server to answer ${JSON.stringify(text.slice(0, 60))} and close the connection`);
}

// The responses in `bytes`, one after another: each one's status, headers
// (names in lower case, each with the list of its values) and body (as long
// as its Content-Length says, or what is left; none after HEAD or a 304).
function responses(bytes, { head = false } = {}) {
    const found = [];
    let at = 0;
    while (at < bytes.length) {
        const end = bytes.indexOf('\r\n\r\n', at);
        assert.ok(end >= 0, `a whole response head in ${JSON.stringify(bytes.subarray(at).toString('latin1'))}`);
        const [statusLine, ...lines] = bytes.subarray(at, end).toString('latin1').split('\r\n');
        const status = Number(statusLine.match(/^HTTP\/1\.1 (\d{3}) /)?.[1]);
        assert.ok(status, `a status line, not ${JSON.stringify(statusLine)}`);
        const headers = {};
        for (const line of lines) {
            const colon = line.indexOf(':');
            const name = line.slice(0, colon).toLowerCase();
            (headers[name] ??= []).push(line.slice(colon + 1).trim());
        }
        const declared = headers['content-length'] ? Number(headers['content-length'][0]) : null;
        const bodyLength = head || status === 304 ? 0 : declared ?? bytes.length - end - 4;
        const body = bytes.subarray(end + 4, end + 4 + bodyLength);
        found.push({ status, headers, body, declared, header: (name) => headers[name]?.join(', ') });
        at = end + 4 + bodyLength;
    }
    return found;
}

// One request on a connection of its own, and its one response.
async function request(path, { method = 'GET', headers = {} } = {}) {
    const lines = [`${method} ${path} HTTP/1.1`, `Host: ${address().host}`, 'Connection: close',
        ...Object.entries(headers).map(([name, value]) => `${name}: ${value}`)];
    const answer = responses(await exchange(`${lines.join('\r\n')}\r\n\r\n`), { head: method === 'HEAD' });
    assert.equal(answer.length, 1, `one response to ${method} ${path}`);
    return answer[0];
}

const file = (name) => readFileSync(join(site, name));

test('each file goes out whole, with its type', async () => {
    const types = [
        ['/', 'index.html', 'text/html; charset=utf-8'],
        ['/index.html', 'index.html', 'text/html; charset=utf-8'],
        ['/style.css', 'style.css', 'text/css; charset=utf-8'],
        ['/app.js', 'app.js', 'text/javascript; charset=utf-8'],
        ['/sw.js', 'sw.js', 'text/javascript; charset=utf-8'],
        ['/loader.mjs', 'loader.mjs', 'text/javascript; charset=utf-8'],
        ['/tl494.wasm', 'tl494.wasm', 'application/wasm'],
        ['/manifest.webmanifest', 'manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
        ['/tl494.svg', 'tl494.svg', 'image/svg+xml; charset=utf-8'],
        ['/tl494-32.png', 'tl494-32.png', 'image/png'],
    ];
    for (const [path, name, type] of types) {
        const response = await request(path);
        assert.equal(response.status, 200, path);
        assert.equal(response.header('content-type'), type, path);
        assert.equal(response.header('content-encoding'), undefined, path);
        assert.equal(response.declared, statSync(join(site, name)).size, path);
        assert.ok(response.body.equals(file(name)), `${path}: the file's bytes`);
    }
});

test('every response has the policy with frame-ancestors, nosniff and no-cache, once each', async () => {
    // The page's own policy, as its <meta> has it, and what only a header can say.
    const meta = file('index.html').toString().match(/http-equiv="Content-Security-Policy" content="([^"]+)"/);
    assert.ok(meta, 'the page has its policy in a <meta>');
    assert.doesNotMatch(meta[1], /frame-ancestors/);
    const policy = `${meta[1]}; frame-ancestors 'none'`;
    const asked = [
        ['/', {}, 200],
        ['/sw.js', {}, 200],
        ['/tl494.svg', {}, 200],
        ['/tl494-32.png', {}, 200],
        ['/app.js', { headers: { 'Accept-Encoding': 'gzip' } }, 200],
        ['/', { method: 'HEAD' }, 200],
        ['/', { headers: { 'If-None-Match': '*' } }, 304],
        ['/missing.js', {}, 404],
        ['/folder/', {}, 403],
        ['/', { method: 'POST' }, 405],
        ['/../secret.txt', {}, 400],
    ];
    for (const [path, options, status] of asked) {
        const response = await request(path, options);
        const what = `${options.method ?? 'GET'} ${path}`;
        assert.equal(response.status, status, what);
        assert.deepEqual(response.headers['content-security-policy'], [policy], what);
        assert.deepEqual(response.headers['x-content-type-options'], ['nosniff'], what);
        assert.deepEqual(response.headers['cache-control'], ['no-cache'], what);
        assert.equal(response.header('server'), 'nginx', `${what}: no version`);
    }
});

test('one byte range is sent as asked, several get the whole file', async () => {
    const whole = file('tl494-32.png');
    const one = await request('/tl494-32.png', { headers: { Range: 'bytes=1-8' } });
    assert.equal(one.status, 206);
    assert.ok(one.body.equals(whole.subarray(1, 9)), 'bytes 1 to 8');
    const several = await request('/tl494-32.png', { headers: { Range: 'bytes=0-0,2-2,4-4' } });
    assert.equal(several.status, 200);
    assert.ok(several.body.equals(whole), 'the whole file');
});

test('nothing outside the folder is reached by the path', async () => {
    const paths = [
        '/../secret.txt',
        '/%2e%2e/secret.txt',
        '/%2E%2E/secret.txt',
        '/.%2e/secret.txt',
        '/..%2fsecret.txt',
        '/%2e%2e%2fsecret.txt',
        '/folder/../../secret.txt',
        '/folder/%2e%2e/%2e%2e/secret.txt',
        '/folder%2f..%2f..%2fsecret.txt',
        '//../secret.txt',
        '/..\\secret.txt',
        '/%5c..%5csecret.txt',
        '/..;/secret.txt',
        'http://localhost/../secret.txt',
        '../secret.txt',
    ];
    for (const path of paths) {
        const response = await request(path);
        assert.ok([400, 404].includes(response.status), `${path}: ${response.status}`);
        assert.ok(!response.body.includes(secret), `${path}: the file beside the folder was sent`);
    }
    // What stays inside the folder is served.
    const inside = await request('/folder/../tl494.svg');
    assert.equal(inside.status, 200);
    assert.ok(inside.body.equals(file('tl494.svg')));
});

test('no symbolic link is followed, into the folder or out of it', async () => {
    for (const path of ['/out.txt', '/out-absolute.txt', '/in.js', '/up/secret.txt', '/up/site/app.js',
        '/folder-link/listed-if-listing.txt']) {
        const response = await request(path);
        assert.ok([403, 404].includes(response.status), `${path}: ${response.status}`);
        assert.ok(!response.body.includes(secret), `${path}: the file beside the folder was sent`);
        assert.ok(!response.body.includes(file('app.js')), `${path}: a linked file was sent`);
    }
});

test('a folder is not listed, and a missing file is 404', async () => {
    for (const path of ['/folder/', '/folder-link/', '/up/']) {
        const response = await request(path);
        assert.notEqual(response.status, 200, path);
        assert.ok(!response.body.includes('listed-if-listing'), `${path} was listed`);
    }
    for (const path of ['/missing.js', '/folder/missing.html', '/index.html/']) {
        assert.equal((await request(path)).status, 404, path);
    }
});

test('the .br copy goes to a client that accepts br, the .gz one to one that accepts gzip', async () => {
    const cases = [
        // Accept-Encoding → the copy sent
        ['gzip', 'gzip'],
        ['GZIP', 'gzip'],
        ['deflate, gzip', 'gzip'],
        ['gzip;q=0.5, br', 'br'],
        ['gzip, deflate, br, zstd', 'br'],
        ['br', 'br'],
        ['br;q=0, gzip', 'gzip'],
        ['gzip;q=0', null],
        ['gzip; q=0.000', null],
        ['br;q=0', null],
        ['identity', null],
        [null, null],
    ];
    for (const name of ['app.js', 'tl494.wasm', 'index.html']) {
        for (const [accepted, copy] of cases) {
            const response = await request(`/${name}`,
                { headers: accepted === null ? {} : { 'Accept-Encoding': accepted } });
            const what = `${name} with Accept-Encoding: ${accepted} (copies beside it: ${
                ['br', 'gz'].filter((kind) => existsSync(join(site, `${name}.${kind}`))).join(', ') || 'none'})`;
            assert.equal(response.status, 200, what);
            assert.equal(response.header('content-encoding'), copy ?? undefined, what);
            const sent = { br: `${name}.br`, gzip: `${name}.gz` }[copy] ?? name;
            assert.ok(response.body.equals(file(sent)), `${what}: the body`);
            assert.equal(response.declared, response.body.length, what);
            assert.match(response.header('vary') ?? '', /Accept-Encoding/, what);
        }
    }
});

test('HEAD sends the headers of GET and no body', async () => {
    for (const [name, headers, sent] of [
        ['tl494.wasm', {}, 'tl494.wasm'],
        ['tl494.wasm', { 'Accept-Encoding': 'gzip' }, 'tl494.wasm.gz'],
        ['index.html', {}, 'index.html'],
        ['tl494-32.png', {}, 'tl494-32.png'],
    ]) {
        const bytes = await exchange(`HEAD /${name} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n` +
            `${Object.entries(headers).map(([key, value]) => `${key}: ${value}\r\n`).join('')}\r\n`);
        const [response, ...more] = responses(bytes, { head: true });
        assert.equal(more.length, 0, `${name}: nothing after the head`);
        assert.equal(response.status, 200, name);
        assert.equal(response.declared, statSync(join(site, sent)).size, `${name}: the length of ${sent}`);
    }
});

test('a conditional GET gets 304 only for what the client has', async () => {
    for (const accepted of [null, 'gzip']) {
        const headers = accepted ? { 'Accept-Encoding': accepted } : {};
        const first = await request('/', { headers });
        const etag = first.header('etag');
        const modified = first.header('last-modified');
        assert.ok(etag && modified, 'an ETag and a Last-Modified date');
        const year = 365 * 24 * 3600 * 1000;
        const cases = [
            [{ 'If-None-Match': etag }, 304],
            [{ 'If-None-Match': `"other", ${etag}` }, 304],
            [{ 'If-None-Match': '"other"' }, 200],
            [{ 'If-Modified-Since': modified }, 304],
            [{ 'If-Modified-Since': new Date(Date.parse(modified) - year).toUTCString() }, 200],
            // A date later than the server's clock is no date the file has.
            [{ 'If-Modified-Since': new Date(Date.now() + year).toUTCString() }, 200],
            [{ 'If-Modified-Since': 'not a date' }, 200],
        ];
        for (const [conditions, status] of cases) {
            const response = await request('/', { headers: { ...headers, ...conditions } });
            const what = `${JSON.stringify(conditions)} with Accept-Encoding: ${accepted}`;
            assert.equal(response.status, status, what);
            if (status === 200) {
                assert.ok(response.body.equals(first.body), `${what}: the page`);
            } else {
                assert.equal(response.header('etag'), etag, what);
            }
        }
    }
});

test('a request body is never taken for a further request', async () => {
    const inner = 'GET /index.html HTTP/1.1\r\nHost: localhost\r\n\r\n';
    const big = inner.repeat(64);  // over client_max_body_size
    const cases = [
        ['POST', `Content-Length: ${inner.length}\r\n\r\n${inner}`],
        ['POST', `Content-Length: ${big.length}\r\n\r\n${big}`],
        ['POST', `Transfer-Encoding: chunked\r\n\r\n${inner.length.toString(16)}\r\n${inner}\r\n0\r\n\r\n`],
        ['PUT', `Content-Length: ${inner.length}\r\n\r\n${inner}`],
        ['DELETE', `Content-Length: ${inner.length}\r\n\r\n${inner}`],
        ['OPTIONS', '\r\n'],
    ];
    for (const [method, rest] of cases) {
        const bytes = await exchange(`${method} /index.html HTTP/1.1\r\nHost: localhost\r\n${rest}`, { end: true });
        const answers = responses(bytes);
        const what = `${method} ${rest.split('\r\n')[0]}`;
        assert.equal(answers.length, 1, `${what}: one response, not ${answers.map((a) => a.status)}`);
        assert.ok([405, 413].includes(answers[0].status), `${what}: ${answers[0].status}`);
        if (answers[0].status === 405) {
            assert.equal(answers[0].header('allow'), 'GET, HEAD', what);
        }
    }
    // Two requests in one write are two, answered in order.
    const two = responses(await exchange(`${inner}GET /tl494.svg HTTP/1.1\r\nHost: localhost\r\n\r\n`,
        { end: true }));
    assert.deepEqual(two.map((answer) => answer.status), [200, 200]);
    assert.ok(two[1].body.equals(file('tl494.svg')));
});

test('200 connections at once are all answered', async () => {
    const wasm = file('tl494.wasm');
    const all = await within(120000, Promise.all(Array.from({ length: 200 }, () =>
        exchange('GET /tl494.wasm HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n'))),
    'the answers to 200 connections at once');
    for (const bytes of all) {
        const [response] = responses(bytes);
        assert.equal(response.status, 200);
        assert.ok(response.body.equals(wasm));
    }
});

test('slow and idle clients are dropped by the time-outs', async () => {
    const url = address();
    // Resolves to what the server sent before it closed the connection.
    const dropped = (what, send) => within(60000, new Promise((resolve, reject) => {
        const socket = connect(Number(url.port), url.hostname);
        const chunks = [];
        socket.on('data', (chunk) => {
            chunks.push(chunk);
        });
        socket.on('error', reject);
        socket.on('close', () => resolve(Buffer.concat(chunks).toString('latin1')));
        send(socket);
    }), `the server to close ${what}`);
    const [silent, halfLine, halfHead, idle] = await Promise.all([
        dropped('a connection on which nothing is sent', () => {}),
        dropped('a connection with half a request line', (socket) => socket.write('GET /index.ht')),
        dropped('a connection with half a request head',
            (socket) => socket.write('GET /index.html HTTP/1.1\r\nHost: localhost\r\n')),
        dropped('an idle kept-alive connection',
            (socket) => socket.write('GET /tl494.svg HTTP/1.1\r\nHost: localhost\r\n\r\n')),
    ]);
    assert.equal(silent, '');
    assert.doesNotMatch(halfLine, /HTTP\/1\.1 200/);
    assert.doesNotMatch(halfHead, /HTTP\/1\.1 200/);
    const [answer, ...more] = responses(Buffer.from(idle, 'latin1'));
    assert.equal(answer.status, 200);
    assert.equal(answer.header('connection'), 'keep-alive');
    assert.equal(more.length, 0);
});

test('a file replaced while it is being sent goes out whole, as it was', async () => {
    const mib = 1024 * 1024;
    const versions = [['a', 24 * mib], ['b', 8 * mib], ['c', 40 * mib], ['d', 1 * mib]];
    const big = join(site, 'big.bin');
    writeFileSync(big, Buffer.alloc(versions[0][1], versions[0][0]));
    const url = address();
    for (let round = 1; round < versions.length; ++round) {
        const [was, wasSize] = versions[round - 1];
        const [next, nextSize] = versions[round];
        const bytes = await within(60000, new Promise((resolve, reject) => {
            const socket = connect(Number(url.port), url.hostname);
            const chunks = [];
            socket.once('data', () => {
                // The head has come, so the file is open and being sent (far
                // more of it than the connection holds): it is replaced the way
                // the build replaces a file, by a rename.
                writeFileSync(`${big}.new`, Buffer.alloc(nextSize, next));
                renameSync(`${big}.new`, big);
            });
            socket.on('data', (chunk) => chunks.push(chunk));
            socket.on('error', reject);
            socket.on('close', () => resolve(Buffer.concat(chunks)));
            socket.write('GET /big.bin HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n');
        }), `big.bin (${was}) to be sent while it was replaced by ${next}`);
        const [response, ...more] = responses(bytes);
        assert.equal(more.length, 0);
        assert.equal(response.status, 200);
        assert.equal(response.declared, wasSize, `round ${round}: the length of the file as it was`);
        assert.equal(response.body.length, wasSize, `round ${round}: the body as long as it says`);
        assert.ok(response.body.equals(Buffer.alloc(wasSize, was)), `round ${round}: the file as it was`);
        const after = await request('/big.bin');
        assert.equal(after.declared, nextSize, `round ${round}: the new file after`);
    }
    rmSync(big);
});

test('a folder rebuilt by web/site.cmake while served never sends a file half-written or missing',
    async () => {
        // The site's own files as the sources, assembled again and again into
        // a folder that is served meanwhile.
        const rebuilt = join(work, 'rebuilt');
        const sources = ['index.html', 'style.css', 'manifest.webmanifest', 'app.js', 'tl494.svg',
            'tl494-32.png'].map((name) => join(siteDir, name));
        sources.push(join(sourceDir, 'web/site/sw.js.in'));
        const assemble = () => within(120000, new Promise((resolve, reject) => {
            const child = spawn(process.env.TL494_CMAKE ?? 'cmake', [
                `-DSITE=${rebuilt}`, `-DSOURCES=${sources.join(';')}`, `-DWASM=${join(siteDir, 'tl494.wasm')}`,
                '-DVERSION=0', '-DAUTHOR_ICQ=0', '-DAUTHOR_EMAIL=a@b',
                `-DPOLICY=${join(sourceDir, 'web/site/content-security-policy.txt')}`,
                `-DPOLICY_HEADER=${join(work, 'policy.conf')}`, `-DBROTLI=${process.env.TL494_BROTLI ?? 'brotli'}`,
                '-P', join(sourceDir, 'web/site.cmake'),
            ], { stdio: ['ignore', 'ignore', 'pipe'] });
            let said = '';
            child.stderr.on('data', (text) => {
                said += text;
            });
            child.once('error', reject);
            child.once('close', (code) => (code === 0 ? resolve() : reject(new Error(`site.cmake: ${said}`))));
        }), 'web/site.cmake to assemble the folder');
        await assemble();
        const names = ['index.html', 'app.js', 'tl494.wasm', 'sw.js', 'style.css'];
        const expected = new Map(names.map((name) => [name, readFileSync(join(rebuilt, name))]));
        const rebuiltServer = await startServer(rebuilt);
        try {
            const url = new URL(rebuiltServer.url);
            let building = true;
            const builds = (async () => {
                try {
                    for (let count = 0; count < 8; ++count) {
                        await assemble();
                    }
                } finally {
                    building = false;
                }
            })();
            const seen = [];
            const fetching = (async () => {
                for (let count = 0; building && count < 5000; ++count) {
                    const name = names[count % names.length];
                    const [response] = responses(await exchange(
                        `GET /${name} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n`, { url }));
                    seen.push([name, response.status]);
                    assert.equal(response.status, 200, `${name} while the folder was rebuilt`);
                    assert.ok(response.body.equals(expected.get(name)), `${name} whole while the folder was rebuilt`);
                }
            })();
            const failed = (await Promise.allSettled([builds, fetching])).find((each) => each.reason);
            if (failed) {
                throw failed.reason;
            }
            assert.ok(seen.length > 0, 'requests were made while the folder was rebuilt');
        } finally {
            await rebuiltServer.stop();
        }
    });

test('it listens on the IPv6 loopback too', async (t) => {
    const loopback = Object.values(networkInterfaces()).flat().some((each) => each.address === '::1');
    if (!loopback) {
        t.skip('this machine has no IPv6 loopback');
        return;
    }
    const v6 = await startServer(site, { host: '::1' });
    try {
        const url = new URL(v6.url);
        assert.equal(url.hostname, '[::1]');
        const [response] = responses(await exchange('GET / HTTP/1.1\r\nHost: [::1]\r\nConnection: close\r\n\r\n',
            { url }));
        assert.equal(response.status, 200);
        assert.ok(response.body.equals(file('index.html')));
    } finally {
        await v6.stop();
    }
});
