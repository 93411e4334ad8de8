// What a phone's browser does around the game, on a phone's screen in headless Chromium: Back closes the claw
// machine and the board that asks for a first run before anything else; a run left in the background comes
// back paused; the quit pop-up's ✓ leaves, back to the page before the game or, with none, to a screen that
// says the game can be closed; a damaged save says so on the page; the manifest and the page offer installing
// and full screen.
// Usage: node shell_test.mjs SITE_DIR [SHOT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, blankness, gameHooks, boardProbe, putSave } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(os.tmpdir(), 'plovrin-web-shots'));
fs.mkdirSync(shots, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { context, close } = await launch({ width: 390, height: 844 });
const errors = [];
// Chromium may offer to install the site by itself (it has a manifest and a service worker): counted before
// the page's own listener sees it.
await context.addInitScript(() => {
  window.plovrinOffers = 0;
  window.addEventListener('beforeinstallprompt', () => { window.plovrinOffers++; });
});
const watch = (page) => {
  page.on('console', (m) => { if (m.type() === 'error' && !boardProbe(m)) errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  return page;
};

// A save as the browser keeps it, with these ints.
const save = (ints) => JSON.stringify({ 'plovrin-save': 1, entries: Object.entries(ints).map(([k, v]) => [k, 'i', v]) });

async function driver(page) {
  const game = gameHooks(page);
  const closeAd = async () => {
    const x = await game.where('ad-close');
    if (x) { await page.touchscreen.tap(x[0], x[1]); await page.waitForTimeout(150); }
    return !!x;
  };
  const until = async (what, seconds, { ads = true } = {}) => {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await what()) return true;
      if (ads) await closeAd();
      await page.waitForTimeout(100);
    }
    return false;
  };
  const shown = async (name) => !!await game.where(name);
  const shot = async (name) => {
    const png = await page.screenshot({ path: path.join(shots, name + '.png') });
    const b = await blankness(context, png);
    check(b.colours >= 4, `${name}.png is not blank`);
  };
  // The phone's Back button: a step back through the page's history.
  const back = async () => { await page.evaluate(() => history.back()); await page.waitForTimeout(400); };
  return { ...game, closeAd, until, shown, shot, back };
}

try {
  // The game opened from another page, as a link followed: a page lies before it in the history.
  let page = watch(context.pages()[0] || await context.newPage());
  await page.goto('data:text/html,<title>before</title><p>before</p>');
  await page.goto(url);
  let g = await driver(page);
  await g.loaded();
  await putSave(page, save({ Carteira: 250, Tutorial2: 1, Tutorial3: 1, baby_steps: 1, HiScore: 1 }));
  await page.reload();
  await g.loaded();
  check(await g.until(async () => await g.scene() === 'Main Menu', 15), 'the game reaches the menu');

  // The installed app: a manifest with its own id and separate icons to show as they are and to mask.
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  check(manifest.id === './', `the manifest has an id (${manifest.id})`);
  const icons = manifest.icons || [];
  const purposes = new Set(icons.map((i) => i.purpose));
  check(purposes.has('any') && purposes.has('maskable') && purposes.size === 2,
        `icons are either "any" or "maskable" (${[...purposes].join(', ')})`);
  const sizes = await page.evaluate(async (list) => Promise.all(list.map(async (i) => {
    const img = new Image();
    img.src = i.src;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g2 = c.getContext('2d');
    g2.drawImage(img, 0, 0);
    return { want: i.sizes, got: img.width + 'x' + img.height, purpose: i.purpose, corner: g2.getImageData(0, 0, 1, 1).data[3] };
  })), icons);
  check(sizes.every((s) => s.want === s.got), `every icon is the size it says (${sizes.map((s) => s.got).join(' ')})`);
  check(sizes.every((s) => (s.purpose === 'maskable') === (s.corner === 255)),
        'a maskable icon fills its square; one shown as it is has round corners');

  // Installing is offered by a small button only while the browser offers it.
  const offered = await page.evaluate(() => window.plovrinOffers);
  check(await page.isVisible('#install') === offered > 0,
        `the install button shows only while the browser offers an install (${offered} offers)`);
  await page.evaluate(() => {
    const offer = new Event('beforeinstallprompt', { cancelable: true });
    offer.prompt = () => { window.plovrinPrompted = (window.plovrinPrompted || 0) + 1; return Promise.resolve(); };
    offer.userChoice = Promise.resolve({ outcome: 'accepted' });
    window.dispatchEvent(offer);
    window.plovrinOfferKept = offer.defaultPrevented;
  });
  check(await page.isVisible('#install'), 'an offer shows the install button');
  check(await page.evaluate(() => window.plovrinOfferKept), 'the page keeps the offer for its own button');
  await g.shot('shell-install-button');
  await page.tap('#install');
  await page.waitForTimeout(200);
  check(await page.evaluate(() => window.plovrinPrompted) === 1, 'a touch on it asks the browser to install');
  check(!await page.isVisible('#install'), 'the button goes once the offer is taken');

  // A touch on the game takes the whole screen.
  check(await g.touch('Play'), 'the Play button is on the page');
  check(await g.until(async () => await page.evaluate(() => !!document.fullscreenElement), 3, { ads: false }),
        'a touch puts the game in full screen');
  check(await g.until(async () => await g.scene() === 'Plovrin', 10), 'a touch on Play starts a run');
  await page.waitForTimeout(1500);
  await g.closeAd();

  // Left in the background and brought back, the run waits under its pause pop-up.
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  check(!await g.shown('Pause(Clone)'), 'the run goes on before it is left');
  await hide(true);
  await page.waitForTimeout(500);
  await hide(false);
  check(await g.until(async () => g.shown('Pause(Clone)'), 3), 'brought back, the run is paused under its pop-up');
  const at = await g.where('PLAYER');
  await page.waitForTimeout(1000);
  await g.closeAd();
  check(JSON.stringify(await g.where('PLAYER')) === JSON.stringify(at), 'the figure waits while the pop-up is up');
  await g.shot('shell-back-from-background');
  check(await g.touch('Pause(Clone)'), 'the pop-up takes the touch that resumes the run');
  await page.waitForTimeout(300);
  check(!await g.shown('Pause(Clone)'), 'the run goes on');

  // Hop on until the road ends the run.
  check(await g.until(async () => {
    if (await g.scene() === 'gameover') return true;
    await g.touch('TapArea');
    return false;
  }, 90), 'a death reaches the game over');
  await page.waitForTimeout(1500);
  await g.until(async () => !await g.closeAd(), 5);

  // Back leaves the open machine as its exit does; no quit pop-up and no ad come over it.
  check(await g.touch('Maquina'), 'the machine button is on the game over');
  check(await g.until(async () => g.shown('Sair'), 3, { ads: false }), 'the machine opens with its exit');
  await g.back();
  check(!await g.shown('Sair') && !await g.shown('MaquinaCompletaDasPersonagens'), 'Back leaves the machine');
  check(!await g.shown('ExitMenu(Clone)') && !await g.where('ad-close'), 'no quit pop-up and no ad over the screen');
  check(await g.shown('Maquina'), 'the game over is back with its machine button');

  // A round: while the claw is out the exit is gone and Back keeps the machine; the reveal's exit is Back.
  await g.touch('Maquina');
  await page.waitForTimeout(400);
  check(await g.touch('ForeGround'), 'a coin goes into the machine');
  await page.waitForTimeout(300);
  await g.back();
  check(await g.shown('MaquinaCompletaDasPersonagens') && !await g.shown('ExitMenu(Clone)'),
        'Back while the claw is out keeps the machine, and no quit pop-up comes');
  await page.waitForTimeout(2500);
  await g.touch('Botoes');
  check(await g.until(async () => g.shown('Sair'), 15, { ads: false }), 'the prize is revealed with its exit');
  await page.waitForTimeout(1500);
  await g.shot('shell-machine-reveal');
  await g.back();
  check(!await g.shown('MaquinaCompletaDasPersonagens') && !await g.shown('ExitMenu(Clone)') && !await g.where('ad-close'),
        'Back on the reveal leaves the machine as its exit does, with no quit pop-up or ad');

  // With nothing over the screen Back asks to leave; ✓ goes back to the page before the game.
  await g.back();
  check(await g.until(async () => g.shown('ExitMenu(Clone)'), 3), 'Back on the game over asks to leave');
  await page.waitForTimeout(800);
  await g.until(async () => !await g.closeAd(), 5, { ads: false });
  await g.shot('shell-leave');
  check(await g.touch('Certo'), 'the quit pop-up\'s ✓ is on the page');
  check(await g.until(async () => page.url().startsWith('data:'), 5, { ads: false }),
        `✓ goes back to the page before the game (${page.url()})`);

  // The game as the first page, as an installed app opens it, before a first run.
  page = watch(await context.newPage());
  await page.evaluate((u) => location.replace(u), url);
  await page.waitForURL(url);
  g = await driver(page);
  await g.loaded();
  await putSave(page, save({ Tutorial3: 1 }));
  await page.reload();
  await g.loaded();
  check(await g.until(async () => await g.scene() === 'Main Menu', 15), 'the first page reaches the menu');
  await page.waitForTimeout(500);
  check(await g.touch('MultiPlay'), 'the multiplayer button is on the menu');
  check(await g.until(async () => g.shown('TutorialPOPUP'), 3), 'before a first run it asks for one');
  await g.back();
  check(!await g.shown('TutorialPOPUP') && await g.shown('Home'), 'Back takes the board away and brings the buttons back');
  check(!await g.shown('ExitMenu(Clone)') && !await g.where('ad-close'), 'and no quit pop-up or ad comes');
  await g.back();
  check(await g.until(async () => g.shown('ExitMenu(Clone)'), 3), 'Back on the menu asks to leave');
  await page.waitForTimeout(800);
  await g.until(async () => !await g.closeAd(), 5, { ads: false });
  check(await g.touch('Certo'), 'the ✓ is on the page');
  check(await g.until(async () => page.isVisible('#closed'), 3, { ads: false }), 'with no page before, ✓ shows the closing screen');
  check(/can close/.test(await page.textContent('#closed')), 'it says the game can be closed');
  await page.screenshot({ path: path.join(shots, 'shell-closed.png') });
  const steps = await page.evaluate(() => Module._plovrin_debug_steps());
  await page.waitForTimeout(500);
  check(await page.evaluate(() => Module._plovrin_debug_steps()) === steps, 'the game behind it has stopped');

  // A damaged save is kept aside and the page says so until a touch puts the notice away.
  await putSave(page, '{not a save');
  await page.reload();
  await g.loaded();
  check(await g.until(async () => page.isVisible('#notice'), 5, { ads: false }), 'a damaged save shows a notice on the page');
  const said = await page.textContent('#notice');
  check(/could not be read/.test(said) && /plovrin-save\.unreadable-\d+/.test(said) && /fresh save/.test(said),
        `it says the save was kept aside and a fresh one started (${said})`);
  await g.shot('shell-damaged-save');
  await page.tap('#notice');
  await page.waitForTimeout(200);
  check(!await page.isVisible('#notice'), 'a touch puts the notice away');
  await page.reload();
  await g.loaded();
  await page.waitForTimeout(300);
  check(!await page.isVisible('#notice'), 'a good save brings no notice');

  check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, 'the browser test ran to its end: ' + (e && e.stack || e));
} finally {
  await close();
  server.close();
}
console.log(`screenshots in ${shots}`);
process.exit(failures ? 1 : 0);
