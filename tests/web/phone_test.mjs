// The web build on a phone's screen in Debian's headless Chromium: the page loads with no console error,
// the splash hands over to the menu, touches start a run and hop, a death reaches the game over, a reload
// keeps the wallet and the best score, a damaged save is kept aside, the first load fits its budget, the page
// plays offline, and landscape lays the screens out as the window does. A screenshot of each state is written and must not be blank.
// Usage: node phone_test.mjs SITE_DIR SHOT_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, blankness, noticeRows, gameHooks, boardProbe, storedSave, putSave, refusingDatabase, databaseRoom } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(os.tmpdir(), 'plovrin-web-shots'));
fs.mkdirSync(shots, { recursive: true });

let failures = 0, passes = 0;
function check(ok, what) {
  if (ok) { passes++; console.log('ok   ' + what); } else { failures++; console.log('FAIL ' + what); }
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { context, close } = await launch({ width: 390, height: 844 });
await refusingDatabase(context);
const page = context.pages()[0] || await context.newPage();
// The phone's buzz is counted rather than felt.
await context.addInitScript(() => {
  window.plovrinVibrations = [];
  navigator.vibrate = (ms) => { window.plovrinVibrations.push(ms); return true; };
});
const errors = [], logs = [];
page.on('console', (m) => { if (m.type() === 'error' && !boardProbe(m)) errors.push(m.text()); logs.push(m.text()); });
page.on('pageerror', (e) => errors.push(e.message));

const { scene, storeInt, where } = gameHooks(page);
async function untilScene(name, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await scene() === name) return true;
    await closeAd();
    await page.waitForTimeout(100);
  }
  return false;
}
// The house ads show as on the desktop; the first one met is photographed, then each is closed by its button.
let adShot = false;
async function closeAd() {
  const at = await where('ad-close');
  if (!at) return false;
  if (!adShot) { adShot = true; await shot('phone-house-ad'); }
  await page.touchscreen.tap(at[0], at[1]);
  let open = true;
  for (let i = 0; i < 20 && open; ++i) { await page.waitForTimeout(100); open = !!await where('ad-close'); }
  check(!open, 'a touch on its close button closes the house ad');
  return true;
}
async function touch(name) {
  const at = await where(name);
  if (!at) return false;
  await page.touchscreen.tap(at[0], at[1]);
  return true;
}
async function shot(name) {
  const file = path.join(shots, name + '.png');
  const png = await page.screenshot({ path: file });
  const b = await blankness(context, png);
  check(b.colours >= 4, `${name}.png is not blank (${b.colours} colours in the sample)`);
  return b;
}
async function loaded() {
  await page.waitForFunction(() => window.plovrinFirstFrame && typeof Module !== 'undefined' && Module._plovrin_debug_scene,
                             null, { timeout: 60000 });
}

try {
  await page.goto(url);
  await loaded();
  check(true, 'the page draws its first frame');
  check(await scene() === 'zantorq', 'the splash comes first');
  await page.waitForTimeout(500);
  await shot('phone-splash');
  check(await untilScene('Main Menu', 15), 'the splash hands over to the menu');
  await page.waitForTimeout(500);
  await shot('phone-menu');

  // The first load, the sounds and the service worker's copy of the site included, fits in 3 MB, and the
  // first frame needs at most 1 MB of it.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(3000);
  const firstLoad = server.bytesSent;
  check(firstLoad > 1e6 && firstLoad <= 3e6, `the first load is ${(firstLoad / 1e6).toFixed(2)} MB over the wire (at most 3)`);
  const firstFrameAt = await page.evaluate(() => performance.timeOrigin + window.plovrinFirstFrame);
  const beforeFrame = server.sent.filter((s) => s.at <= firstFrameAt).reduce((n, s) => n + s.bytes, 0);
  check(beforeFrame > 1e5 && beforeFrame <= 1e6, `the first frame came after ${(beforeFrame / 1e6).toFixed(2)} MB (at most 1)`);

  // A damaged save is kept under a new key, a fresh save starts, and one log line says so.
  await putSave(page, '{not a save');
  await page.reload();
  await loaded();
  const once = async (what) => { for (let i = 0; i < 50 && !await what(); ++i) await page.waitForTimeout(100); return what(); };
  check(await once(async () => (await storedSave(page)).asides.length === 1), 'a damaged save is kept aside');
  const kept = await storedSave(page);
  check(kept.asides[0][1] === '{not a save', 'the copy is the damaged save exactly');
  check(logs.filter((l) => l.includes('could not be read')).length === 1, 'one log line tells of the damaged save');
  check(JSON.parse(kept.save)['plovrin-save'] === 1, 'a fresh save took its place');

  // A save an older version left with coins in it: the wallet reads back after a reload.
  await putSave(page, JSON.stringify({ 'plovrin-save': 1, entries: [['Carteira', 'i', 120]] }), { local: true });
  await page.reload();
  await loaded();
  check(await storeInt('Carteira') === 120, 'the wallet is read from the browser\'s storage');
  check(await untilScene('Main Menu', 15), 'the menu comes back after a reload');

  // Storage that refuses the save (full, or a private window): the game plays on and says so on a strip along
  // the top of the frame until a write gets through again. The hops below write.
  const strip = async () => noticeRows(context, await page.screenshot());
  check(await strip() === 0, 'no notice strip while the browser keeps the save');
  await databaseRoom(page, 0);
  await page.evaluate(() => {
    const set = Storage.prototype.setItem;
    window.plovrinRefuseSave = true;
    Storage.prototype.setItem = function (k, v) {
      if (window.plovrinRefuseSave && k === 'plovrin-save') throw new DOMException('full', 'QuotaExceededError');
      return set.call(this, k, v);
    };
  });

  // Touches start a run and hop.
  await page.waitForTimeout(300);
  check(await touch('Play'), 'the Play button is on the page');
  check(await untilScene('Plovrin', 10), 'a touch on Play starts a run');
  // The run's music loops on the tune alone: past the encoder's lead-in, up to the tune's own end, never its
  // padding, so there is no pause at each turn.
  const loops = await page.evaluate(async () => {
    const files = await (await fetch('assets/sounds.json')).json();
    return (window.plovrinSoundsStarted || []).filter((s) => s.loop)
      .map((s) => ({ ...s, lead: files[s.clip].lead, seconds: files[s.clip].seconds }));
  });
  check(loops.length > 0 && loops.every((s) => s.lead > 0 && Math.abs(s.loopStart - s.lead) < 1e-6 &&
                                               Math.abs(s.loopEnd - s.loopStart - s.seconds) < 1e-6),
        `the music loops past the lead-in and before the padding (${JSON.stringify(loops.map((s) => [s.clip, s.loopStart, s.loopEnd]))})`);
  await page.waitForTimeout(1500);
  await closeAd();
  const before = await where('PLAYER');
  for (let i = 0; i < 3; ++i) { await touch('TapArea'); await page.waitForTimeout(350); }
  const after = await where('PLAYER');
  // On a portrait screen the lanes stand upright and a hop goes to the right.
  check(before && after && after[0] - before[0] > 30, `touches hop the character (${before} to ${after})`);
  const rows = await strip();
  check(rows >= 8, `a refused save brings the notice strip (${rows} rows of it)`);
  await shot('phone-run-not-saved');
  await page.evaluate(() => { window.plovrinRefuseSave = false; });
  await databaseRoom(page, null);
  await touch('TapArea');
  await page.waitForTimeout(600);
  check(await strip() === 0, 'the strip goes once a write gets through');
  await shot('phone-run');

  // The pause shows a house ad, as on the desktop; closed, the run goes on from the pause pop-up.
  check(await touch('Pause'), 'the pause button is on the page');
  let ad = null;
  for (let i = 0; i < 30 && !ad; ++i) { await page.waitForTimeout(100); ad = await where('ad-close'); }
  check(!!ad, 'pausing shows a house ad');
  await closeAd();
  await page.waitForTimeout(300);
  check(await touch('Pause(Clone)'), 'the pause pop-up takes the touch that resumes the run');
  await page.waitForTimeout(300);

  // A phone's Back button walks the page's history: the game hears Back, and the run pauses.
  await page.evaluate(() => history.back());
  let paused = false;
  for (let i = 0; i < 30 && !paused; ++i) { await page.waitForTimeout(100); await closeAd(); paused = !!await where('Pause(Clone)'); }
  check(paused, 'the browser\'s Back pauses the run');
  check(await page.evaluate(() => history.state && history.state.plovrin === 1), 'the page keeps its history entry for the next Back');
  await touch('Pause(Clone)');
  await page.waitForTimeout(300);

  // A hidden page runs no frames; shown again, it goes on.
  const frames = () => page.evaluate(() => {
    const p = Module._malloc(24);
    Module._plovrin_debug_frame_stats(p);
    const n = Module.HEAPF32[(p >> 2) + 4];
    Module._free(p);
    return n;
  });
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  await frames();
  await page.waitForTimeout(700);
  check(await frames() === 0, 'a hidden page runs no frames');
  await hide(false);
  await page.waitForTimeout(700);
  check(await frames() > 0, 'shown again, the game goes on');
  // It comes back under the pause pop-up (and its ad); the pop-up resumes the run.
  let resumed = false;
  for (let i = 0; i < 30 && !resumed; ++i) { await closeAd(); resumed = await touch('Pause(Clone)'); await page.waitForTimeout(100); }
  check(resumed, 'shown again, the run waits under its pause pop-up');

  // Keep hopping until the traffic or the road's end ends the run.
  const end = Date.now() + 90000;
  while (Date.now() < end && await scene() !== 'gameover') {
    if (!await closeAd()) await touch('TapArea');
    await page.waitForTimeout(250);
  }
  check(await scene() === 'gameover', 'a death reaches the game over');
  check(await page.evaluate(() => window.plovrinVibrations.length) >= 1, 'the death buzzes the phone');
  await page.waitForTimeout(1500);
  await closeAd();
  await shot('phone-gameover');
  const wallet = await storeInt('Carteira'), best = await storeInt('HiScore');
  check(best > 0, `the run set a best score (${best})`);

  // A reload keeps every coin and the best score.
  await page.reload();
  await loaded();
  check(await storeInt('Carteira') === wallet && await storeInt('HiScore') === best,
        `a reload keeps the wallet (${wallet}) and the best score (${best})`);

  // Offline: the service worker has every file.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  await loaded();
  check(await untilScene('Main Menu', 15), 'with no network the game loads from its cache and reaches the menu');
  await context.setOffline(false);

  // Landscape: the frame turns with the page; the scene carries on into the room beside it, as in the window.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(800);
  const play = await where('Play');
  check(play && play[0] > 0 && play[0] < 844 && play[1] > 0 && play[1] < 390, `the menu fits the landscape page (Play at ${play})`);
  const land = await shot('landscape-menu');
  check(!land.leftBlack && !land.centreBlack, 'landscape shows the scene beside the frame, not black bars');
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(500);
  const port = await shot('portrait-menu-again');
  check(!port.topBlack && !port.centreBlack, 'portrait shows the scene above and below the frame, not black bars');

  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, 'the browser test ran to its end: ' + (e && e.stack || e));
} finally {
  await close();
  server.close();
}
console.log(`screenshots in ${shots}`);
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
