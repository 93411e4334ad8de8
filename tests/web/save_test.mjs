// The save in the browser's storage, as a player would lose it: one entry that does not read beside coins
// costs only itself, every damaged save is kept aside exactly under a name of its own, and one too large to
// copy is left where it is, untouched, with the strip up until there is room for its copy (a database made to
// refuse stands for a full one). An older version's
// save in localStorage is carried into the database once, and never comes back over newer progress; where the
// database refuses or is missing, localStorage keeps the save and the page says so.
// Usage: node save_test.mjs SITE_DIR
import path from 'node:path';
import { launch, noticeRows, gameHooks, storedSave, putSave, refusingDatabase, databaseRoom } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
let failures = 0;
function check(ok, what) {
  if (!ok) failures++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { context, close } = await launch({ width: 390, height: 844 });
await refusingDatabase(context);
const page = context.pages()[0] || await context.newPage();
const notices = [];
page.on('console', (m) => { if (m.type() === 'info' && m.text().startsWith('store:')) notices.push(m.text()); });
const game = gameHooks(page);
const stored = () => storedSave(page);
async function until(what, seconds = 10) {
  for (let i = 0; i < seconds * 10; ++i) {
    if (await what()) return true;
    await page.waitForTimeout(100);
  }
  return false;
}
// The page loaded again with this save in place; `local` puts it in localStorage, as an older version left it.
async function reloadWith(value, options = {}) {
  await putSave(page, value, options);
  notices.length = 0;
  await page.reload();
  await game.loaded();
}
const wallet = (n, more = '') => `{"plovrin-save":1,"entries":[["Carteira","i",${n}]${more}]}`;
const entriesOf = (text) => JSON.parse(text).entries;

try {
  await page.goto(url);
  await game.loaded();

  // Entries the game cannot read, beside a wallet of 900 and a best score: the rest plays, the save as it was
  // is kept aside exactly, and one notice says so.
  // A lone surrogate comes raw (as the storage may hold it) and escaped (as the page's JSON writes one).
  const bad = ['["Big","i",2147483648]', '["Speed","f","abc"]', '["Odd","q",1]', '["Raw","s","a\ud800b"]',
               '["Esc","s","x\\udc00"]', '7'];
  await reloadWith(`{"plovrin-save":1,"entries":[["Carteira","i",900],${bad.join(',')},["HiScore","i",57]]}`);
  check(await game.storeInt('Carteira') === 900 && await game.storeInt('HiScore') === 57,
        'the wallet and the best score read beside entries that do not');
  check(await until(() => notices.length > 0), 'the notice comes once the copy is kept');
  let kept = await stored();
  check(kept.asides.length === 1 && kept.asides[0][1].includes('a\ud800b') && kept.asides[0][1].includes('"Big","i",2147483648'),
        'the save as it was is kept aside in the database, its raw lone surrogate and all');
  check(notices.length === 1 && /6 entries of the save in this browser could not be read/.test(notices[0]) &&
        notices[0].includes(kept.asides[0][0]), `one notice names what could not be read and where it is kept (${notices[0]})`);
  check(entriesOf(kept.save).length === 2, `the save holds only the entries that read (${kept.save})`);
  check(await page.isVisible('#notice') && /kept as plovrin-save\.unreadable-\d+/.test(await page.textContent('#notice')),
        'the page shows the notice');

  // Six damaged saves in a row, each with a NUL and a lone surrogate in it, give six exact copies, whether the
  // damaged save was the database's or one an older version left in localStorage.
  await putSave(page, wallet(0));
  const copies = [];
  for (let i = 0; i < 6; ++i) {
    const value = `{not a save ${i} \u0000 after the NUL \udfff end`;
    await reloadWith(value, { local: i % 2 === 1, keep: true });
    await until(() => notices.length > 0);
    copies.push(value);
  }
  kept = await stored();
  const values = kept.asides.map(([, v]) => v).sort();
  check(kept.asides.length === 6 && JSON.stringify(values) === JSON.stringify(copies.sort()),
        `six damaged saves leave six exact copies in the database (${kept.asides.length}: ${kept.asides.map(([k]) => k).join(', ')})`);
  check(kept.local === null && kept.localAsides.length === 0, 'and nothing of them is left in localStorage');

  // An older version's save in localStorage, with a copy it had kept aside, beside an older save in the
  // database: localStorage's comes first, and both move into the database, which then holds the save alone.
  await putSave(page, wallet(100));
  await page.evaluate(() => localStorage.setItem('plovrin-save.unreadable-1700000000000', '{an old copy \u0000 \udfff'));
  const older = wallet(900, ',["HiScore","i",57]');
  await reloadWith(older, { local: true, keep: true });
  check(await game.storeInt('Carteira') === 900 && await game.storeInt('HiScore') === 57, 'the save localStorage holds comes first');
  check(await until(async () => (await stored()).local === null), 'once the database holds it, localStorage\'s save is gone');
  kept = await stored();
  check(JSON.stringify(entriesOf(kept.save)) === JSON.stringify(entriesOf(older)), `the database holds the save carried over (${kept.save})`);
  check(kept.asides.length === 1 && kept.asides[0][0] === 'plovrin-save.unreadable-1700000000000' &&
        kept.asides[0][1] === '{an old copy \u0000 \udfff' && kept.localAsides.length === 0,
        'the copy localStorage kept moves into the database exactly');
  check(notices.length === 0, `a save carried over brings no notice (${notices.join(' | ')})`);

  // The removal never reached the disk (the browser was killed): the same old text is in localStorage again,
  // and the database has gone further since. The old save does not come back.
  await putSave(page, wallet(950, ',["HiScore","i",60]'), { keep: true });
  await page.evaluate((s) => localStorage.setItem('plovrin-save', s), older);
  notices.length = 0;
  await page.reload();
  await game.loaded();
  check(await game.storeInt('Carteira') === 950 && await game.storeInt('HiScore') === 60,
        'a save carried over already, found again in localStorage, does not come back over newer progress');
  check((await stored()).local === null, 'and it is taken out of localStorage');

  // The database refuses (no room): the save is kept in localStorage, the page says so once, and the strip that
  // says progress is not saved stays away. With room again, the next load carries it over.
  await putSave(page, wallet(1234), { local: true });
  await databaseRoom(page, 0);
  notices.length = 0;
  await page.reload();
  await game.loaded();
  check(await until(() => notices.some((n) => /simpler storage/.test(n))), `the page says the save is kept in the simpler storage (${notices.join(' | ')})`);
  kept = await stored();
  check(kept.save === null && kept.local !== null && entriesOf(kept.local)[0][2] === 1234, 'the save is in localStorage');
  await page.tap('#notice');
  await page.waitForTimeout(200);
  check(await noticeRows(context, await page.screenshot()) === 0, 'no strip says progress is not saved');
  await databaseRoom(page, null);
  notices.length = 0;
  await page.reload();
  await game.loaded();
  check(await game.storeInt('Carteira') === 1234, 'with room again the wallet reads on');
  check(await until(async () => (await stored()).local === null), 'and it is carried into the database');
  check(entriesOf((await stored()).save)[0][2] === 1234 && notices.length === 0, 'the database holds it, with no notice');

  // A damaged save too large to copy beside itself, in localStorage or the database, stays where it is while
  // the game plays and writes, and the strip says progress is not being saved; once the database has room, the
  // copy and a fresh save go in and localStorage lets the damaged save go.
  const localRoom = await page.evaluate(() => {
    localStorage.clear();
    let lo = 0, hi = 1 << 24;
    while (hi - lo > 1024) {
      const mid = (lo + hi) >> 1;
      try { localStorage.setItem('probe', 'x'.repeat(mid)); lo = mid; } catch (e) { hi = mid; }
    }
    localStorage.removeItem('probe');
    return lo;
  });
  await putSave(page, null);
  const big = await page.evaluate(([n, filler]) => {
    let s = '{not a save ';
    while (s.length < n) s += Math.random().toString(36).slice(2);
    localStorage.setItem('plovrin-save', s);
    localStorage.setItem('filler', 'z'.repeat(filler));
    return s;
  }, [Math.floor(localRoom * 0.45), Math.floor(localRoom * 0.2)]);
  await databaseRoom(page, 1e6);
  notices.length = 0;
  await page.reload();
  await game.loaded();
  await page.waitForTimeout(500);
  kept = await stored();
  check(kept.local === big && kept.save === null && kept.asides.length === 0,
        `a damaged save with no room for its copy (${big.length} characters of ${localRoom}) is left as it was`);
  check(notices.length === 1 && /no room in the browser for a copy/.test(notices[0]), `one notice says so (${notices[0]})`);
  const rows = await noticeRows(context, await page.screenshot());
  check(rows >= 8, `the strip says progress is not being saved (${rows} rows)`);
  await databaseRoom(page, null);
  const copied = await until(async () => {
    const s = await stored();
    return s.asides.length === 1 && s.asides[0][1] === big && s.save !== null && JSON.parse(s.save)['plovrin-save'] === 1 &&
           s.local === null;
  });
  check(copied, 'once there is room the damaged save is copied into the database, a fresh save written, and localStorage let go');
  await page.waitForTimeout(300);
  await page.tap('#notice');  // the page's own line, that the copy is made, put away
  check(await noticeRows(context, await page.screenshot()) === 0, 'and the strip goes');
  await page.evaluate(() => localStorage.clear());

  // A browser without the database: the save is read from localStorage, a damaged one is kept aside there, and
  // the page says the save is kept in the simpler storage.
  const bare = await context.newPage();
  await bare.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
  const said = [];
  bare.on('console', (m) => { if (m.type() === 'info' && m.text().startsWith('store:')) said.push(m.text()); });
  await bare.goto(url + 'no-game-here');
  await bare.evaluate(() => localStorage.setItem('plovrin-save', '{not a save, and no database'));
  await bare.goto(url);
  const bareGame = gameHooks(bare);
  await bareGame.loaded();
  const left = await bare.evaluate(() => ({ ...localStorage }));
  const asideKeys = Object.keys(left).filter((k) => k.startsWith('plovrin-save.unreadable-'));
  check(asideKeys.length === 1 && left[asideKeys[0]] === '{not a save, and no database' &&
        JSON.parse(left['plovrin-save'])['plovrin-save'] === 1, 'without a database the copy and a fresh save go in localStorage');
  check(said.length === 2 && /simpler storage/.test(said[0]) && /could not be read/.test(said[1]),
        `the page says where the save is kept, and what was kept aside (${said.join(' | ')})`);
  await bare.close();
} catch (e) {
  check(false, 'the test ran through: ' + (e && e.stack || e));
} finally {
  await close();
  server.close();
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
