// What the web build leaves out of a frame changes nothing on screen: a dense run (score 400) on a phone's
// screen (390×844 at DPR 3) in portrait and in landscape, and the menu, each held on one frame and drawn
// twice, with art hidden under opaque art left out and with every quad drawn whole, come out pixel for pixel
// alike (a channel may differ by 2 where a cut quad's picture is sampled a rounding apart), drawn with Canvas 2D
// (this browser's WebGL is software) and with WebGL. A frame held still is not drawn again, and one that
// changes is. Prints the canvas areas each covers and writes both pictures.
// Usage: node fill_test.mjs SITE_DIR [SHOT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, gameHooks, tally } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(os.tmpdir(), 'plovrin-web-shots'));
fs.mkdirSync(shots, { recursive: true });
const { check, report } = tally();
const kTolerance = 2;

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;

// The canvas's pixels as the page shows them, kept in the page under `key`, and the canvas areas the frame's
// quads covered.
async function frame(page, everything, key) {
  await page.evaluate((all) => Module._plovrin_debug_draw_everything(all), everything ? 1 : 0);
  await page.waitForTimeout(300);
  return page.evaluate((k) => {
    const p = Module._malloc(24);
    Module._plovrin_debug_frame_stats(p);
    const covered = Module.HEAPF32[(p >> 2) + 5];
    Module._free(p);
    const c = document.getElementById('game');
    const copy = document.createElement('canvas');
    copy.width = c.width; copy.height = c.height;
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0);
    (window.plovrinFrames = window.plovrinFrames || {})[k] = g.getImageData(0, 0, c.width, c.height).data;
    return { covered, w: c.width, h: c.height, png: copy.toDataURL('image/png') };
  }, key);
}

// How many pixels of two kept frames differ, and by how much at most in a channel.
function compare(page, a, b) {
  return page.evaluate(([ka, kb]) => {
    const x = window.plovrinFrames[ka], y = window.plovrinFrames[kb];
    let differing = 0, most = 0;
    for (let i = 0; i < x.length; i += 4) {
      let d = 0;
      for (let c = 0; c < 3; ++c) d = Math.max(d, Math.abs(x[i + c] - y[i + c]));
      if (d) ++differing;
      if (d > most) most = d;
    }
    return { differing, most };
  }, [a, b]);
}

const draws = (page) => page.evaluate(() => window.plovrinDraws);

async function look(page, name) {
  await page.evaluate(() => Module._plovrin_debug_hold(1));
  await page.waitForTimeout(300);
  const still = await draws(page);
  const cut = await frame(page, false, 'cut');
  const held = await draws(page);
  const whole = await frame(page, true, 'whole');
  const changed = await draws(page);
  check(held === still, `${name}: the frame held still is not drawn again (${held - still} draws)`);
  check(changed > held, `${name}: the frame that changed is drawn`);
  await page.evaluate(() => Module._plovrin_debug_draw_everything(0));
  for (const [f, which] of [[cut, 'cut'], [whole, 'whole']])
    fs.writeFileSync(path.join(shots, `fill-${name}-${which}.png`), Buffer.from(f.png.split(',')[1], 'base64'));
  const { differing, most } = await compare(page, 'cut', 'whole');
  console.log(`${name} (${cut.w}×${cut.h}): ${cut.covered.toFixed(2)} canvas areas covered, ${whole.covered.toFixed(2)} ` +
              `with every quad whole; ${differing} pixels differ, by at most ${most}`);
  check(cut.w === whole.w && most <= kTolerance, `${name}: the picture is the same with hidden art left out`);
  await page.evaluate(() => Module._plovrin_debug_hold(0));
  return cut.covered;
}

async function test(renderer) {
  const { context, close } = await launch({ width: 390, height: 844 });
  const drawer = renderer || 'the default renderer', tag = renderer ? '-' + renderer : '';
  try {
    const page = context.pages()[0] || await context.newPage();
    // The canvas keeps its picture until the next frame draws, so a copy taken between frames is what shows.
    await context.addInitScript(() => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, options) {
        return get.call(this, kind, kind === 'webgl' ? { ...options, preserveDrawingBuffer: true } : options);
      };
    });
    const g = gameHooks(page);
    await page.goto(url + (renderer ? `?renderer=${renderer}` : ''));
    await g.loaded();
    await page.waitForFunction(() => window.plovrinEverythingLoaded, null, { timeout: 60000 });
    await page.waitForFunction(() => Module.UTF8ToString(Module._plovrin_debug_scene()) === 'Main Menu', null, { timeout: 20000 });
    await page.waitForTimeout(500);
    await look(page, `menu-portrait${tag}`);
    await page.evaluate(() => Module._plovrin_debug_dense_run());
    await page.waitForTimeout(1500);
    const portrait = await look(page, `run-portrait${tag}`);
    check(portrait <= 1.5, `${drawer}: a dense run in portrait covers ${portrait.toFixed(2)} canvas areas (at most 1.5)`);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(1500);
    const landscape = await look(page, `run-landscape${tag}`);
    check(landscape <= 1.5, `${drawer}: a dense run in landscape covers ${landscape.toFixed(2)} canvas areas (at most 1.5)`);
  } catch (e) {
    check(false, `${drawer}: the fill test ran to its end: ` + (e && e.stack || e));
  } finally {
    await close();
  }
}

await test('');
await test('webgl');
server.close();
process.exit(report());
