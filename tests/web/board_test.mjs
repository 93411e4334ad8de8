// The game and the real board in the browser, on a phone's screen (390x844, 3x, touch). plovrin-board serves
// the site itself on 127.0.0.1, so the page's own origin is its board; two other players' runs of the day's
// road (played by the native runner) are on it already. The phone plays the day's road and the leaderboard
// shows its rank of three; offline it plays again, the run waits in the save and the leaderboard shows the
// rank it knew, marked as earlier; back online the run goes out, the board has it, and the leaderboard shows
// the rank the board gives for the best of both.
// Usage: node board_test.mjs SITE_DIR BOARD_BIN NATIVE_SIM ART_DIR [SHOT_DIR]
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, blankness, gameHooks, putSave, tally } from './browser.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const boardBin = path.resolve(process.argv[3] || 'build/src/plovrin-board');
const nativeSim = path.resolve(process.argv[4] || 'build/src/plovrin-sim');
const art = path.resolve(process.argv[5] || 'build/src/art');
const shots = path.resolve(process.argv[6] || path.join(os.tmpdir(), 'plovrin-web-shots'));
fs.mkdirSync(shots, { recursive: true });

const { check, report } = tally();

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plovrin-board-web-'));
const utc = new Date();
const day = Math.floor(utc.getTime() / 86400000);
const clockLine = 'clock ' + utc.toISOString().slice(0, 19).replace('T', ' ');

// Another player's run of today's road, played by the native runner: its code, from the day's best it keeps.
function nativeDayRun(id, name, taps) {
  const script = path.join(work, `player${id}.sim`);
  const hops = [];
  for (let i = 0; i < taps; ++i) hops.push('tap 0 0', 'frames 30');
  fs.writeFileSync(script, [clockLine, 'runseeds 3', 'store int baby_steps 1', 'store int Tutorial2 1', 'store int Tutorial3 1',
    `store int PlayerId ${id}`, 'ads interstitial nofill', 'ads rewarded nofill', 'scene Multiplayer', 'frames 2',
    'touch RoadOfTheDay', 'until scene Plovrin max 2', 'frames 20', ...hops, 'until scene gameover max 60'].join('\n') + '\n');
  const r = spawnSync(nativeSim, ['--dump', script], { env: { ...process.env, PLOVRIN_ART_DIR: art }, encoding: 'utf8' });
  try {
    const entry = JSON.parse(r.stdout).store.find((e) => e.key === 'Day_Best_Run');
    return entry ? entry.value : '';
  } catch (e) {
    return '';
  }
}

// The board, on a free port, with a board file of its own and the site.
const board = spawn(boardBin, ['--host', '127.0.0.1', '--port', '0', '--db', path.join(work, 'board.db'), '--site', site, '--workers', '2'],
                    { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((ok) => {
  let said = '';
  board.stdout.on('data', (d) => {
    said += d;
    const m = said.match(/listening on (http:\/\/127\.0\.0\.1:\d+)/);
    if (m) ok(m[1] + '/');
  });
  board.on('exit', () => ok(''));
  setTimeout(() => ok(''), 20000);
});
check(url !== '', `the board serves the site at ${url}`);
const api = (p, init) => fetch(url.replace(/\/$/, '') + p, init).then(async (r) => ({ status: r.status, body: await r.json() }));
const post = (code, name, key) => api('/runs', { method: 'POST', headers: { 'Content-Type': 'application/json' },
                                                 body: JSON.stringify({ code, name, key }) });

const { context, close } = await launch({ width: 390, height: 844 });
const page = context.pages()[0] || await context.newPage();
const errors = [];
// A request to the board that cannot leave an offline phone is the browser's own console error, and expected.
page.on('console', (m) => {
  if (m.type() === 'error' && !m.text().includes('net::ERR_INTERNET_DISCONNECTED')) errors.push(m.text() + ' ' + ((m.location() && m.location().url) || ''));
});
page.on('pageerror', (e) => errors.push(e.message));
const game = gameHooks(page);
const storeString = (key) => page.evaluate((k) => Module.ccall('plovrin_debug_store_string', 'string', ['string'], [k]), key);

const { closeAd, until, untilScene } = game;
async function shot(name) {
  const png = await page.screenshot({ path: path.join(shots, name + '.png') });
  const b = await blankness(context, png);
  check(b.colours >= 4, `${name}.png is not blank (${b.colours} colours in the sample)`);
}
// From the menu: the day's road, tapped until the game over; the run's code.
async function playTheDay(what) {
  // A page come back from the cache still brings its later atlas pages: the menu answers once they are in.
  await page.waitForFunction(() => window.plovrinEverythingLoaded, null, { timeout: 60000 });
  await page.waitForTimeout(300);
  await game.touch('MultiPlay');
  check(await untilScene('Multiplayer', 10), `${what}: the multiplayer screen opens`);
  await page.waitForTimeout(300);
  await game.touch('RoadOfTheDay');
  check(await untilScene('Plovrin', 10), `${what}: the day's road starts`);
  await page.waitForTimeout(600);
  const end = Date.now() + 90000;
  while (Date.now() < end && await game.scene() !== 'gameover') {
    if (!await closeAd()) await game.touch('TapArea');
    await page.waitForTimeout(350);
  }
  check(await game.scene() === 'gameover', `${what}: the run ends on the game over`);
  await page.waitForTimeout(500);
  return page.evaluate(() => Module.UTF8ToString(Module._plovrin_debug_last_run_code()));
}
async function leaderboard(what) {
  await page.goto(url);
  await game.loaded();
  check(await untilScene('Main Menu', 15), `${what}: the menu`);
  await page.waitForTimeout(300);
  await game.touch('LeaderBoard');
  check(await untilScene('LeaderBoard', 10), `${what}: the leaderboard opens`);
}
const rankText = (rank, of) => `Today: ${rank % 100 >= 11 && rank % 100 <= 13 ? rank + 'th' : rank + (['th', 'st', 'nd', 'rd'][rank % 10] || 'th')} of ${of}`;

try {
  // Two other players are on today's board.
  for (const [id, name, taps, key] of [[111, 'Ivo', 1, 'a'.repeat(32)], [222, 'Jo', 6, 'b'.repeat(32)]]) {
    const code = nativeDayRun(id, name, taps);
    const r = code ? await post(code, name, key) : { status: 0 };
    check(r.status === 201, `${name}'s run of the day's road is on the board (${r.status} ${JSON.stringify(r.body)})`);
  }

  // A returning player: shared roads wait for a first run. The service worker is in before the game plays.
  await page.goto(url);
  await game.loaded();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await putSave(page, JSON.stringify({
    'plovrin-save': 1, entries: [['baby_steps', 'i', 1], ['Tutorial2', 'i', 1], ['Tutorial3', 'i', 1],
                                 ['PlayerName', 's', 'Phone']] }));
  await page.goto('about:blank');
  await page.goto(url);
  await game.loaded();
  check(await untilScene('Main Menu', 15), 'the page served by the board reaches the menu');

  // The first run: sent as it ends, proven and ranked; the leaderboard says where it stands.
  const first = await playTheDay('online');
  const id = await game.storeInt('PlayerId');
  check(first.length > 0 && id !== 0, `the run has a code and the device an id (${id})`);
  await leaderboard('online');
  const ranked = async () => {
    const r = await api(`/days/${day}/rank?player=${id >>> 0}`);
    return r.status === 200 ? rankText(r.body.rank, r.body.of) : `(${r.status})`;
  };
  let want = '';
  const shownFresh = await until(async () => {
    want = await ranked();
    return (await game.text('BoardToday')) === want && want.endsWith(' of 3');
  }, 20);
  check(shownFresh, `the leaderboard shows the board's standing: "${await game.text('BoardToday')}" (the board: ${want})`);
  check((await storeString('Board_Queue_1')) === '', 'nothing waits in the save');
  await shot('board-online');

  // Offline: the page comes from its service worker, still knows its board, and the run waits in the save.
  await context.setOffline(true);
  await page.reload();
  await game.loaded();
  check(await untilScene('Main Menu', 15), 'offline, the page loads from its cache and reaches the menu');
  const second = await playTheDay('offline');
  check(second.length > 0 && second !== first, 'the second run has a code of its own');
  check(await until(async () => (await storeString('Board_Queue_1')) === second, 5), 'the second run waits in the save');
  await game.touch('Home');
  check(await untilScene('Main Menu', 10), 'offline: back at the menu');
  await page.waitForTimeout(800);
  await game.touch('LeaderBoard');
  check(await untilScene('LeaderBoard', 10), 'offline: the leaderboard opens');
  await page.waitForTimeout(1500);
  check(await game.text('BoardToday') === want + ' (earlier)', `offline the standing is the last one known, marked: "${await game.text('BoardToday')}"`);
  await shot('board-offline');

  // Back online: the leaderboard opened again sends the run at once and shows the standing of the best run.
  await context.setOffline(false);
  await game.touch('Home');
  check(await untilScene('Main Menu', 10), 'online again: back at the menu');
  await page.waitForTimeout(800);
  await game.touch('LeaderBoard');
  check(await untilScene('LeaderBoard', 10), 'online again: the leaderboard opens');
  check(await until(async () => (await storeString('Board_Queue_1')) === '', 20), 'the waiting run has gone out');
  const again = await post(second, 'Phone', await storeString('BoardKey'));
  check(again.status === 409, `the board has the second run (sent once more it is a duplicate: ${again.status})`);
  const shownAgain = await until(async () => {
    want = await ranked();
    return (await game.text('BoardToday')) === want;
  }, 20);
  check(shownAgain, `the leaderboard shows the standing of the best of both runs: "${await game.text('BoardToday')}" (the board: ${want})`);
  await shot('board-back-online');

  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, 'the board test ran to its end: ' + (e && e.stack || e));
} finally {
  await close();
  board.kill('SIGTERM');
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(report());
