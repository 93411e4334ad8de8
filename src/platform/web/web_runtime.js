// The browser side of the web platform: the frame's quads drawn with WebGL (with Canvas 2D where the browser's
// WebGL is software), text drawn with the page's font, Web Audio, and the page's events handed to the game (the
// save is web_store.js's). The C++ side calls the plovrin_* functions.
mergeInto(LibraryManager.library, {
  $PW__postset: 'PW.init();',
  $PW: {
    gl: null, g2d: null, canvas: null, program: null, vbuf: null, textures: [], freeTextures: [], texturesMade: 0,
    // WebGL's state as the last frame left it, so a frame sets only what changes: the vertex buffer's bytes, the
    // canvas size the shader and the viewport were given, the texture bound, the scissor ([x, y, w, h], or null).
    vbufBytes: 0, glWidth: 0, glHeight: 0, bound: null, scissor: null,
    tints: null,  // Canvas 2D: tinted copies of pictures, by texture, source rectangle and colour
    styles: null,  // Canvas 2D: the fill styles of the colours drawn, so a frame makes no strings
    textCanvas: null, textCtx: null, audio: null, buffers: {}, pending: {}, voices: {}, soundFiles: null,
    pages: [],  // the atlas's pages: { file, texture (0 until it is in), loading, bytes, size }
    started: [],  // the last few sounds started and where in their buffers, for the browser test
    init: function () {
      PW.canvas = document.getElementById('game');
      PW.tints = new Map();
      PW.styles = new Map();
      if (typeof window !== 'undefined') window.plovrinSoundsStarted = PW.started;
      Module['plovrinKeepFrames'] = PW.keepFrames;
    },
    // For the benchmark that draws the game's frames again with Canvas 2D: the next `n` frames as WebGL was
    // handed them, then `done(frames, sources)`. Each frame is its size, clear colour, vertices (x, y, u, v and
    // the colour's four bytes, as floats) and runs; `sources` has each texture's picture by its number: an
    // atlas page's file, a text's picture as a data URL, or null for the white pixel. The texts' pictures are
    // kept only on a page that set window.plovrinKeepTextures before the game started.
    keepFrames: function (n, done) {
      var frames = [];
      PW.keep = function (w, h, r, g, b, vertices, count, runs, runCount) {
        var v = new Float32Array(HEAPU8.buffer, vertices, count * 5), c = HEAPU8.subarray(vertices, vertices + count * 20);
        var out = [];
        for (var i = 0; i < count; ++i)
          out.push(v[i * 5], v[i * 5 + 1], v[i * 5 + 2], v[i * 5 + 3], c[i * 20 + 16], c[i * 20 + 17], c[i * 20 + 18], c[i * 20 + 19]);
        frames.push({ w: w, h: h, clear: [r, g, b], vertices: out, runs: Array.from(HEAP32.subarray(runs >> 2, (runs >> 2) + runCount * 7)) });
        if (frames.length < n) return;
        PW.keep = null;
        var sources = PW.textures.map(function (t, id) {
          var page = PW.pages.findIndex(function (p) { return p && p.texture === id; });
          if (page >= 0) return { file: 'assets/' + PW.pages[page].file };
          return PW.pictures[id] ? { url: PW.pictures[id] } : null;
        });
        done(frames, sources);
      };
    },
    pictures: [],
    makeTexture: function (source, w, h) {
      ++PW.texturesMade;
      if (PW.g2d) return PW.keepTexture(PW.picture(source), source);
      var gl = PW.gl;
      var t = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, t);
      PW.bound = t;
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      if (source) gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      else gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      return PW.keepTexture(t, source);
    },
    keepTexture: function (t, source) {
      var id = PW.freeTextures.length ? PW.freeTextures.pop() : PW.textures.length;
      PW.textures[id] = t;
      PW.pictures[id] = source && source.toDataURL && window.plovrinKeepTextures ? source.toDataURL() : null;
      return id;
    },
    // Whether the browser's WebGL is drawn by the CPU: it says so when asked to fail for a major performance
    // caveat, or names its software rasteriser. Asked of a canvas of its own, since a canvas keeps the first
    // kind of context it gives.
    softwareWebGL: function () {
      var gl = document.createElement('canvas').getContext('webgl', { failIfMajorPerformanceCaveat: true });
      if (!gl) return true;
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return /SwiftShader|llvmpipe|softpipe|software/i.test(name);
    },
    // Canvas 2D draws from the picture itself: a text's is copied, since the text canvas is drawn again for the
    // next; no picture is the white pixel of filled rectangles.
    picture: function (source) {
      if (!source) return { white: true };
      if (source !== PW.textCanvas) return source;
      var copy = document.createElement('canvas');
      copy.width = source.width;
      copy.height = source.height;
      copy.getContext('2d').drawImage(source, 0, 0);
      return copy;
    },
    // Canvas 2D has no colour to multiply a picture by: a tinted picture is drawn from a copy of its rectangle
    // with the colour multiplied in, made once. The copy's rectangle and where the source's (sx, sy) is in it.
    tinted: function (tex, pic, sx, sy, sw, sh, r, g, b) {
      // A texel more all round, for the rounding of the edges.
      var W = pic.naturalWidth || pic.width, H = pic.naturalHeight || pic.height;
      var x0 = Math.max(0, Math.floor(sx) - 1), y0 = Math.max(0, Math.floor(sy) - 1);
      var x1 = Math.min(W, Math.ceil(sx + sw) + 1), y1 = Math.min(H, Math.ceil(sy + sh) + 1);
      var key = tex + ',' + x0 + ',' + y0 + ',' + x1 + ',' + y1 + ',' + r + ',' + g + ',' + b;
      var t = PW.tints.get(key);
      if (t) return t;
      if (PW.tints.size > 256) PW.tints.clear();
      var c = document.createElement('canvas');
      c.width = Math.max(1, x1 - x0);
      c.height = Math.max(1, y1 - y0);
      var g2 = c.getContext('2d', { willReadFrequently: true });
      g2.drawImage(pic, -x0, -y0);
      var img = g2.getImageData(0, 0, c.width, c.height), d = img.data;
      for (var i = 0; i < d.length; i += 4) {
        d[i] = d[i] * r / 255;
        d[i + 1] = d[i + 1] * g / 255;
        d[i + 2] = d[i + 2] * b / 255;
      }
      g2.putImageData(img, 0, 0);
      t = { pic: c, x: x0, y: y0, tex: tex };
      PW.tints.set(key, t);
      return t;
    },
    // The frame's quads with Canvas 2D, as plovrin_gl_draw's WebGL draws them: each quad's picture mapped
    // from its texture coordinates to its corners, its colour's alpha as the drawing's, the runs' scissors
    // as clips. `wholes` has each quad's texture rectangle and corners before it was cut to a piece (8 floats).
    draw2d: function (w, h, r, g, b, vertices, wholes, runs, runCount) {
      var c = PW.g2d, f = HEAPF32, u8 = HEAPU8, at = runs >> 2;
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = 1;
      c.fillStyle = PW.style(r, g, b);
      c.fillRect(0, 0, w, h);
      for (var i = 0; i < runCount; ++i, at += 7) {
        var tex = HEAP32[at], pic = PW.textures[tex], first = HEAP32[at + 1], n = HEAP32[at + 2];
        var cx = HEAP32[at + 3], cy = HEAP32[at + 4], cw = HEAP32[at + 5], ch = HEAP32[at + 6];
        var clipped = cw >= 0 && (cx > 0 || cy > 0 || cx + cw < w || cy + ch < h);
        if (!pic) continue;
        if (clipped) PW.clip2d(cx, cy, cx + cw, cy + ch);
        var W = pic.naturalWidth || pic.width, H = pic.naturalHeight || pic.height;
        for (var q = first; q < first + n; q += 6) {
          var a = (vertices >> 2) + q * 5, bq = a + 5, dq = a + 10, ci = vertices + q * 20 + 16, wq = (wholes >> 2) + q / 6 * 8;
          var ax = f[a], ay = f[a + 1], ua = f[a + 2], va = f[a + 3], bx = f[bq], by = f[bq + 1], ub = f[bq + 2];
          var dx = f[dq], dy = f[dq + 1], vd = f[dq + 3];
          var cr = u8[ci], cg = u8[ci + 1], cb = u8[ci + 2];
          c.globalAlpha = u8[ci + 3] / 255;
          var upright = ay === by && ax === dx;
          if (pic.white) {
            c.fillStyle = PW.style(cr, cg, cb);
            if (upright) {
              var fx = Math.round(Math.min(ax, bx)), fy = Math.round(Math.min(ay, dy));
              c.fillRect(fx, fy, Math.round(Math.max(ax, bx)) - fx, Math.round(Math.max(ay, dy)) - fy);
            } else {
              c.setTransform(bx - ax, by - ay, dx - ax, dy - ay, ax, ay);
              c.fillRect(0, 0, 1, 1);
              c.setTransform(1, 0, 0, 1, 0, 0);
            }
            continue;
          }
          if (ub === ua || vd === va) continue;
          var wu0 = f[wq], wv0 = f[wq + 1], wu1 = f[wq + 2], wv1 = f[wq + 3];
          var from = pic, ox = 0, oy = 0;
          if (cr !== 255 || cg !== 255 || cb !== 255) {
            var t = PW.tinted(tex, pic, Math.min(wu0, wu1) * W, Math.min(wv0, wv1) * H, Math.abs(wu1 - wu0) * W,
                              Math.abs(wv1 - wv0) * H, cr, cg, cb);
            from = t.pic; ox = t.x; oy = t.y;
          }
          if (upright) {
            // A piece is its whole quad drawn within the piece's pixels, so it shows what the whole shows there.
            var cut = wu0 !== ua || wv0 !== va || wu1 !== ub || wv1 !== vd;
            if (cut) PW.clip2d(Math.round(Math.min(ax, bx)), Math.round(Math.min(ay, dy)), Math.round(Math.max(ax, bx)), Math.round(Math.max(ay, dy)));
            PW.upright2d(from, ox, oy, W, H, wu0, wv0, wu1, wv1, f[wq + 4], f[wq + 5], f[wq + 6], f[wq + 7]);
            if (cut) c.restore();
            continue;
          }
          // Turned: the map from the picture's pixels to the canvas, u along a to b, v along a to d.
          var sx = Math.min(ua, ub) * W, sy = Math.min(va, vd) * H, sw = Math.abs(ub - ua) * W, sh = Math.abs(vd - va) * H;
          var mux = (bx - ax) / ((ub - ua) * W), muy = (by - ay) / ((ub - ua) * W);
          var mvx = (dx - ax) / ((vd - va) * H), mvy = (dy - ay) / ((vd - va) * H);
          c.setTransform(mux, muy, mvx, mvy, ax - mux * ua * W - mvx * va * H, ay - muy * ua * W - mvy * va * H);
          c.drawImage(from, sx - ox, sy - oy, sw, sh, sx, sy, sw, sh);
          c.setTransform(1, 0, 0, 1, 0, 0);
        }
        if (clipped) c.restore();
      }
    },
    style: function (r, g, b) {
      var key = r << 16 | g << 8 | b, s = PW.styles.get(key);
      if (s === undefined) PW.styles.set(key, s = 'rgb(' + r + ',' + g + ',' + b + ')');
      return s;
    },
    clip2d: function (x0, y0, x1, y1) {
      PW.g2d.save();
      PW.g2d.beginPath();
      PW.g2d.rect(x0, y0, x1 - x0, y1 - y0);
      PW.g2d.clip();
    },
    // An upright picture, its texture rectangle (u0, v0)-(u1, v1) on the canvas's (x0, y0)-(x1, y1) (mirrored
    // where they run backwards), its edges rounded to whole pixels as WebGL fills the pixels whose centres it
    // covers. `from` is the picture, or a copy of it whose (0, 0) is the picture's (ox, oy).
    upright2d: function (from, ox, oy, W, H, u0, v0, u1, v1, x0, y0, x1, y1) {
      var c = PW.g2d;
      var l = Math.round(Math.min(x0, x1)), rt = Math.round(Math.max(x0, x1));
      var tp = Math.round(Math.min(y0, y1)), bt = Math.round(Math.max(y0, y1));
      if (rt <= l || bt <= tp) return;
      var uL = u0 + (l - x0) * (u1 - u0) / (x1 - x0), uR = u0 + (rt - x0) * (u1 - u0) / (x1 - x0);
      var vT = v0 + (tp - y0) * (v1 - v0) / (y1 - y0), vB = v0 + (bt - y0) * (v1 - v0) / (y1 - y0);
      var fx = uR < uL ? -1 : 1, fy = vB < vT ? -1 : 1;
      if (fx < 0 || fy < 0) c.setTransform(fx, 0, 0, fy, fx < 0 ? l + rt : 0, fy < 0 ? tp + bt : 0);
      c.drawImage(from, Math.min(uL, uR) * W - ox, Math.min(vT, vB) * H - oy, Math.abs(uR - uL) * W,
                  Math.abs(vB - vT) * H, l, tp, rt - l, bt - tp);
      if (fx < 0 || fy < 0) c.setTransform(1, 0, 0, 1, 0, 0);
    },
    // The scissor at (x, y) w×h in canvas pixels from the top left, set only when it changes; a negative width,
    // or one that takes in the whole canvas, is none.
    scissorTo: function (gl, cw, cx, cy, ch, w, h) {
      var on = cw >= 0 && (cx > 0 || cy > 0 || cx + cw < w || cy + ch < h), s = PW.scissor;
      if (!on) {
        if (s) gl.disable(gl.SCISSOR_TEST);
        PW.scissor = null;
        return;
      }
      var y = h - cy - ch;
      if (s && s[0] === cx && s[1] === y && s[2] === cw && s[3] === ch) return;
      if (!s) gl.enable(gl.SCISSOR_TEST);
      gl.scissor(cx, y, cw, ch);
      PW.scissor = [cx, y, cw, ch];
    },
    startAudio: function () {
      if (!PW.audio) return;
      if (PW.audio.state === 'suspended' && !document.hidden) PW.audio.resume();
    },
    clip: function (name) {
      if (PW.buffers[name]) return PW.buffers[name];
      if (PW.pending[name] || !PW.soundFiles || !PW.soundFiles[name] || !PW.audio) return null;
      PW.pending[name] = fetch('assets/sounds/' + PW.soundFiles[name].file).then(function (r) { return r.arrayBuffer(); })
        .then(function (data) { return new Promise(function (ok, bad) { PW.audio.decodeAudioData(data, ok, bad); }); })
        .then(function (buffer) { PW.buffers[name] = buffer; PW.onDecoded(name); })
        .catch(function () { console.warn('sound ' + name + ' could not be loaded'); });
      return null;
    },
    // A voice asked for a clip still being decoded starts it when it arrives, if it still wants it.
    onDecoded: function (name) {
      for (var v in PW.voices) {
        var voice = PW.voices[v];
        if (voice.clip === name && !voice.node && !voice.paused) PW.startVoice(voice, 0);
      }
    },
    // The sound within its decoded buffer: from the encoder's lead-in, for its own length (the rest is padding).
    span: function (name, buffer) {
      var f = PW.soundFiles[name] || {};
      var lead = Math.min(f.lead || 0, buffer.duration);
      return { lead: lead, seconds: Math.min(f.seconds || buffer.duration, buffer.duration - lead) };
    },
    startVoice: function (voice, offset) {
      var buffer = PW.clip(voice.clip);
      if (!buffer) return;
      var node = PW.audio.createBufferSource();
      node.buffer = buffer;
      var span = PW.span(voice.clip, buffer);
      node.loop = voice.loop;
      if (voice.loop) {
        node.loopStart = span.lead;
        node.loopEnd = span.lead + span.seconds;
      }
      var gain = PW.audio.createGain();
      gain.gain.value = voice.volume;
      node.connect(gain);
      gain.connect(PW.audio.destination);
      if (!(span.seconds > 0)) return;  // nothing of the sound to play
      offset = voice.loop ? offset % span.seconds : Math.min(offset, span.seconds);
      if (voice.loop) node.start(0, span.lead + offset);
      else node.start(0, span.lead + offset, span.seconds - offset);
      PW.started.push({ clip: voice.clip, loop: voice.loop, loopStart: node.loopStart, loopEnd: node.loopEnd,
                        from: span.lead + offset });
      if (PW.started.length > 16) PW.started.shift();
      voice.node = node;
      voice.startedAt = PW.audio.currentTime - offset;
      node.onended = function () { if (voice.node === node) voice.node = null; };
    },
    // Starts loading a page of the atlas, unless it is in or on its way.
    loadPage: function (page) {
      var p = PW.pages[page];
      if (!p || p.texture || p.loading) return p ? p.loading : null;
      var sizes = (typeof plovrinSizes !== 'undefined' && plovrinSizes) || {};
      p.size = sizes['assets/' + p.file] || 0;
      p.bytes = 0;
      p.loading = Module['loadImage']('assets/' + p.file, function (n) { p.bytes += n; }).then(function (img) {
        p.texture = PW.gl || PW.g2d ? PW.makeTexture(img) : 0;
      }, function () {
        console.warn('atlas page ' + p.file + ' could not be loaded');
        p.loading = null;  // asked again by the next frame that needs it
      });
      return p.loading;
    },
    // After the first frame: the other pages one after another, in their order, then the sounds.
    loadRest: function () {
      var chain = Promise.resolve();
      PW.pages.forEach(function (p, i) { chain = chain.then(function () { return PW.loadPage(i); }); });
      chain.then(function () { return PW.preloadSounds(); }).then(function () {
        if (Module['onEverythingLoaded']) Module['onEverythingLoaded']();
      });
    },
    // Every clip but a character's own music is fetched and decoded, so the first play of each is not late.
    preloadSounds: function () {
      if (!PW.audio) return Promise.resolve();
      var all = [];
      for (var name in PW.soundFiles) {
        if (PW.soundFiles[name].later) continue;
        PW.clip(name);
        if (PW.pending[name]) all.push(PW.pending[name]);
      }
      return Promise.all(all);
    },
    fullscreen: function () {
      var el = document.documentElement;
      if (document.fullscreenElement) { if (document.exitFullscreen) document.exitFullscreen(); return; }
      if (el.requestFullscreen) el.requestFullscreen().catch(function () {});
    },
    stopVoice: function (voice) {
      if (voice.node) { try { voice.node.stop(); } catch (e) {} voice.node = null; }
    },
    // A challenge link in the page's address is opened once: it comes off the address at once, so neither a
    // reload nor a step back through the history opens it again.
    takeLink: function () {
      if (location.hash.slice(0, 3) !== '#c=') return null;
      var link = location.href;
      history.replaceState(history.state, '', location.pathname + location.search);
      return link;
    },
    // A link put in the address while the game runs goes to the game; true when there was one.
    openLink: function () {
      var link = PW.takeLink();
      if (link === null) return false;
      var n = lengthBytesUTF8(link) + 1;
      var p = _malloc(n);
      stringToUTF8(link, p, n);
      _plovrin_open_link(p);
      _free(p);
      return true;
    },
    copy: function (text) {
      if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
      navigator.clipboard.writeText(text).catch(function () {});
      return true;
    },
  },

  plovrin_canvas_size__deps: ['$PW'],
  plovrin_canvas_size: function (wPtr, hPtr) {
    // The backing store follows the page's size in device pixels, the screen's full resolution.
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(PW.canvas.clientWidth * dpr));
    var h = Math.max(1, Math.round(PW.canvas.clientHeight * dpr));
    if (PW.canvas.width !== w) PW.canvas.width = w;
    if (PW.canvas.height !== h) PW.canvas.height = h;
    HEAP32[wPtr >> 2] = w;
    HEAP32[hPtr >> 2] = h;
  },

  plovrin_pixel_ratio__deps: ['$PW'],
  plovrin_pixel_ratio: function () {
    return PW.canvas.clientWidth > 0 ? PW.canvas.width / PW.canvas.clientWidth : 1;
  },

  // WebGL where the browser draws it on a GPU. Where its WebGL would be software (a GPU it does not use, or
  // --disable-gpu) Canvas 2D draws the same quads for a fraction of the CPU; the page's `renderer=webgl`
  // setting takes WebGL all the same, `renderer=canvas` Canvas 2D.
  plovrin_gl_open__deps: ['$PW'],
  plovrin_gl_open: function () {
    var asked = new URLSearchParams(location.search).get('renderer');
    var attributes = { alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
                       preserveDrawingBuffer: false, failIfMajorPerformanceCaveat: asked !== 'webgl' };
    var gl = asked === 'canvas' || (asked !== 'webgl' && PW.softwareWebGL()) ? null : PW.canvas.getContext('webgl', attributes);
    if (!gl) {
      PW.g2d = PW.canvas.getContext('2d', { alpha: false });
      if (PW.g2d) {
        PW.makeTexture(null, 1, 1);  // texture 0: filled rectangles
        return 1;
      }
      attributes.failIfMajorPerformanceCaveat = false;
      gl = PW.canvas.getContext('webgl', attributes);
    }
    if (!gl) return 0;
    PW.gl = gl;
    function shader(type, src) {
      var s = gl.createShader(type);
      gl.shaderSource(s, src);
      gl.compileShader(s);
      return s;
    }
    var p = gl.createProgram();
    gl.attachShader(p, shader(gl.VERTEX_SHADER,
      'attribute vec2 pos; attribute vec2 uv; attribute vec4 col; uniform vec2 size; varying vec2 vuv; varying vec4 vcol;' +
      'void main() { gl_Position = vec4(pos.x / size.x * 2.0 - 1.0, 1.0 - pos.y / size.y * 2.0, 0.0, 1.0); vuv = uv;' +
      ' vcol = vec4(col.rgb * col.a, col.a); }'));
    gl.attachShader(p, shader(gl.FRAGMENT_SHADER,
      'precision mediump float; uniform sampler2D tex; varying vec2 vuv; varying vec4 vcol;' +
      'void main() { gl_FragColor = texture2D(tex, vuv) * vcol; }'));
    gl.bindAttribLocation(p, 0, 'pos');
    gl.bindAttribLocation(p, 1, 'uv');
    gl.bindAttribLocation(p, 2, 'col');
    gl.linkProgram(p);
    if (!gl.getProgramParameter(p, gl.LINK_STATUS)) return 0;
    gl.useProgram(p);
    PW.program = p;
    PW.sizeLoc = gl.getUniformLocation(p, 'size');
    PW.vbuf = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, PW.vbuf);
    gl.enableVertexAttribArray(0);
    gl.enableVertexAttribArray(1);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 20, 0);
    gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 20, 8);
    gl.vertexAttribPointer(2, 4, gl.UNSIGNED_BYTE, true, 20, 16);
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    PW.makeTexture(null, 1, 1);  // texture 0: one white pixel, for filled rectangles
    return 1;
  },

  // An atlas page, in its file beside the others; the page loaded the first one before the game started.
  plovrin_page_add__deps: ['$PW'],
  plovrin_page_add: function (page, filePtr) {
    var p = PW.pages[page] = { file: UTF8ToString(filePtr), texture: 0, loading: null, bytes: 0, size: 0 };
    var ready = Module['plovrinPages'] && Module['plovrinPages'][page];
    if (ready && (PW.gl || PW.g2d)) p.texture = PW.makeTexture(ready);
  },
  // The texture of an atlas page, or 0 while it is not in yet: then it is asked for at once, ahead of the
  // pages still waiting their turn.
  plovrin_page_texture__deps: ['$PW'],
  plovrin_page_texture: function (page) {
    var p = PW.pages[page];
    if (!p) return 0;
    if (!p.texture) PW.loadPage(page);
    return p.texture;
  },
  // How far the pages being loaded have come, from 0 to 1.
  plovrin_pages_progress__deps: ['$PW'],
  plovrin_pages_progress: function () {
    var bytes = 0, size = 0;
    PW.pages.forEach(function (p) { if (p && !p.texture && p.loading) { bytes += p.bytes; size += Math.max(p.size, p.bytes); } });
    return size > 0 ? bytes / size : 0;
  },

  // Draws the frame: clears to (r, g, b), then `count` vertices of 20 bytes at `vertices`, in runs of [texture, first, count, scissor
  // x, y, w, h] at `runs` (a scissor of negative width clips nothing); `wholes` is each quad's texture
  // rectangle and corners before it was cut, which Canvas 2D draws from.
  plovrin_gl_draw__deps: ['$PW'],
  plovrin_gl_draw: function (w, h, r, g, b, vertices, wholes, count, runs, runCount) {
    if (PW.keep) PW.keep(w, h, r, g, b, vertices, count, runs, runCount);
    window.plovrinDraws = (window.plovrinDraws || 0) + 1;  // for the tests: a still screen draws nothing
    if (PW.g2d) { PW.draw2d(w, h, r, g, b, vertices, wholes, runs, runCount); return; }
    var gl = PW.gl;
    if (!gl) return;
    if (w !== PW.glWidth || h !== PW.glHeight) {
      gl.viewport(0, 0, w, h);
      gl.uniform2f(PW.sizeLoc, w, h);
      PW.glWidth = w;
      PW.glHeight = h;
    }
    PW.scissorTo(gl, -1, 0, 0, 0, w, h);
    gl.clearColor(r / 255, g / 255, b / 255, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    // The vertices go into the buffer kept from frame to frame, which grows only when a frame needs more.
    var bytes = count * 20;
    if (bytes > PW.vbufBytes) {
      PW.vbufBytes = Math.max(bytes, 2 * PW.vbufBytes, 1 << 16);
      gl.bufferData(gl.ARRAY_BUFFER, PW.vbufBytes, gl.DYNAMIC_DRAW);
    }
    if (bytes) gl.bufferSubData(gl.ARRAY_BUFFER, 0, HEAPU8.subarray(vertices, vertices + bytes));
    for (var i = 0, at = runs >> 2; i < runCount; ++i, at += 7) {
      var t = PW.textures[HEAP32[at]];
      PW.scissorTo(gl, HEAP32[at + 5], HEAP32[at + 3], HEAP32[at + 4], HEAP32[at + 6], w, h);
      if (t !== PW.bound) {
        gl.bindTexture(gl.TEXTURE_2D, t);
        PW.bound = t;
      }
      gl.drawArrays(gl.TRIANGLES, HEAP32[at + 1], HEAP32[at + 2]);
    }
  },

  // A text drawn with the game's font into a texture; its size goes to wPtr, hPtr. Lines are linePx apart.
  plovrin_text_make__deps: ['$PW'],
  plovrin_text_make: function (textPtr, linePx, anchor, r, g, b, wPtr, hPtr) {
    if (!PW.textCanvas) {
      PW.textCanvas = document.createElement('canvas');
      PW.textCtx = PW.textCanvas.getContext('2d');
    }
    var lines = UTF8ToString(textPtr).split('\n');
    var ctx = PW.textCtx;
    // DejaVu Sans sets its lines 1.164 em apart.
    var font = 'bold ' + (linePx / 1.164).toFixed(2) + 'px PlovrinFont, sans-serif';
    ctx.font = font;
    var width = 1;
    for (var i = 0; i < lines.length; ++i) width = Math.max(width, Math.ceil(ctx.measureText(lines[i]).width) + 2);
    var height = Math.max(1, Math.round(linePx * lines.length));
    PW.textCanvas.width = width;
    PW.textCanvas.height = height;
    ctx.font = font;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.textBaseline = 'middle';
    ctx.textAlign = anchor === 0 ? 'left' : anchor === 2 ? 'right' : 'center';
    var x = anchor === 0 ? 1 : anchor === 2 ? width - 1 : width / 2;
    for (var j = 0; j < lines.length; ++j) ctx.fillText(lines[j], x, (j + 0.5) * linePx);
    HEAP32[wPtr >> 2] = width;
    HEAP32[hPtr >> 2] = height;
    return PW.makeTexture(PW.textCanvas);
  },

  plovrin_textures_made__deps: ['$PW'],
  plovrin_textures_made: function () {
    return PW.texturesMade;
  },

  plovrin_texture_free__deps: ['$PW'],
  plovrin_texture_free: function (id) {
    if (id < 2 || !PW.textures[id]) return;
    if (PW.gl) PW.gl.deleteTexture(PW.textures[id]);
    PW.tints.forEach(function (t, key) { if (t.tex === id) PW.tints.delete(key); });
    PW.textures[id] = null;
    PW.freeTextures.push(id);
  },

  plovrin_audio_open__deps: ['$PW'],
  plovrin_audio_open: function () {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    PW.audio = new Ctx();
    PW.soundFiles = Module['plovrinSounds'] || {};
    return 1;
  },
  plovrin_audio_play__deps: ['$PW'],
  plovrin_audio_play: function (voiceId, clipPtr, loop, volume) {
    if (!PW.audio) return;
    var voice = PW.voices[voiceId];
    if (voice) PW.stopVoice(voice);
    voice = PW.voices[voiceId] = { clip: UTF8ToString(clipPtr), loop: !!loop, volume: volume, node: null, paused: false, startedAt: 0, offset: 0 };
    PW.startVoice(voice, 0);
  },
  plovrin_audio_pause__deps: ['$PW'],
  plovrin_audio_pause: function (voiceId) {
    var voice = PW.voices[voiceId];
    if (!voice || voice.paused) return;
    voice.paused = true;
    voice.offset = voice.node ? PW.audio.currentTime - voice.startedAt : 0;
    PW.stopVoice(voice);
  },
  plovrin_audio_resume__deps: ['$PW'],
  plovrin_audio_resume: function (voiceId) {
    var voice = PW.voices[voiceId];
    if (!voice || !voice.paused) return;
    voice.paused = false;
    PW.startVoice(voice, voice.offset);
  },
  plovrin_audio_stop__deps: ['$PW'],
  plovrin_audio_stop: function (voiceId) {
    var voice = PW.voices[voiceId];
    if (voice) PW.stopVoice(voice);
    delete PW.voices[voiceId];
  },
  plovrin_audio_oneshot__deps: ['$PW'],
  plovrin_audio_oneshot: function (clipPtr, volume) {
    if (!PW.audio) return;
    PW.startVoice({ clip: UTF8ToString(clipPtr), loop: false, volume: volume, node: null }, 0);
  },
  plovrin_audio_suspend__deps: ['$PW'],
  plovrin_audio_suspend: function (hidden) {
    if (!PW.audio) return;
    if (hidden) PW.audio.suspend(); else PW.startAudio();
  },

  plovrin_vibrate: function (ms) {
    if (navigator.vibrate) try { navigator.vibrate(ms); } catch (e) {}
  },
  plovrin_open_url: function (urlPtr) {
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
  },
  plovrin_log: function (linePtr) {
    console.debug(UTF8ToString(linePtr));  // the game's log, as the desktop's --verbose shows it
  },
  // News the player must see (the save's): in the console, and on the page where it has a place for it.
  plovrin_notice: function (linePtr) {
    var line = UTF8ToString(linePtr);
    console.info(line);
    if (Module['onNotice']) Module['onNotice'](line);
  },
  // The game asked to quit; the page decides how a page can leave.
  plovrin_quit: function () {
    if (Module['onQuit']) Module['onQuit']();
  },
  plovrin_copy_text__deps: ['$PW'],
  plovrin_copy_text: function (textPtr) {
    return PW.copy(UTF8ToString(textPtr)) ? 1 : 0;
  },
  // A friend opens the link where this page is served. The share sheet where the phone has one; a sheet
  // closed without sending, or a browser without one, leaves the link on the clipboard instead.
  plovrin_share_link__deps: ['$PW'],
  plovrin_share_link: function (fragmentPtr, textPtr) {
    var url = location.origin + location.pathname + UTF8ToString(fragmentPtr);
    var data = { url: url, text: UTF8ToString(textPtr) };
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      navigator.share(data).catch(function () { PW.copy(url); });
      return 1;
    }
    return PW.copy(url) ? 1 : 0;
  },
  plovrin_take_link__deps: ['$PW'],
  plovrin_take_link: function () {
    var link = PW.link;
    PW.link = null;
    if (!link) return 0;
    var n = lengthBytesUTF8(link) + 1;
    var p = _malloc(n);
    stringToUTF8(link, p, n);
    return p;
  },
  // Text (a name) is asked for in the page's own box: every browser has one, and a phone brings up its own
  // keyboard for it. It opens once the frame that asked is over. The answer goes back as UTF-8, a broken
  // character in it replaced; a cancel, or a browser that refuses the box, is Back.
  plovrin_ask_text: function (questionPtr, currentPtr) {
    var question = UTF8ToString(questionPtr), current = UTF8ToString(currentPtr);
    setTimeout(function () {
      var answer = window.prompt(question, current);
      if (answer === null) { _plovrin_key(1); return; }
      var bytes = new TextEncoder().encode(answer.slice(0, 64)), at = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, at);
      HEAPU8[at + bytes.length] = 0;
      _plovrin_text_answer(at);
      _free(at);
    }, 0);
  },
  plovrin_first_frame__deps: ['$PW'],
  plovrin_first_frame: function () {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
    PW.loadRest();
  },

  // The page's events: pointers (every finger and the mouse), keys, the history's Back, the page hidden.
  plovrin_listen__deps: ['$PW'],
  plovrin_listen: function () {
    var c = PW.canvas;
    // Canvas pixels per CSS pixel, as the backing store was last sized.
    var dpr = function () { return c.clientWidth > 0 ? c.width / c.clientWidth : 1; };
    function pointer(kind) {
      return function (e) {
        if (e.pointerType === 'mouse' && e.button !== 0 && kind !== 1) return;
        e.preventDefault();
        if (kind === 0) { PW.startAudio(); try { c.setPointerCapture(e.pointerId); } catch (x) {} }
        var rect = c.getBoundingClientRect();
        _plovrin_pointer(kind, e.pointerId, (e.clientX - rect.left) * dpr(), (e.clientY - rect.top) * dpr());
      };
    }
    c.addEventListener('pointerdown', pointer(0));
    c.addEventListener('pointermove', pointer(1));
    c.addEventListener('pointerup', pointer(2));
    c.addEventListener('pointercancel', pointer(2));
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // Wheel steps: a notch is about 100 pixels of scrolling; up and right are positive.
    c.addEventListener('wheel', function (e) {
      e.preventDefault();
      var unit = e.deltaMode === 1 ? 1 / 3 : e.deltaMode === 2 ? 3 : 1 / 100;
      _plovrin_wheel(e.deltaX * unit, -e.deltaY * unit);
    }, { passive: false });
    window.addEventListener('keydown', function (e) {
      PW.startAudio();
      if (e.repeat) return;
      var code = e.key === 'Escape' ? 1 : (e.key === ' ' || e.key === 'Enter') ? 2 : e.key === 'F11' ? 3 :
                 e.key === 'ArrowLeft' ? 4 : e.key === 'ArrowRight' ? 5 : 0;
      if (!code) return;
      e.preventDefault();
      if (code === 3) { PW.fullscreen(); return; }
      _plovrin_key(code);
    });
    // The arrows steer while held, so their release is heard too.
    window.addEventListener('keyup', function (e) {
      var code = e.key === 'ArrowLeft' ? 6 : e.key === 'ArrowRight' ? 7 : 0;
      if (!code) return;
      e.preventDefault();
      _plovrin_key(code);
    });
    // A key let go while the page had no focus is never heard.
    window.addEventListener('blur', function () { _plovrin_key(6); _plovrin_key(7); });
    // Taken before the history entry below copies the address.
    PW.link = PW.takeLink();
    // A phone's Back button walks the page's history: one entry of our own is kept on top, and each time
    // Back takes it away the game hears Back and the entry is put back.
    if (history.state === null || !history.state.plovrin) history.pushState({ plovrin: 1 }, '');
    window.addEventListener('popstate', function () {
      // A link pasted into the address bar arrives as a step through the history too; it is no Back.
      if (PW.openLink()) return;
      history.pushState({ plovrin: 1 }, '');
      _plovrin_key(1);
    });
    window.addEventListener('hashchange', function () { PW.openLink(); });
    document.addEventListener('visibilitychange', function () { _plovrin_hidden(document.hidden ? 1 : 0); });
  },
});
