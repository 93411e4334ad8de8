// Debian's Chromium, headless, driven through playwright-core (pinned by package-lock.json).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.PLOVRIN_CHROMIUM || '/usr/bin/chromium';

// The switches every test's Chromium runs with.
export function chromiumArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A fresh profile each time; a phone's screen (touch, mobile) unless `desktop`.
export async function launch(viewport, { desktop = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plovrin-chromium-'));
  const args = chromiumArgs();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args, viewport,
    deviceScaleFactor: desktop ? 1 : 3, isMobile: !desktop, hasTouch: !desktop,
  });
  return { context, profile,
           close: async () => { await context.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// The one console error every page on a static host shows: the game asks its own origin's /health whether it
// is a board, and a host that is none answers 404 (the game then plays without a board).
export function boardProbe(m) {
  return m.type() === 'error' && /\/health$/.test((m.location() && m.location().url) || '');
}

// Runs `measure(g, width, height)` on a screenshot drawn into a canvas, in a page of its own; `g` is the
// canvas's 2D context. `measure` travels as its source text, so it may use nothing from around it.
async function measureImage(context, png, measure) {
  const page = await context.newPage();
  try {
    return await page.evaluate(async ([b64, source]) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return new Function('g', 'w', 'h', `return (${source})(g, w, h);`)(g, img.width, img.height);
    }, [png.toString('base64'), measure.toString()]);
  } finally {
    await page.close();
  }
}

// How much a screenshot shows: distinct colours on a grid of samples, and whether its left edge, its top
// edge and its centre are black.
export function blankness(context, png) {
  return measureImage(context, png, (g, w, h) => {
    const px = (x, y) => g.getImageData(Math.floor(x), Math.floor(y), 1, 1).data;
    const colours = new Set();
    for (let i = 0; i < 40; ++i) for (let j = 0; j < 40; ++j) {
      const d = px((i + 0.5) * w / 40, (j + 0.5) * h / 40);
      colours.add(d[0] >> 3 << 10 | d[1] >> 3 << 5 | d[2] >> 3);
    }
    const black = (x, y) => { const d = px(x, y); return d[0] < 8 && d[1] < 8 && d[2] < 8; };
    return { colours: colours.size, leftBlack: black(1, h / 2), topBlack: black(w / 2, 1), centreBlack: black(w / 2, h / 2) };
  });
}

// How many rows of the top half of a screenshot are the strip that says progress is not being saved: rows where
// most points across the width are its dark red (the scene shows through it a little; its white text is in
// the middle).
export function noticeRows(context, png) {
  return measureImage(context, png, (g, w, h) => {
    const top = Math.floor(h / 2);
    const d = g.getImageData(0, 0, w, top).data;
    const red = (x, y) => { const i = (y * w + x) * 4; return d[i] >= 90 && d[i] <= 160 && d[i + 1] < 60 && d[i + 2] < 60; };
    let rows = 0;
    for (let y = 0; y < top; ++y) {
      let n = 0;
      for (let k = 0; k < 12; ++k) if (red(Math.floor((k + 0.5) * w / 12), y)) ++n;
      if (n >= 8) ++rows;
    }
    return rows;
  });
}

// A test's tally: `check` prints each result and counts it; `report` prints the count and gives the exit status.
export function tally() {
  let failures = 0, passes = 0;
  return {
    check(ok, what) {
      if (ok) { passes++; console.log('ok   ' + what); } else { failures++; console.log('FAIL ' + what); }
    },
    report() {
      console.log(`${passes} passed, ${failures} failed`);
      return failures ? 1 : 0;
    },
  };
}

// The share of points along the 30 %–70 % span of the screenshot's rows, in its lower half, that are the
// loading bar's green or grey; the best row's.
export function loadingBarShare(context, png) {
  return measureImage(context, png, (g, w, h) => {
    let best = 0;
    for (let y = Math.floor(h * 0.5); y < h; y += 2) {
      const row = g.getImageData(0, y, w, 1).data;
      let n = 0;
      for (let k = 0; k < 20; ++k) {
        const i = Math.floor((0.3 + 0.4 * k / 19) * w) * 4;
        const green = row[i] === 111 && row[i + 1] === 195 && row[i + 2] === 90;
        const grey = row[i] === 60 && row[i + 1] === 60 && row[i + 2] === 60;
        if (green || grey) ++n;
      }
      best = Math.max(best, n);
    }
    return best / 20;
  });
}

// The game's debug hooks on a page, as the browser tests read it: the scene playing, an int in the save, a
// text on screen by its object's name, and where an object is on the page in CSS pixels (null when it is not
// showing); a touch on an object.
export function gameHooks(page) {
  const scene = () => page.evaluate(() => Module.UTF8ToString(Module._plovrin_debug_scene()));
  const storeInt = (key) => page.evaluate((k) => Module.ccall('plovrin_debug_store_int', 'number', ['string'], [k]), key);
  const text = (name) => page.evaluate((n) => Module.ccall('plovrin_debug_text', 'string', ['string'], [n]), name);
  const where = (name) => page.evaluate((n) => {
    const p = Module._malloc(8);
    const found = Module.ccall('plovrin_debug_where', 'number', ['string', 'number'], [n, p]);
    const xy = found ? [Module.HEAPF32[p >> 2], Module.HEAPF32[(p >> 2) + 1]] : null;
    Module._free(p);
    return xy;
  }, name);
  const touch = async (name) => {
    const at = await where(name);
    if (!at) return false;
    await page.touchscreen.tap(at[0], at[1]);
    return true;
  };
  const loaded = () => page.waitForFunction(
    () => window.plovrinFirstFrame && typeof Module !== 'undefined' && Module._plovrin_debug_scene, null, { timeout: 60000 });
  // An ad's close button touched if one shows; true when it did.
  const closeAd = async () => {
    const x = await where('ad-close');
    if (x) await page.touchscreen.tap(x[0], x[1]);
    return !!x;
  };
  // Waits up to `seconds` for `what` to come true, closing any ad that shows meanwhile.
  const until = async (what, seconds) => {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await what()) return true;
      await closeAd();
      await page.waitForTimeout(100);
    }
    return false;
  };
  const untilScene = (name, seconds) => until(async () => await scene() === name, seconds);
  return { scene, storeInt, text, where, touch, loaded, closeAd, until, untilScene };
}

// The save as the browser holds it, read straight from its storage by a page of the site: the database's save
// and the copies kept aside there ([name, value], by name), and the same of localStorage. null where there is none.
export function storedSave(page) {
  return page.evaluate(async () => {
    const db = await new Promise((ok, bad) => {
      const q = indexedDB.open('plovrin', 1);
      q.onupgradeneeded = () => q.result.createObjectStore('save');
      q.onsuccess = () => ok(q.result);
      q.onerror = () => bad(q.error);
    });
    const held = await new Promise((ok, bad) => {
      const tx = db.transaction('save'), out = {};
      tx.objectStore('save').openCursor().onsuccess = (e) => {
        const c = e.target.result;
        if (c) { out[c.key] = c.value; c.continue(); }
      };
      tx.oncomplete = () => ok(out);
      tx.onabort = () => bad(tx.error);
    });
    db.close();
    const local = {};
    for (let i = 0; i < localStorage.length; ++i) local[localStorage.key(i)] = localStorage.getItem(localStorage.key(i));
    const asides = (o) => Object.keys(o).filter((k) => k.startsWith('plovrin-save.unreadable-')).sort().map((k) => [k, o[k]]);
    const save = (o) => (o['plovrin-save'] === undefined ? null : o['plovrin-save']);
    return { save: save(held), asides: asides(held), local: save(local), localAsides: asides(local) };
  });
}

// Puts a save where the game reads it at its next load: in the database, or in localStorage as an older version
// left it (`local`); null puts none. Unless `keep`, every other save and copy in either goes first.
export function putSave(page, value, { local = false, keep = false } = {}) {
  return page.evaluate(async ([v, inLocal, keepRest]) => {
    const db = await new Promise((ok, bad) => {
      const q = indexedDB.open('plovrin', 1);
      q.onupgradeneeded = () => q.result.createObjectStore('save');
      q.onsuccess = () => ok(q.result);
      q.onerror = () => bad(q.error);
    });
    await new Promise((ok, bad) => {
      const tx = db.transaction('save', 'readwrite', { durability: 'strict' }), st = tx.objectStore('save');
      if (!keepRest) st.clear();
      if (!inLocal && v !== null) st.put(v, 'plovrin-save');
      tx.oncomplete = ok;
      tx.onabort = () => bad(tx.error);
    });
    db.close();
    if (!keepRest) localStorage.clear();
    if (inLocal && v !== null) localStorage.setItem('plovrin-save', v);
  }, [value, local, keep]);
}

// Lets a test make the site's database refuse writes, as a full disk does. Installed on a context before its
// pages load; then `databaseRoom(page, n)` makes that page's database refuse every transaction that puts a text
// longer than n characters (0: any text), and `databaseRoom(page, null)` gives it back its room. The setting
// lasts through the page's reloads. (Chromium's own quota override is not always heeded by a database that
// has been written to, so the refusal is made here, in the page.)
export function refusingDatabase(context) {
  return context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (value, key) {
      const request = put.call(this, value, key);
      const room = sessionStorage.getItem('plovrin-test-database-room');
      if (room !== null && typeof value === 'string' && value.length > Number(room)) this.transaction.abort();
      return request;
    };
  });
}
export function databaseRoom(page, chars) {
  return page.evaluate((n) => {
    if (n === null) sessionStorage.removeItem('plovrin-test-database-room');
    else sessionStorage.setItem('plovrin-test-database-room', String(n));
  }, chars);
}
