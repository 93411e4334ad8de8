// The save in the browser's storage, as a player would lose it: one entry that does not read beside coins
// costs only itself, every damaged save is kept aside exactly under a name of its own, and one too large to
// copy is left where it is, untouched, with the strip up until there is room for its copy.
// Usage: node save_test.mjs SITE_DIR
import path from 'node:path';
import { launch, noticeRows, gameHooks } from './browser.mjs';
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
const page = context.pages()[0] || await context.newPage();
const notices = [];
page.on('console', (m) => { if (m.type() === 'info' && m.text().startsWith('store:')) notices.push(m.text()); });
const game = gameHooks(page);
const asides = () => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('plovrin-save.unreadable-'))
  .sort().map((k) => [k, localStorage.getItem(k)]));
async function reloadWith(value) {
  await page.evaluate((v) => {
    for (const k of Object.keys(localStorage)) if (k.startsWith('plovrin-save.unreadable-')) localStorage.removeItem(k);
    localStorage.setItem('plovrin-save', v);
  }, value);
  notices.length = 0;
  await page.reload();
  await game.loaded();
}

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
  let kept = await asides();
  check(kept.length === 1 && kept[0][1].includes('a\ud800b') && kept[0][1].includes('"Big","i",2147483648'),
        'the save as it was is kept aside, its raw lone surrogate and all');
  check(notices.length === 1 && /6 entries of the save in this browser could not be read/.test(notices[0]) &&
        notices[0].includes(kept[0][0]), `one notice names what could not be read and where it is kept (${notices[0]})`);
  const rewritten = await page.evaluate(() => JSON.parse(localStorage.getItem('plovrin-save')).entries);
  check(rewritten.length === 2, `the save holds only the entries that read (${JSON.stringify(rewritten)})`);
  check(await page.isVisible('#notice') && /kept as plovrin-save\.unreadable-\d+/.test(await page.textContent('#notice')),
        'the page shows the notice');

  // Six damaged saves in a row, each with a NUL and a lone surrogate in it, give six exact copies.
  await page.evaluate(() => { for (const k of Object.keys(localStorage)) localStorage.removeItem(k); });
  const copies = [];
  for (let i = 0; i < 6; ++i) {
    const value = `{not a save ${i} \u0000 after the NUL \udfff end`;
    await page.evaluate((v) => localStorage.setItem('plovrin-save', v), value);
    await page.reload();
    await game.loaded();
    copies.push(value);
  }
  kept = await asides();
  const values = kept.map(([, v]) => v).sort();
  check(kept.length === 6 && JSON.stringify(values) === JSON.stringify(copies.sort()),
        `six damaged saves leave six exact copies (${kept.length}: ${kept.map(([k]) => k).join(', ')})`);

  // A damaged save too large to copy beside itself stays where it is while the game plays and writes, and
  // the strip says progress is not being saved; once there is room, it is copied and the save is written.
  const room = await page.evaluate(() => {
    localStorage.clear();
    let lo = 0, hi = 1 << 24;
    while (hi - lo > 1024) {
      const mid = (lo + hi) >> 1;
      try { localStorage.setItem('probe', 'x'.repeat(mid)); lo = mid; } catch (e) { hi = mid; }
    }
    localStorage.removeItem('probe');
    return lo;
  });
  const big = '{not a save ' + 'y'.repeat(Math.floor(room * 0.45));
  await page.evaluate(([b, filler]) => {
    localStorage.setItem('plovrin-save', b);
    localStorage.setItem('filler', 'z'.repeat(filler));
  }, [big, Math.floor(room * 0.2)]);
  notices.length = 0;
  await page.reload();
  await game.loaded();
  await page.waitForTimeout(500);
  const untouched = await page.evaluate((b) => localStorage.getItem('plovrin-save') === b, big);
  check(untouched, `a damaged save with no room for its copy (${big.length} characters of ${room}) is left as it was`);
  check(notices.length === 1 && /no room in the browser for a copy/.test(notices[0]), `one notice says so (${notices[0]})`);
  const rows = await noticeRows(context, await page.screenshot());
  check(rows >= 8, `the strip says progress is not being saved (${rows} rows)`);
  await page.evaluate(() => localStorage.removeItem('filler'));
  let copied = false;
  for (let i = 0; i < 80 && !copied; ++i) {
    await page.waitForTimeout(100);
    copied = await page.evaluate((b) => {
      const k = Object.keys(localStorage).find((n) => n.startsWith('plovrin-save.unreadable-'));
      const s = localStorage.getItem('plovrin-save');
      return !!k && localStorage.getItem(k) === b && s !== b && JSON.parse(s)['plovrin-save'] === 1;
    }, big);
  }
  check(copied, 'once there is room the damaged save is copied, then a fresh save written');
  await page.waitForTimeout(300);
  await page.tap('#notice');  // the page's own line, that the copy is made, put away
  check(await noticeRows(context, await page.screenshot()) === 0, 'and the strip goes');
} catch (e) {
  check(false, 'the test ran through: ' + (e && e.stack || e));
} finally {
  await close();
  server.close();
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
