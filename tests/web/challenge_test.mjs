// Challenge links in the browser, on a phone's screen. A run the native game played and shared opens from the
// page's address, is raced with touches and said on the game over, and stays kept with no network; a link
// spoilt on its way is refused on screen and leaves the save as it was; the run raced in the browser shares a
// link to the site itself, whose code the native runner replays to the browser's score. The page also times
// the replay of a three-minute run (the median of five is printed; nothing is asserted about its speed).
// Usage: node challenge_test.mjs SITE_DIR NATIVE_SIM ART_DIR [SHOT_DIR]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, blankness, gameHooks, boardProbe, storedSave, putSave } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const nativeSim = path.resolve(process.argv[3] || 'build/src/plovrin-sim');
const art = path.resolve(process.argv[4] || 'build/src/art');
const shots = path.resolve(process.argv[5] || path.join(os.tmpdir(), 'plovrin-web-shots'));
fs.mkdirSync(shots, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

// The native scenario runner on a script of these lines; its exit status, messages and final state.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plovrin-challenge-'));
function native(name, lines) {
  const script = path.join(work, name + '.sim');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const r = spawnSync(nativeSim, ['--dump', script], { env: { ...process.env, PLOVRIN_ART_DIR: art }, encoding: 'utf8' });
  let state = null;
  try { state = JSON.parse(r.stdout); } catch (e) { state = null; }
  return { status: r.status, messages: (r.stderr || '').trim(), state };
}

// A run of the native game on road 5 by a player called Native, shared from its game over.
const hops = [];
for (let i = 0; i < 12; ++i) hops.push('tap 0 0', 'frames 60');
const made = native('native_run', [
  'runseeds 5', 'store int baby_steps 1', 'store int Tutorial2 1', 'store int Tutorial3 1',
  'store string PlayerName "Native"', 'ads interstitial nofill', 'ads rewarded nofill',
  'scene Plovrin', 'frames 60', ...hops,
  'until not scene Plovrin max 60', 'until scene gameover max 5', 'frames 2', 'touch Share',
  'expect text ShareNotice(Clone) "Challenge link copied"']);
const nativeLink = made.state && made.state.copied.length ? made.state.copied[made.state.copied.length - 1] : '';
const nativeScore = made.state ? made.state.variables['RunTape.LastScore'] : -1;
const code = nativeLink.split('#c=')[1] || '';
check(made.status === 0 && code.length > 20 && nativeScore > 0,
      `the native game shares a run of ${nativeScore} as a link (${nativeLink}) ${made.messages}`);

// One character of the code turned into another: a link spoilt on its way.
const at = Math.floor(code.length / 2);
const spoilt = code.slice(0, at) + (code[at] === 'A' ? 'B' : 'A') + code.slice(at + 1);

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { context, close } = await launch({ width: 390, height: 844 });
const page = context.pages()[0] || await context.newPage();
await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
const errors = [];
page.on('console', (m) => { if (m.type() === 'error' && !boardProbe(m)) errors.push(m.text()); });
page.on('pageerror', (e) => errors.push(e.message));
const game = gameHooks(page);

const { closeAd, until, untilScene } = game;
const save = async () => (await storedSave(page)).save;
const address = () => page.evaluate(() => location.href);
async function shot(name) {
  const png = await page.screenshot({ path: path.join(shots, name + '.png') });
  const b = await blankness(context, png);
  check(b.colours >= 4, `${name}.png is not blank (${b.colours} colours in the sample)`);
}

try {
  // A player who has made a first run: shared roads wait for one. The service worker is in before the link.
  await page.goto(url);
  await game.loaded();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await putSave(page, JSON.stringify({
    'plovrin-save': 1, entries: [['baby_steps', 'i', 1], ['Tutorial2', 'i', 1], ['Tutorial3', 'i', 1]] }));
  await page.goto('about:blank');

  // Opened from the link, the page goes through the menu into the race, as the desktop's --challenge does,
  // and the link comes off the address at once.
  await page.goto(url + '#c=' + code);
  await game.loaded();
  check(await address() === url, `the link comes off the page's address (${await address()})`);
  check(await untilScene('Plovrin', 20), 'the link opens the race on the friend\'s road');
  await page.waitForTimeout(800);
  await shot('challenge-race');
  const end = Date.now() + 90000;
  while (Date.now() < end && await game.scene() !== 'gameover') {
    if (!await closeAd()) await game.touch('TapArea');
    await page.waitForTimeout(250);
  }
  check(await game.scene() === 'gameover', 'the race ends on the game over');
  await page.waitForTimeout(1000);
  const mine = await game.storeInt('Score'), by = mine - nativeScore;
  const said = by > 0 ? `You beat Native by ${by}!` : by < 0 ? `Native wins by ${-by}` : 'A draw with Native';
  const result = await game.text('RaceResultTxt');
  check(result === said, `the game over says how the race went: "${result}" (${mine} against ${nativeScore})`);
  check(await game.storeInt('Challenge_1_Score') === mine, 'the challenge keeps the score played against it');
  await shot('challenge-gameover');

  // Shared from the browser, the link is this site's own address with the run's code.
  const lastRun = await page.evaluate(() => Module.UTF8ToString(Module._plovrin_debug_last_run_code()));
  const sheet = await page.evaluate(() => typeof navigator.share === 'function');
  check(await game.touch('Share'), 'the game over\'s Share is on the page');
  await page.waitForTimeout(500);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  // The shared code is the last run's, signed with the device's id; the native runner proves it below.
  const browserCode = copied.startsWith(url + '#c=') ? copied.slice(url.length + 3) : '';
  check(browserCode.length > 0 && lastRun.length > 0,
        `${sheet ? 'the share sheet was closed, so ' : 'with no share sheet '}the clipboard holds the site's link (${copied})`);
  check(await game.text('ShareNotice(Clone)') === 'Challenge link copied', 'the notice says the link was copied');

  // The native game replays the browser's run to the browser's score.
  const proof = native('browser_run', [`expect proof ${browserCode} proven`, `replay ${browserCode}`,
                                       'until not scene Plovrin max 600', `expect var RunTape.LastScore ${mine}`]);
  check(proof.status === 0, `the native runner proves the browser's run of ${mine} (${browserCode}) ${proof.messages}`);

  // With no network, a reload keeps the challenge and the score played against it.
  await context.setOffline(true);
  await page.reload();
  await game.loaded();
  check(await untilScene('Main Menu', 15), 'offline, the page loads from its cache and reaches the menu');
  await page.waitForTimeout(1500);
  check(await game.scene() === 'Main Menu', 'the reload does not open the link again');
  await game.touch('MultiPlay');
  check(await untilScene('Multiplayer', 10), 'the menu\'s multiplayer button opens the multiplayer screen');
  await page.waitForTimeout(500);
  const row = [await game.text('RowName'), await game.text('RowTheirs'), await game.text('RowMine')];
  check(row.join('|') === `Native|Scored ${nativeScore}|You: ${mine}`, `the challenge is kept: ${row.join(', ')}`);

  // A spoilt link, put in the address while the game runs or opening the page with no network: refused on
  // the multiplayer screen, and the save is as it was.
  const ways = [
    ['put in the address', (c) => page.evaluate((x) => { location.hash = '#c=' + x; }, c)],
    ['opening the page offline', async (c) => { await page.goto('about:blank'); await page.goto(url + '#c=' + c); await game.loaded(); }],
  ];
  for (const [how, open] of ways) {
    const before = await save();
    await open(spoilt);
    const refused = await until(async () => await game.scene() === 'Multiplayer' && (await game.text('MessageTxt')) !== '', 20);
    const message = (await game.text('MessageTxt')).replace(/\n/g, ' ');
    check(refused && message === 'The code is damaged: it was changed on the way.', `a spoilt link ${how} is refused: "${message}"`);
    check(await address() === url, `the spoilt link ${how} comes off the address`);
    await page.waitForTimeout(300);
    check(await save() === before, `the spoilt link ${how} changes nothing in the save`);
    check(await game.text('RowName') === 'Native', `after the spoilt link ${how} the kept challenge is still the only one`);
  }
  await shot('challenge-refused');
  await context.setOffline(false);

  // The replay of a three-minute run, timed in this page on this machine.
  const times = [];
  for (let i = 0; i < 5; ++i) times.push(await page.evaluate(() => Module._plovrin_debug_replay_ms()));
  check(times.every((t) => t > 0), 'the three-minute run replays to its end in the page');
  const median = [...times].sort((a, b) => a - b)[2];
  console.log(`replay of a 3-minute run in the page: median ${median.toFixed(1)} ms of ${times.map((t) => t.toFixed(1)).join(', ')}`);

  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, 'the challenge test ran to its end: ' + (e && e.stack || e));
} finally {
  await close();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(failures ? 1 : 0);
