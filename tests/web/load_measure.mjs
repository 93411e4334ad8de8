// What a first visit to the site costs on a phone's screen (390×844 at DPR 3) in Debian's headless Chromium:
// the bytes and responses over the wire, in all (the service worker's copy included) and before the first
// frame; then, on a network throttled through Chromium's own emulation (CDP Network.emulateNetworkConditions),
// when the page first shows its progress bar and when the menu is up. Each visit is a fresh profile.
// Usage: node load_measure.mjs SITE_DIR [KBIT_PER_S] [LATENCY_MS] [SHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import { launch, gameHooks } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const kbits = Number(process.argv[3] || 1600);
const latency = Number(process.argv[4] || 150);
const shots = process.argv[5] ? path.resolve(process.argv[5]) : null;

// The first visit at full speed: every response the server sent, and those sent whole before the first frame.
export async function firstVisit(url, server) {
  const { context, close } = await launch({ width: 390, height: 844 });
  try {
    const page = context.pages()[0] || await context.newPage();
    server.sent.length = 0;
    await page.goto(url);
    const hooks = gameHooks(page);
    await hooks.loaded();
    const firstFrameAt = await page.evaluate(() => performance.timeOrigin + window.plovrinFirstFrame);
    await page.waitForFunction(() => Module.UTF8ToString(Module._plovrin_debug_scene()) === 'Main Menu', null, { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(3000);
    const sent = server.sent.slice();
    const before = sent.filter((s) => s.at <= firstFrameAt);
    const sum = (list) => list.reduce((n, s) => n + s.bytes, 0);
    return { bytes: sum(sent), responses: sent.length, firstFrameBytes: sum(before), firstFrameResponses: before.length, sent };
  } finally {
    await close();
  }
}

// The first visit on a slow network: milliseconds from navigation to the progress bar's first frame, to the
// game's first frame and to the menu.
export async function slowVisit(url, kbitPerS, latencyMs) {
  const { context, close } = await launch({ width: 390, height: 844 });
  try {
    const page = context.pages()[0] || await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    const bytesPerS = kbitPerS * 1000 / 8;
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: latencyMs, downloadThroughput: bytesPerS, uploadThroughput: bytesPerS,
    });
    const started = Date.now();
    await page.goto(url, { waitUntil: 'commit', timeout: 120000 });
    let bar = null, shot = false;
    const end = started + 120000;
    while (Date.now() < end) {
      const t = await page.evaluate(() => ({
        bar: window.plovrinBarShown || null, first: window.plovrinFirstFrame || null,
        scene: typeof Module !== 'undefined' && Module._plovrin_debug_scene ? Module.UTF8ToString(Module._plovrin_debug_scene()) : '',
      })).catch(() => ({}));
      if (t.bar && !bar) bar = t.bar;
      if (shots && !shot && Date.now() - started > 1000) {
        shot = true;
        fs.mkdirSync(shots, { recursive: true });
        await page.screenshot({ path: path.join(shots, 'slow-load-1s.png') });
      }
      if (t.scene === 'Main Menu') {
        const menu = await page.evaluate(() => performance.now());
        return { bar, firstFrame: t.first, menu };
      }
      await page.waitForTimeout(50);
    }
    return { bar, firstFrame: null, menu: null };
  } finally {
    await close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const v = await firstVisit(url, server);
    const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
    console.log(`first visit: ${mb(v.bytes)} in ${v.responses} responses; before the first frame ${mb(v.firstFrameBytes)} ` +
                `in ${v.firstFrameResponses}`);
    for (const s of v.sent) console.log(`  ${s.bytes.toString().padStart(9)}  ${s.path}`);
    const slow = await slowVisit(url, kbits, latency);
    const s = (ms) => (ms === null ? 'never' : (ms / 1000).toFixed(2) + ' s');
    console.log(`at ${kbits} kbit/s with ${latency} ms latency: the progress bar at ${s(slow.bar)}, ` +
                `the first frame at ${s(slow.firstFrame)}, the menu at ${s(slow.menu)}`);
  } finally {
    server.close();
  }
}
