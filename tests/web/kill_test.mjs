// A browser killed after the game was told a write is done keeps that write. Chromium runs on a profile folder
// that outlives it; the game plays a run to its end, and at a set delay after the storage took the game over's
// save the whole browser is killed (SIGKILL to its process group, as a phone's system ends a browser). Started
// again on the same folder, the game must read every whole number of that save as it was or further on: none
// went back. Each round starts on a new profile from a save an older version left in localStorage, so its first
// kill also comes soon after that save was carried over.
// Usage: node kill_test.mjs SITE_DIR [--delays 0,100,1000] [--rounds 1] [--control]
//   --control: for a site that keeps its save in localStorage only (an older build): a write counts as done
//              when localStorage.setItem returns.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { CHROMIUM, chromiumArgs, gameHooks } from './browser.mjs';
import { serve } from './serve.mjs';

const argv = process.argv.slice(2);
const option = (name, def) => { const i = argv.indexOf(name); return i >= 0 ? argv[i + 1] : def; };
const site = path.resolve(argv[0] || 'build-web/site');
const delays = option('--delays', '0,100,1000').split(',').map(Number);
const rounds = Number(option('--rounds', '1'));
const control = argv.includes('--control');
// What an older version left: a wallet and a best score, as the game writes them.
const SEED = JSON.stringify({ entries: [['Carteira', 'i', 4410], ['HiScore', 'i', 2]], 'plovrin-save': 1 });

let failures = 0, passes = 0;
function check(ok, what) {
  if (ok) passes++; else failures++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
}
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;

// Chromium started here, in a process group of its own, so that all of it can be killed at once; the test
// drives it through its DevTools port.
async function start(profile) {
  const child = spawn(CHROMIUM, [...chromiumArgs(), '--headless', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
                                 '--window-size=390,844', 'about:blank'],
                      { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const exited = new Promise((ok) => child.once('exit', ok));
  const ws = await new Promise((ok, bad) => {
    let said = '';
    child.stderr.on('data', (d) => {
      said += d;
      const m = /DevTools listening on (ws:\S+)/.exec(said);
      if (m) ok(m[1]);
    });
    exited.then(() => bad(new Error('Chromium stopped: ' + said)));
    setTimeout(() => bad(new Error('Chromium gave no DevTools address: ' + said)), 30000);
  });
  const browser = await chromium.connectOverCDP(ws);
  const context = browser.contexts()[0];
  const page = context.pages()[0] || await context.newPage();
  if (control) {
    await context.addInitScript(() => {
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (k, v) {
        set.call(this, k, v);
        if (k === 'plovrin-save') window.dispatchEvent(new CustomEvent('plovrin-saved', { detail: { text: v } }));
      };
    });
  }
  const kill = async () => {
    try { process.kill(-child.pid, 'SIGKILL'); } catch (e) { /* already gone */ }
    await exited;
  };
  return { page, kill, game: gameHooks(page) };
}

// Every whole number in a save's text.
function ints(text) {
  const out = {};
  for (const [k, kind, v] of JSON.parse(text).entries) if (kind === 'i') out[k] = v;
  return out;
}

async function closeAd(b) {
  const x = await b.game.where('ad-close');
  if (x) await b.page.mouse.click(x[0], x[1]);
  return !!x;
}
async function untilScene(b, name, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await b.game.scene() === name) return true;
    await closeAd(b);
    await sleep(100);
  }
  return false;
}

// Plays a run to its end; the whole browser is killed `delay` ms after the storage took the first save made
// after the run (the game over's). Resolves to that save's text.
async function playAndKill(b, delay) {
  if (!await untilScene(b, 'Main Menu', 30)) throw new Error('the menu never came');
  await sleep(300);
  const play = await b.game.where('Play');
  await b.page.mouse.click(play[0], play[1]);
  if (!await untilScene(b, 'Plovrin', 20)) throw new Error('the run never started');
  const taken = b.page.evaluate(() => new Promise((ok) => {
    window.addEventListener('plovrin-saved', function heard(e) {
      if (Module.UTF8ToString(Module._plovrin_debug_scene()) === 'Plovrin') return;
      window.removeEventListener('plovrin-saved', heard);
      ok(e.detail.text);
    });
  }));
  let killed = null;
  const done = taken.then(async (text) => {
    await sleep(delay);
    killed = b.kill();
    await killed;
    return text;
  });
  const end = Date.now() + 120000;
  while (!killed && Date.now() < end) {
    try {
      if (!await closeAd(b)) await b.page.keyboard.press('Space');
    } catch (e) { /* the browser went while a hop was on its way */ }
    await sleep(250);
  }
  if (!killed) throw new Error('the run never ended');
  return done;
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plovrin-kill-'));
let sessions = 0, wentBack = 0, b = null;
try {
  for (let round = 1; round <= rounds; ++round) {
    const profile = path.join(work, 'profile-' + round);
    b = await start(profile);
    // An older version's save, put in place before the game ever runs on this profile (a page of the site
    // that is not the game).
    await b.page.goto(url + 'no-game-here');
    await b.page.evaluate((s) => localStorage.setItem('plovrin-save', s), SEED);
    await b.page.goto(url);
    await b.game.loaded();
    check(await b.game.storeInt('Carteira') === 4410 && await b.game.storeInt('HiScore') === 2,
          `round ${round}: the older version's save is read`);
    for (const delay of delays) {
      const text = await playAndKill(b, delay);
      const before = ints(text);
      sessions++;
      b = await start(profile);
      await b.page.goto(url);
      await b.game.loaded();
      const lost = [];
      for (const [k, v] of Object.entries(before)) {
        const now = await b.game.storeInt(k);
        if (now < v) lost.push(`${k} ${v} to ${now}`);
      }
      if (lost.length) wentBack++;
      check(lost.length === 0, `round ${round}, killed ${delay} ms after the game over's save was taken: ` +
            (lost.length ? 'went back: ' + lost.join(', ') :
              `kept (best ${before.HiScore}, wallet ${before.Carteira}, deaths ${before.Times_Kill})`));
    }
    await b.kill();
    b = null;
  }
} catch (e) {
  check(false, 'the kill test ran to its end: ' + (e && e.stack || e));
} finally {
  if (b) await b.kill();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}
console.log(`${sessions} killed sessions at ${delays.join(', ')} ms after the write was taken: ${wentBack} went back`);
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
