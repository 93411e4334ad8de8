// The browser's CPU for a frame of the game against a bare Canvas 2D page drawing the same sprites: a dense run
// (score 400) in Debian's headless Chromium (software WebGL, --disable-gpu), its renderer and GPU processes'
// CPU time from /proc over SECONDS; then a page of its own draws the frames the game handed WebGL (the same
// atlas pages and texts, the same source and destination rectangles, taken from the game's own quads) with
// nothing but drawImage and fillRect, at the same canvas size, measured the same way. Each run measures the game
// as it draws by default (Canvas 2D, since this browser's WebGL is software), the game with WebGL all the same
// (`?renderer=webgl`) and the reference page, on a phone's screen (390×844 at DPR 3) and on a 1280×720 desktop
// page; the load average is printed with it. Then the menu, a still screen, as the game draws it by default and
// with WebGL: its CPU a second, and the frames drawn.
// Usage: node cpu_bench.mjs SITE_DIR [SECONDS] [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const seconds = Number(process.argv[3] || 10);
const runs = Number(process.argv[4] || 3);
const kFrames = 120;  // the game's frames the reference page draws, one after another, over and over
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const kTicks = 100;  // /proc's clock ticks a second (getconf CLK_TCK)

// The CPU ticks so far of the Chromium that runs on `profile`, by process type: the renderers' and the GPU
// process's (the processes found by their --type= switch, under the browser that has that profile).
function cpuTicks(profile) {
  const procs = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const rest = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // Chromium's children rename themselves: their command line may come as one string with spaces.
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ');
      procs.set(pid, { ppid: rest[1], ticks: Number(rest[11]) + Number(rest[12]), cmdline });
    } catch { /* gone meanwhile */ }
  }
  const ours = new Set();
  for (const [pid, p] of procs) if (p.cmdline.includes(`--user-data-dir=${profile} `)) ours.add(pid);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, p] of procs) if (!ours.has(pid) && ours.has(p.ppid)) { ours.add(pid); grew = true; }
  }
  const out = { renderer: 0, gpu: 0 };
  for (const pid of ours) {
    const type = (procs.get(pid).cmdline.match(/ --type=(\S+)/) || [])[1];
    if (type === 'renderer') out.renderer += procs.get(pid).ticks;
    if (type === 'gpu-process') out.gpu += procs.get(pid).ticks;
  }
  return out;
}

// Counts the page's animation frames, in window.plovrinAnimationFrames.
function countFrames() {
  window.plovrinAnimationFrames = 0;
  const own = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => own((t) => { window.plovrinAnimationFrames++; cb(t); });
}

// The renderer's and the GPU process's CPU over `seconds`, in ms a second and ms a frame.
async function cpuOver(page, profile) {
  const before = cpuTicks(profile), f0 = await page.evaluate(() => window.plovrinAnimationFrames), t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const after = cpuTicks(profile), f1 = await page.evaluate(() => window.plovrinAnimationFrames);
  const wall = (Date.now() - t0) / 1000, frames = f1 - f0;
  const ms = (k) => (after[k] - before[k]) * 1000 / kTicks;
  return { frames: frames / wall, renderer: ms('renderer') / frames, gpu: ms('gpu') / frames,
           total: (ms('renderer') + ms('gpu')) / frames, perSecond: (ms('renderer') + ms('gpu')) / wall };
}

async function game(viewport, desktop, query) {
  const { context, profile, close } = await launch(viewport, { desktop });
  try {
    await context.addInitScript(countFrames);
    await context.addInitScript(() => { window.plovrinKeepTextures = true; });
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url + query);
    await page.waitForFunction(() => window.plovrinEverythingLoaded && Module._plovrin_debug_scene, null, { timeout: 60000 });
    await page.waitForFunction(() => Module.UTF8ToString(Module._plovrin_debug_scene()) === 'Main Menu', null, { timeout: 20000 });
    await page.evaluate(() => Module._plovrin_debug_dense_run());
    await page.waitForTimeout(2000);
    const captured = await page.evaluate((n) => new Promise((ok) => Module.plovrinKeepFrames(n, (frames, sources) => ok({ frames, sources }))), kFrames);
    await page.evaluate(() => Module._plovrin_debug_frame_stats(Module._malloc(24)));
    const cpu = await cpuOver(page, profile);
    const stats = await page.evaluate(() => {
      const p = Module._malloc(24);
      Module._plovrin_debug_frame_stats(p);
      const out = Array.from(Module.HEAPF32.subarray(p >> 2, (p >> 2) + 6));
      Module._free(p);
      return out;
    });
    const scene = await page.evaluate(() => Module.UTF8ToString(Module._plovrin_debug_scene()));
    return { ...cpu, interval: stats[1], quads: stats[2], calls: stats[3], scene, captured };
  } finally {
    await close();
  }
}

// The menu, which shows the same picture frame after frame: the CPU a second and the frames drawn.
async function still(viewport, desktop, query) {
  const { context, profile, close } = await launch(viewport, { desktop });
  try {
    await context.addInitScript(countFrames);
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url + query);
    await page.waitForFunction(() => window.plovrinEverythingLoaded && Module._plovrin_debug_scene, null, { timeout: 60000 });
    await page.waitForFunction(() => Module.UTF8ToString(Module._plovrin_debug_scene()) === 'Main Menu', null, { timeout: 20000 });
    await page.waitForTimeout(2000);
    const d0 = await page.evaluate(() => window.plovrinDraws);
    const cpu = await cpuOver(page, profile);
    return { ...cpu, draws: await page.evaluate(() => window.plovrinDraws) - d0 };
  } finally {
    await close();
  }
}

// The reference page: a canvas as the game's, drawing the kept frames in turn with Canvas 2D.
const kReference = `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no, viewport-fit=cover">
<style>html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
#game { display: block; position: fixed; left: 0; top: 0; width: 100vw; height: 100vh; height: 100dvh; }</style>
</head><body><canvas id="game"></canvas></body></html>`;

// In the reference page: the kept frames made into drawing steps once, then drawn one a frame.
async function drawWithCanvas2D({ frames, sources }) {
  const pictures = await Promise.all(sources.map((s) => {
    if (!s) return null;
    const img = new Image();
    img.src = s.file || s.url;
    return img.decode().then(() => img);
  }));
  const canvas = document.getElementById('game');
  canvas.width = frames[0].w;
  canvas.height = frames[0].h;
  const g = canvas.getContext('2d', { alpha: false });
  let tinted = 0;
  // Each step: [kind, ...] with kind 0 a fill, 1 an upright picture, 2 a turned or mirrored one, 3 a clip, 4 its end.
  const steps = frames.map((f) => {
    const out = [['fill', `rgb(${f.clear})`, 1, 0, 0, f.w, f.h]];
    for (let r = 0; r < f.runs.length; r += 7) {
      const [tex, first, count, cx, cy, cw, ch] = f.runs.slice(r, r + 7);
      const clipped = cw >= 0 && (cx > 0 || cy > 0 || cx + cw < f.w || cy + ch < f.h);
      if (clipped) out.push(['clip', cx, cy, cw, ch]);
      const img = pictures[tex];
      for (let q = first; q < first + count; q += 6) {
        const at = (k) => f.vertices.slice((q + k) * 8, (q + k) * 8 + 8);
        const [ax, ay, ua, va, cr, cg, cb, ca] = at(0), [bx, by, ub] = at(1), [dx, dy, , vd] = at(2);
        const alpha = ca / 255;
        if (!img) {
          out.push(['fill', `rgb(${cr},${cg},${cb})`, alpha, Math.min(ax, bx), Math.min(ay, dy), Math.abs(bx - ax), Math.abs(dy - ay)]);
          continue;
        }
        if (cr !== 255 || cg !== 255 || cb !== 255) tinted++;
        const W = img.naturalWidth, H = img.naturalHeight;
        const sx = Math.min(ua, ub) * W, sy = Math.min(va, vd) * H, sw = Math.abs(ub - ua) * W, sh = Math.abs(vd - va) * H;
        if (ay === by && ax === dx && ub > ua && vd > va && bx > ax && dy > ay) {
          out.push(['picture', img, alpha, sx, sy, sw, sh, ax, ay, bx - ax, dy - ay]);
          continue;
        }
        // The map from the picture's pixels to the canvas: u along a→b, v along a→d.
        const mux = (bx - ax) / ((ub - ua) * W), muy = (by - ay) / ((ub - ua) * W);
        const mvx = (dx - ax) / ((vd - va) * H), mvy = (dy - ay) / ((vd - va) * H);
        out.push(['turned', img, alpha, sx, sy, sw, sh, mux, muy, mvx, mvy,
                  ax - mux * ua * W - mvx * va * H, ay - muy * ua * W - mvy * va * H]);
      }
      if (clipped) out.push(['unclip']);
    }
    return out;
  });
  window.plovrinTinted = tinted;
  let n = 0;
  const draw = () => {
    for (const s of steps[n++ % steps.length]) {
      switch (s[0]) {
        case 'fill': g.globalAlpha = s[2]; g.fillStyle = s[1]; g.fillRect(s[3], s[4], s[5], s[6]); break;
        case 'picture': g.globalAlpha = s[2]; g.drawImage(s[1], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]); break;
        case 'turned':
          g.globalAlpha = s[2];
          g.setTransform(s[7], s[8], s[9], s[10], s[11], s[12]);
          g.drawImage(s[1], s[3], s[4], s[5], s[6], s[3], s[4], s[5], s[6]);
          g.setTransform(1, 0, 0, 1, 0, 0);
          break;
        case 'clip': g.save(); g.beginPath(); g.rect(s[1], s[2], s[3], s[4]); g.clip(); break;
        case 'unclip': g.restore(); break;
      }
    }
    requestAnimationFrame(draw);
  };
  requestAnimationFrame(draw);
}

async function reference(viewport, desktop, captured) {
  const { context, profile, close } = await launch(viewport, { desktop });
  try {
    await context.addInitScript(countFrames);
    await context.route(url + 'canvas-reference.html', (r) => r.fulfill({ contentType: 'text/html', body: kReference }));
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url + 'canvas-reference.html');
    await page.evaluate(`(${drawWithCanvas2D.toString()})(${JSON.stringify(captured)})`);
    await page.waitForTimeout(2000);
    const size = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    return { ...await cpuOver(page, profile), size, tinted: await page.evaluate(() => window.plovrinTinted) };
  } finally {
    await close();
  }
}

const f1 = (x) => x.toFixed(1), f2 = (x) => x.toFixed(2);
try {
  for (let run = 1; run <= runs; ++run) {
    for (const [viewport, desktop, name] of [[{ width: 390, height: 844 }, false, 'portrait 390×844 DPR 3'],
                                             [{ width: 1280, height: 720 }, true, 'landscape 1280×720 DPR 1']]) {
      const load = os.loadavg()[0];
      const games = [];
      for (const [query, how] of [['', 'game'], ['?renderer=webgl', 'game with WebGL']]) games.push([how, await game(viewport, desktop, query)]);
      const r = await reference(viewport, desktop, games[0][1].captured);
      const last = games[0][1].captured.frames[0];
      console.log(`run ${run}, ${name} (canvas ${last.w}×${last.h}, reference ${r.size.join('×')}), load ${f1(load)}–${f1(os.loadavg()[0])}:`);
      for (const [how, g] of games)
        console.log(`  ${how}: ${f2(g.total)} ms CPU a frame (renderer ${f2(g.renderer)}, GPU process ${f2(g.gpu)}) at ` +
                    `${f1(g.frames)} frames/s, ${f1(g.perSecond)} ms/s, frame interval ${f1(g.interval)} ms median, ` +
                    `${g.quads} quads in ${g.calls} draw calls (scene ${g.scene}); ${f2(g.total / r.total)}× the reference a frame, ` +
                    `${f2(g.perSecond / r.perSecond)}× a second`);
      console.log(`  Canvas 2D reference: ${f2(r.total)} ms (renderer ${f2(r.renderer)}, GPU process ${f2(r.gpu)}) at ` +
                  `${f1(r.frames)} frames/s, ${f1(r.perSecond)} ms/s, ${r.tinted} tinted pictures drawn untinted`);
    }
  }
  for (const [viewport, desktop, name] of [[{ width: 390, height: 844 }, false, 'portrait 390×844 DPR 3'],
                                           [{ width: 1280, height: 720 }, true, 'landscape 1280×720 DPR 1']]) {
    for (const [query, how] of [['', 'game'], ['?renderer=webgl', 'game with WebGL']]) {
      const load = os.loadavg()[0], m = await still(viewport, desktop, query);
      console.log(`the menu (a still screen), ${name}, ${how}, load ${f1(load)}: ${f1(m.perSecond)} ms CPU a second ` +
                  `(renderer ${f1(m.renderer * m.frames)}, GPU process ${f1(m.gpu * m.frames)}), ${m.draws} frames drawn in ${seconds} s`);
    }
  }
} finally {
  server.close();
}
