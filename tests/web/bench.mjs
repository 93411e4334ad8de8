// The web build's frame times in Debian's headless Chromium (software WebGL, --disable-gpu): a dense run
// (score 400) at a phone's 390×844 and at 1280×720, and the time from navigation to the first drawn frame.
// Usage: node bench.mjs SITE_DIR [SECONDS]
import path from 'node:path';
import { launch } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const seconds = Number(process.argv[3] || 10);
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;

async function measure(viewport, desktop) {
  const { context, close } = await launch(viewport, { desktop });
  try {
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.plovrinFirstFrame && Module._plovrin_debug_scene, null, { timeout: 60000 });
    const firstFrame = await page.evaluate(() => window.plovrinFirstFrame);
    await page.waitForFunction(() => Module.UTF8ToString(Module._plovrin_debug_scene()) === 'Main Menu', null, { timeout: 20000 });
    await page.evaluate(() => Module._plovrin_debug_dense_run());
    await page.waitForTimeout(2000);
    const stats = () => page.evaluate(() => {
      const p = Module._malloc(24);
      Module._plovrin_debug_frame_stats(p);
      const out = Array.from(Module.HEAPF32.subarray(p >> 2, (p >> 2) + 6));
      Module._free(p);
      return out;
    });
    await stats();
    await page.waitForTimeout(seconds * 1000);
    const [work, interval, quads, calls, frames, covered] = await stats();
    const scene = await page.evaluate(() => Module.UTF8ToString(Module._plovrin_debug_scene()));
    return { viewport: `${viewport.width}×${viewport.height}`, firstFrame, work, interval, quads, calls, frames, covered, scene };
  } finally {
    await close();
  }
}

const results = [await measure({ width: 390, height: 844 }, false), await measure({ width: 1280, height: 720 }, true)];
server.close();
for (const r of results) {
  console.log(`${r.viewport}: frame work ${r.work.toFixed(2)} ms median, frame interval ${r.interval.toFixed(1)} ms median ` +
              `over ${r.frames} frames, ${r.quads} quads in ${r.calls} draw calls covering ${r.covered.toFixed(2)} canvas areas ` +
              `(scene ${r.scene}); ` +
              `navigation to first drawn frame ${r.firstFrame.toFixed(0)} ms`);
}
