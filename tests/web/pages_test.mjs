// The atlas's pages on a phone's screen in Debian's headless Chromium: the menu plays on the first page alone
// while the others are held back on the network; a run started then waits (no step is taken) with the loading
// bar across the frame until its page comes, and plays once it has; the sounds wait for the first frame.
// Usage: node pages_test.mjs SITE_DIR [SHOT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, gameHooks, loadingBarShare, tally, boardProbe } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(os.tmpdir(), 'plovrin-web-shots'));
fs.mkdirSync(shots, { recursive: true });
const { check, report } = tally();

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { context, close } = await launch({ width: 390, height: 844 });
const page = context.pages()[0] || await context.newPage();
const errors = [];
page.on('console', (m) => { if (m.type() === 'error' && !boardProbe(m)) errors.push(m.text()); });
page.on('pageerror', (e) => errors.push(e.message));
const { scene, touch, loaded } = gameHooks(page);

// The later pages are held until `release` is called; every request's time is noted.
let release;
const held = new Promise((ok) => { release = ok; });
const requested = [];
await context.route('**/*', async (route) => {
  const u = new URL(route.request().url());
  requested.push({ path: u.pathname, at: Date.now() });
  if (/atlas-[12]\.webp$/.test(u.pathname)) await held;
  await route.continue();
});
const steps = () => page.evaluate(() => Module._plovrin_debug_steps());
const barShown = async () => loadingBarShare(context, await page.screenshot());

try {
  await page.goto(url);
  await loaded();
  const firstFrameAt = await page.evaluate(() => performance.timeOrigin + window.plovrinFirstFrame);
  const firstSound = requested.find((r) => r.path.startsWith('/assets/sounds/'));
  check(!firstSound || firstSound.at >= firstFrameAt, 'no sound is asked for before the first frame');
  const end = Date.now() + 20000;
  while (Date.now() < end && await scene() !== 'Main Menu') await page.waitForTimeout(100);
  check(await scene() === 'Main Menu', 'the menu comes up on the first page alone');
  await page.waitForTimeout(500);
  check(await touch('Play'), 'the Play button is on the page');
  let inRun = false;
  for (let i = 0; i < 50 && !inRun; ++i) { await page.waitForTimeout(100); inRun = await scene() === 'Plovrin'; }
  check(inRun, 'a touch on Play starts a run');
  await page.waitForTimeout(300);
  const s0 = await steps();
  await page.waitForTimeout(1000);
  const s1 = await steps();
  check(s1 === s0, `the run waits for its page: no step in a second (${s0} then ${s1})`);
  const bar = await barShown();
  check(bar >= 0.9, `the loading bar is drawn across the frame (${(bar * 100).toFixed(0)} % of its row)`);
  await page.screenshot({ path: path.join(shots, 'phone-run-waiting-for-page.png') });
  release();
  await page.waitForTimeout(1500);
  const s2 = await steps();
  check(s2 - s1 > 30, `with its page in, the run plays (${s2 - s1} steps in 1.5 s)`);
  check(await barShown() < 0.5, 'the loading bar has gone');
  await page.screenshot({ path: path.join(shots, 'phone-run-page-in.png') });
  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, 'the pages test ran to its end: ' + (e && e.stack || e));
} finally {
  release();
  await close();
  server.close();
}
process.exit(report());
