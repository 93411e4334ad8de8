// The web build steps the game sixty times a second whatever rate the browser calls its animation frames at:
// the page's own, a 120 Hz phone's and a 30 Hz one's (requestAnimationFrame driven by a timer at that rate).
// Usage: node frame_rate_test.mjs SITE_DIR
import path from 'node:path';
import { launch } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

// Before the game's script runs: animation frames at `hz`, on a steady beat as a display gives them, or the
// browser's own when `hz` is 0; either way counted.
function display(hz) {
  window.plovrinAnimationFrames = 0;
  const own = window.requestAnimationFrame.bind(window);
  let waiting = [], beat = 0;
  const run = () => {
    const callbacks = waiting;
    waiting = [];
    window.plovrinAnimationFrames++;
    const now = performance.now();
    for (const cb of callbacks) cb(now);
  };
  window.requestAnimationFrame = (cb) => {
    if (!hz) return own((t) => { window.plovrinAnimationFrames++; cb(t); });
    waiting.push(cb);
    if (waiting.length === 1) {
      const now = performance.now();
      beat = Math.max(beat + 1000 / hz, now);  // a display that fell behind drops frames rather than hurry
      setTimeout(run, beat - now);
    }
    return 1;
  };
}

async function measure(hz) {
  const { context, close } = await launch({ width: 1280, height: 720 }, { desktop: true });
  try {
    await context.addInitScript(display, hz);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    // Counted once the later pages and the sounds are in, as the game plays from then on.
    await page.waitForFunction(() => window.plovrinEverythingLoaded && Module._plovrin_debug_steps, null, { timeout: 60000 });
    await page.waitForTimeout(1000);
    const sample = () => page.evaluate(() => [performance.now(), Module._plovrin_debug_steps(), window.plovrinAnimationFrames]);
    const [t0, steps0, frames0] = await sample();
    await page.waitForTimeout(4000);
    const [t1, steps1, frames1] = await sample();
    const seconds = (t1 - t0) / 1000;
    return { steps: (steps1 - steps0) / seconds, frames: (frames1 - frames0) / seconds };
  } finally {
    await close();
  }
}

try {
  for (const hz of [0, 120, 30]) {
    const got = await measure(hz);
    const rate = hz ? `${hz} Hz` : 'the page\'s own rate';
    // A loaded machine's timer may not keep up with 120 a second: what matters there is that the frames
    // come faster than the steps, so some frames must run none.
    const enough = hz > 60 ? got.frames > 66 : got.frames > 0.8 * hz;
    check(!hz || (enough && got.frames < 1.1 * hz), `animation frames at ${rate}: ${got.frames.toFixed(1)} a second`);
    check(Math.abs(got.steps - 60) <= 6, `at ${rate} the game steps ${got.steps.toFixed(1)} times a second (60)`);
  }
} catch (e) {
  check(false, 'the frame rate test ran to its end: ' + (e && e.stack || e));
} finally {
  server.close();
}
process.exit(failures ? 1 : 0);
