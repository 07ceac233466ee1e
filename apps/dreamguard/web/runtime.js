// The page side of the browser platform: the canvas the engine draws on, pointer and key events,
// Web Audio, the folder kept in local storage, the game font and the full-screen control. The
// engine's web backends call into Module.dg; nothing here knows the game.
Module.dg = (function () {
  'use strict';
  var canvas = Module.canvas;
  // WebGL when the browser has it; a 2D canvas otherwise (a canvas takes one kind of context only).
  var gl = openWebGL(canvas);
  var ctx = gl ? null : canvas.getContext('2d', { alpha: false });
  var measurer = document.createElement('canvas').getContext('2d');
  var statusBox = document.getElementById('status');
  var dg = { frames: 0, firstFrameMs: 0, width: 1, height: 1, ratio: 1, renderer: gl ? 'webgl' : '2d' };

  function showStatus(text, isError) {
    if (!statusBox) return;
    statusBox.textContent = text;
    statusBox.className = isError ? 'error' : '';
    statusBox.style.display = text ? 'flex' : 'none';
  }
  dg.showStatus = showStatus;
  Module.onAbort = function (what) { showStatus('The game stopped: ' + what, true); };

  // ---- fonts: loaded before main() runs, so the first layout already measures the game font
  Module.preRun = (Module.preRun || []).concat([function () {
    if (!window.FontFace) return;
    addRunDependency('fonts');
    var faces = [new FontFace('dreamguard', 'url(font/game-regular.ttf)', { weight: '400' }),
                 new FontFace('dreamguard', 'url(font/game-bold.ttf)', { weight: '700' })];
    Promise.all(faces.map(function (f) { return f.load(); }))
      .then(function (loaded) { loaded.forEach(function (f) { document.fonts.add(f); }); },
            function (err) { console.warn('font: ' + err + '; text uses the browser\'s sans-serif'); })
      .then(function () { removeRunDependency('fonts'); });
  }]);

  // ---- one tab at a time: two games on one saved folder would overwrite each other's progress
  // (the desktop store refuses a second game on its file the same way). Web Locks are missing on
  // plain http from a LAN address, so the claim is a record in local storage, which every origin
  // has: the playing tab renews it every second, and at once when a newcomer asks (a storage
  // event, which reaches hidden tabs whose timers the browser slows down). A claim that nobody
  // renews when asked is stale (the tab was closed, crashed or frozen) and is taken over; a tab
  // that finds its claim taken stops before it writes anything more.
  var kClaimKey = 'dreamguard:tab', kAskKey = 'dreamguard:tab-ask';
  var kBeatMs = 1000, kAnswerMs = 1500, kSettleMs = 300;
  var tab = { id: Date.now().toString(36) + '-' + Math.random().toString(36).slice(2), holding: false };
  dg.halted = false;  // the game's frame loop ends when this is set

  function readClaim() {
    try {
      var claim = JSON.parse(localStorage.getItem(kClaimKey));
      return claim && typeof claim.id === 'string' ? claim : null;
    } catch (err) {
      return null;
    }
  }
  function writeClaim() { localStorage.setItem(kClaimKey, JSON.stringify({ id: tab.id, at: Date.now() })); }
  // False once another tab holds the claim; this tab then stops for good.
  function stillHolding() {
    if (!tab.holding) return false;
    var claim = readClaim();
    if (claim && claim.id !== tab.id) {
      tab.holding = false;
      dg.halted = true;
      if (audio.ctx) audio.ctx.suspend().catch(function () {});
      showStatus('The game was opened in another tab and goes on there.\nThis tab stopped so that the two do not overwrite each other\'s progress.', true);
      return false;
    }
    try { writeClaim(); } catch (err) { /* full storage: the record already there still names this tab */ }
    return true;
  }
  window.addEventListener('storage', function (e) {
    if (tab.holding && (e.key === kAskKey || e.key === kClaimKey || e.key === null)) stillHolding();
  });
  // Leaving (or going into the browser's page cache): the claim is given up at once, so the next
  // page need not wait for it to go stale; a page brought back from that cache starts over,
  // through the guard.
  window.addEventListener('pagehide', function () {
    if (!tab.holding) return;
    var claim = readClaim();
    try { if (claim && claim.id === tab.id) localStorage.removeItem(kClaimKey); } catch (err) { /* storage gone */ }
    tab.holding = false;
    dg.halted = true;
  });
  window.addEventListener('pageshow', function (e) { if (e.persisted && Module.calledRun) location.reload(); });

  Module.preRun.push(function () {
    try {
      localStorage.getItem(kClaimKey);
    } catch (err) {
      return;  // no storage: no kept progress to protect
    }
    addRunDependency('one-tab');
    function refuse() {
      showStatus('The game is already open in another tab of this browser.\nClose that tab, then reload this page.', true);
    }
    function claim() {
      try {
        writeClaim();
      } catch (err) {
        console.warn('one tab at a time: cannot write the claim (' + err + '); starting without it');
        removeRunDependency('one-tab');
        return;
      }
      // Two tabs that claim at the same moment: the record keeps one of them.
      setTimeout(function () {
        var now = readClaim();
        if (!now || now.id !== tab.id) { refuse(); return; }
        tab.holding = true;
        setInterval(stillHolding, kBeatMs);
        removeRunDependency('one-tab');
      }, kSettleMs);
    }
    var before = readClaim();
    if (!before) { claim(); return; }
    try { localStorage.setItem(kAskKey, JSON.stringify({ id: tab.id, at: Date.now() })); } catch (err) { /* full: asked by waiting */ }
    setTimeout(function () {
      var now = readClaim();
      if (now && (now.id !== before.id || now.at !== before.at)) refuse();  // renewed: a game is running
      else claim();
    }, kAnswerMs);
  });

  // ---- frames
  // Past two canvas pixels to a CSS pixel a phone's screen shows no more detail at arm's length,
  // while the pixels to fill grow with the square of the ratio (3 would be 2.25 times the work).
  var kMaxPixelRatio = 2;
  function canvasRatio() { return Math.min(kMaxPixelRatio, window.devicePixelRatio || 1); }

  function fitCanvas() {
    var ratio = canvasRatio();
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    dg.width = w; dg.height = h; dg.ratio = ratio;
  }

  dg.beginFrame = function (r, g, b) {
    dg.beginCoveredFrame();
    ctx.fillStyle = rgba(r, g, b, 1);
    ctx.fillRect(0, 0, dg.width, dg.height);
  };
  // A frame whose first draw covers every pixel (the kept layers): no clear.
  dg.beginCoveredFrame = function () {
    fitCanvas();
    dg.layerUsed = false;
    clipped = false;
    resetState(ctx);
    nextFrame();
  };
  function resetState(c) {
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.globalCompositeOperation = 'source-over';
    // Rasters are made near the size they are drawn at, so plain bilinear filtering suffices.
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = 'low';
  }
  // A new scene: rasters the next frame does not draw were the old scene's and go.
  var releaseAt = -1;
  dg.sceneChanged = function () { releaseAt = frameClock + 2; };
  function nextFrame() {
    ++frameClock;
    if (frameClock === releaseAt) sweepRasters(1);
    else if (frameClock % 600 === 0) sweepRasters(kKeepFrames);
  }

  // ---- the kept layers: the frame's still first draws, drawn once into a canvas of the frame's
  // size and copied in at the start of each frame (the engine chooses what goes in). Switched
  // off with #layers=off after the address (the query is the game's flags), or by setting
  // dg.cacheLayers to false.
  dg.cacheLayers = !/[#&]layers=off(&|$)/.test(location.hash);
  // layerSources: the rasters (and WebGL text lines) the picture was drawn from, kept while it
  // is shown, so that making it again never waits for the art to be rasterised again.
  var layer = null, screenCtx = ctx, layerIncomplete = false, capturing = false, layerSources = [];
  function drawnFrom(item) { if (capturing) layerSources.push(item); }
  function touchLayerSources() {
    for (var i = 0; i < layerSources.length; ++i) layerSources[i].used = frameClock;
  }
  dg.beginLayerCache = function (r, g, b) {
    if (!layer) {
      var c = document.createElement('canvas');
      layer = { canvas: c, ctx: c.getContext('2d', { alpha: false }) };
    }
    if (layer.canvas.width !== dg.width || layer.canvas.height !== dg.height) {
      layer.canvas.width = dg.width;
      layer.canvas.height = dg.height;
    }
    if (clipped) { ctx.restore(); clipped = false; }
    ctx = layer.ctx;
    resetState(ctx);
    ctx.fillStyle = rgba(r, g, b, 1);
    ctx.fillRect(0, 0, dg.width, dg.height);
    layerIncomplete = false;
    capturing = true;
    layerSources = [];
    return true;
  };
  // False when art in it was still loading: the picture is right for this frame only.
  dg.endLayerCache = function () {
    capturing = false;
    if (clipped) { ctx.restore(); clipped = false; }
    ctx = screenCtx;
    return !layerIncomplete;
  };
  dg.drawLayerCache = function () {
    if (!layer || layer.canvas.width !== dg.width || layer.canvas.height !== dg.height) return false;
    if (clipped) { ctx.restore(); clipped = false; }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(layer.canvas, 0, 0);
    touchLayerSources();
    dg.layerUsed = true;  // this frame started from the kept layers
    return true;
  };
  dg.dropLayerCache = function () {
    layerSources = [];
    if (!layer) return;
    layer.canvas.width = layer.canvas.height = 0;  // frees its pixels at once
    layer = null;
  };
  dg.endFrame = function () {
    if (clipped) { ctx.restore(); clipped = false; }
    frameDone();
  };
  // Counts the frame and hands its pixels to whoever waits for them (the page's checks).
  var snapshotWaiters = [];
  dg.snapshot = function () { return new Promise(function (done) { snapshotWaiters.push(done); }); };
  function frameDone() {
    if (snapshotWaiters.length) {
      var data = new Uint8Array(dg.width * dg.height * 4);
      dg.readPixels(data);
      var shot = { width: dg.width, height: dg.height, data: data, layered: dg.layerUsed };
      snapshotWaiters.splice(0).forEach(function (done) { done(shot); });
    }
    if (++dg.frames === 1) {
      dg.firstFrameMs = performance.now();
      showStatus('');
    }
  }

  function channel(v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); }
  function rgba(r, g, b, a) {
    return 'rgba(' + channel(r) + ',' + channel(g) + ',' + channel(b) + ',' + Math.min(1, Math.max(0, a)) + ')';
  }

  var clipped = false;
  dg.setClip = function (x, y, w, h) {
    if (clipped) ctx.restore();
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(Math.floor(x), Math.floor(y), Math.ceil(x + w) - Math.floor(x), Math.ceil(y + h) - Math.floor(y));
    ctx.clip();
    clipped = true;
  };
  dg.clearClip = function () {
    if (clipped) ctx.restore();
    clipped = false;
  };

  dg.fillRect = function (x, y, w, h, r, g, b, a) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = rgba(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  };
  // points: x, y pairs in wasm memory (floats), three points per triangle
  dg.fillTriangles = function (ptr, count, r, g, b, a) {
    var p = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + count * 2);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = rgba(r, g, b, a);
    ctx.beginPath();
    for (var i = 0; i + 5 < p.length; i += 6) {
      ctx.moveTo(p[i], p[i + 1]);
      ctx.lineTo(p[i + 2], p[i + 3]);
      ctx.lineTo(p[i + 4], p[i + 5]);
      ctx.closePath();
    }
    ctx.fill();
  };
  dg.polyline = function (ptr, count, width, r, g, b, a) {
    var p = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + count * 2);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.strokeStyle = rgba(r, g, b, a);
    ctx.lineWidth = width;
    ctx.lineJoin = 'miter';
    ctx.miterLimit = 2;
    ctx.lineCap = 'butt';
    ctx.beginPath();
    ctx.moveTo(p[0], p[1]);
    for (var i = 2; i + 1 < p.length; i += 2) ctx.lineTo(p[i], p[i + 1]);
    ctx.stroke();
  };

  // ---- sprites: the browser rasterises the SVG, at the size it is drawn at (kept at a few
  // scales, steps of 2^(1/2)), so art stays crisp at the device's pixel ratio
  var sprites = new Map();
  var frameClock = 0;
  var kMaxSide = 4096, kKeepFrames = 600, kMaxTints = 24;

  dg.registerSprite = function (id, ptr, length, isSvg, naturalW, naturalH, name) {
    var bytes = HEAPU8.slice(ptr, ptr + length);
    var blob = new Blob([bytes], { type: isSvg ? 'image/svg+xml' : 'image/png' });
    var entry = { img: new Image(), ready: false, failed: false, svg: isSvg, w: naturalW, h: naturalH, rasters: [] };
    entry.img.onload = function () { entry.ready = true; URL.revokeObjectURL(entry.img.src); };
    entry.img.onerror = function () {
      entry.failed = true;
      console.warn('sprite "' + name + '" cannot be drawn: the browser could not decode it');
    };
    entry.img.src = URL.createObjectURL(blob);
    sprites.set(id, entry);
  };
  dg.forgetSprite = function (id) {
    var entry = sprites.get(id);
    if (entry) entry.rasters.forEach(function (r) { dg.releaseRaster(r); });
    sprites.delete(id);
  };
  dg.releaseRaster = function () {};  // the WebGL path frees the raster's texture

  function raster(entry, pxW, pxH) {
    if (!entry.svg) {
      if (!entry.rasters.length) entry.rasters.push({ scale: 1, src: entry.img, w: entry.img.naturalWidth, h: entry.img.naturalHeight, used: 0, tints: new Map() });
      return entry.rasters[0];
    }
    var cap = kMaxSide / Math.max(entry.w, entry.h);
    var need = Math.min(cap, Math.max(pxW / entry.w, pxH / entry.h, 1 / Math.min(entry.w, entry.h)));
    var best = null;
    for (var i = 0; i < entry.rasters.length; ++i) {
      var e = entry.rasters[i];
      if (e.scale >= need * 0.999 && e.scale <= need * 2 && (!best || e.scale < best.scale)) best = e;
    }
    if (best) return best;
    var scale = Math.min(cap, Math.pow(2, Math.ceil(Math.log2(need) * 2) / 2));
    var c = document.createElement('canvas');
    c.width = Math.max(1, Math.round(entry.w * scale));
    c.height = Math.max(1, Math.round(entry.h * scale));
    c.getContext('2d').drawImage(entry.img, 0, 0, c.width, c.height);
    best = { scale: scale, src: c, w: c.width, h: c.height, used: frameClock, tints: new Map() };
    entry.rasters.push(best);
    return best;
  }

  // Multiplies the raster by the tint colour (as the desktop renderer's colour modulation does).
  function tinted(r, red, green, blue) {
    var key = (channel(red) >> 3) + ':' + (channel(green) >> 3) + ':' + (channel(blue) >> 3);
    var c = r.tints.get(key);
    if (c) return c;
    if (r.tints.size >= kMaxTints) r.tints.clear();
    c = document.createElement('canvas');
    c.width = r.w;
    c.height = r.h;
    var t = c.getContext('2d');
    t.drawImage(r.src, 0, 0);
    t.globalCompositeOperation = 'multiply';
    t.fillStyle = rgba(red, green, blue, 1);
    t.fillRect(0, 0, r.w, r.h);
    t.globalCompositeOperation = 'destination-in';
    t.drawImage(r.src, 0, 0);
    r.tints.set(key, c);
    return c;
  }

  // Frees rasters not drawn in the last `keep` frames.
  function sweepRasters(keep) {
    sprites.forEach(function (entry) {
      if (!entry.svg) return;
      entry.rasters = entry.rasters.filter(function (r) {
        if (frameClock - r.used <= keep) return true;
        dg.releaseRaster(r);
        return false;
      });
    });
  }

  // (x0, y0), (x1, y1), (x3, y3): where the art's top-left, top-right and bottom-left corners go.
  function notReady(entry) {
    if (entry && entry.ready) return false;
    if (!entry || !entry.failed) layerIncomplete = true;
    return true;
  }
  dg.drawSprite = function (id, x0, y0, x1, y1, x3, y3, pxW, pxH, r, g, b, a) {
    var entry = sprites.get(id);
    if (notReady(entry)) return;
    var ras = raster(entry, pxW, pxH);
    ras.used = frameClock;
    drawnFrom(ras);
    var src = (r < 0.999 || g < 0.999 || b < 0.999) ? tinted(ras, r, g, b) : ras.src;
    ctx.setTransform((x1 - x0) / ras.w, (y1 - y0) / ras.w, (x3 - x0) / ras.h, (y3 - y0) / ras.h, x0, y0);
    ctx.globalAlpha = Math.min(1, Math.max(0, a));
    ctx.drawImage(src, 0, 0);
    ctx.globalAlpha = 1;
  };

  // ---- text in the game font
  var metrics = new Map();
  function fontOf(size, bold) { return (bold ? '700 ' : '400 ') + size + 'px dreamguard, sans-serif'; }
  function lineMetrics(font) {
    var m = metrics.get(font);
    if (m) return m;
    measurer.font = font;
    var t = measurer.measureText('Hg');
    var asc = t.fontBoundingBoxAscent || t.actualBoundingBoxAscent || 0;
    var desc = t.fontBoundingBoxDescent || t.actualBoundingBoxDescent || 0;
    m = { ascent: asc, line: asc + desc };
    if (metrics.size > 256) metrics.clear();
    metrics.set(font, m);
    return m;
  }
  dg.lineHeight = function (size, bold) { return lineMetrics(fontOf(size, bold)).line; };
  dg.measureWidth = function (text, size, bold) {
    measurer.font = fontOf(size, bold);
    var widest = 0;
    text.split('\n').forEach(function (line) { widest = Math.max(widest, measurer.measureText(line).width); });
    return widest;
  };
  // align: 0 left, 1 centre, 2 right; lines are centred vertically in the box as a block
  dg.drawText = function (text, size, bold, align, x, y, w, h, r, g, b, a) {
    var font = fontOf(size, bold);
    var m = lineMetrics(font);
    var lines = text.split('\n');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.font = font;
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = rgba(r, g, b, a);
    var top = y + h * 0.5 - m.line * lines.length * 0.5;
    lines.forEach(function (line) {
      if (line.length) {
        var lw = ctx.measureText(line).width;
        var lx = align === 0 ? x : align === 2 ? x + w - lw : x + (w - lw) * 0.5;
        ctx.fillText(line, lx, top + m.ascent);
      }
      top += m.line;
    });
  };

  // Into wasm memory at `ptr`, or into a typed array.
  dg.readPixels = function (ptr) {
    var img = ctx.getImageData(0, 0, canvas.width, canvas.height);
    if (typeof ptr === 'number') HEAPU8.set(img.data, ptr);
    else ptr.set(img.data);
  };
  if (gl) drawWithWebGL(dg, gl, { sprites: sprites, raster: raster, lineMetrics: lineMetrics, fontOf: fontOf,
                                  fitCanvas: fitCanvas, frameDone: frameDone, nextFrame: nextFrame,
                                  frameClock: function () { return frameClock; } });

  // ---- WebGL: each sprite raster and each line of text is a texture; rectangles, triangles,
  // strokes and sprites are all triangles of one program, batched until the texture or the clip
  // changes. A clip is a scissor rectangle, so it costs nothing to set or drop.
  // Only a WebGL the GPU draws: a software one (no GPU, or one the browser distrusts) fills pixels
  // more slowly than the browser's own 2D canvas does, so there the 2D path is the faster one.
  // No multisampling: the art is drawn with soft edges of its own, the kept-layer framebuffer has
  // none, and a picture drawn from it must match one drawn in full; a slow phone gains the fill.
  function openWebGL(target) {
    var options = { alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
                    preserveDrawingBuffer: false, powerPreference: 'high-performance',
                    failIfMajorPerformanceCaveat: true };
    try {
      // Asked on a spare canvas first: once the page's canvas has a WebGL context it cannot have a 2D one.
      var trial = document.createElement('canvas').getContext('webgl', options);
      if (!trial || softwareGL(trial)) return null;
      var lose = trial.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return target.getContext('webgl', options) || null;
    } catch (err) {
      return null;
    }
  }
  // Browsers that fall back to a CPU rasteriser do not all refuse failIfMajorPerformanceCaveat.
  function softwareGL(context) {
    var info = context.getExtension('WEBGL_debug_renderer_info');
    var name = String(context.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : context.RENDERER));
    return /swiftshader|llvmpipe|softpipe|software|basic render/i.test(name);
  }

  function drawWithWebGL(dg, gl, shared) {
    var kFloats = 8, kVertices = 6 * 2048;  // x, y, u, v, r, g, b, a (colour premultiplied)
    var data = new Float32Array(kVertices * kFloats), count = 0;
    var program, buffer, white, sizeUniform, bound = null, lost = false;
    var texts = new Map(), kKeepTextFrames = 120, draws = 0;

    function compile(type, source) {
      var sh = gl.createShader(type);
      gl.shaderSource(sh, source);
      gl.compileShader(sh);
      if (!gl.getShaderParameter(sh, gl.COMPILE_STATUS)) throw new Error('shader: ' + gl.getShaderInfoLog(sh));
      return sh;
    }
    function setUp() {
      program = gl.createProgram();
      gl.attachShader(program, compile(gl.VERTEX_SHADER,
        'attribute vec2 p; attribute vec2 uv; attribute vec4 c; uniform vec2 size; varying vec2 vUv; varying vec4 vC;\n' +
        'void main() { gl_Position = vec4(p.x / size.x * 2.0 - 1.0, 1.0 - p.y / size.y * 2.0, 0.0, 1.0); vUv = uv; vC = c; }'));
      gl.attachShader(program, compile(gl.FRAGMENT_SHADER,
        'precision mediump float; uniform sampler2D tex; varying vec2 vUv; varying vec4 vC;\n' +
        'void main() { gl_FragColor = texture2D(tex, vUv) * vC; }'));
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error('program: ' + gl.getProgramInfoLog(program));
      gl.useProgram(program);
      buffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      gl.bufferData(gl.ARRAY_BUFFER, data.byteLength, gl.DYNAMIC_DRAW);
      [['p', 2, 0], ['uv', 2, 2], ['c', 4, 4]].forEach(function (a) {
        var at = gl.getAttribLocation(program, a[0]);
        gl.enableVertexAttribArray(at);
        gl.vertexAttribPointer(at, a[1], gl.FLOAT, false, kFloats * 4, a[2] * 4);
      });
      sizeUniform = gl.getUniformLocation(program, 'size');
      gl.uniform1i(gl.getUniformLocation(program, 'tex'), 0);
      gl.enable(gl.BLEND);
      gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      white = texture(new ImageData(new Uint8ClampedArray([255, 255, 255, 255]), 1, 1));
      bound = null;
    }
    function texture(source) {
      flush();  // the batch so far was made for the texture bound now
      var tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      bound = tex;
      return tex;
    }

    function flush() {
      if (!count) return;
      gl.bufferSubData(gl.ARRAY_BUFFER, 0, data.subarray(0, count * kFloats));
      gl.drawArrays(gl.TRIANGLES, 0, count);
      count = 0;
      ++draws;
    }
    // Room for `n` more vertices drawn with `tex`.
    function use(tex, n) {
      if (wantedClip !== appliedClip) applyClip();
      if (tex !== bound) {
        flush();
        gl.bindTexture(gl.TEXTURE_2D, tex);
        bound = tex;
      }
      if (count + n > kVertices) flush();
    }
    var cr = 0, cg = 0, cb = 0, ca = 0;
    function colour(r, g, b, a) {
      ca = Math.min(1, Math.max(0, a));
      cr = Math.min(1, Math.max(0, r)) * ca;
      cg = Math.min(1, Math.max(0, g)) * ca;
      cb = Math.min(1, Math.max(0, b)) * ca;
    }
    function vertex(x, y, u, v) {
      var i = count++ * kFloats;
      data[i] = x; data[i + 1] = y; data[i + 2] = u; data[i + 3] = v;
      data[i + 4] = cr; data[i + 5] = cg; data[i + 6] = cb; data[i + 7] = ca;
    }
    // A quad from its top-left, top-right and bottom-left corners.
    // `uv`: where in the texture the picture is ([u0, v0, u1, v1]; all of it when left out).
    var whole = [0, 0, 1, 1];
    function quad(tex, x0, y0, x1, y1, x3, y3, uv) {
      use(tex, 6);
      uv = uv || whole;
      var x2 = x1 + x3 - x0, y2 = y1 + y3 - y0;
      vertex(x0, y0, uv[0], uv[1]); vertex(x1, y1, uv[2], uv[1]); vertex(x3, y3, uv[0], uv[3]);
      vertex(x1, y1, uv[2], uv[1]); vertex(x2, y2, uv[2], uv[3]); vertex(x3, y3, uv[0], uv[3]);
    }

    // Small rasters and text lines share a few big atlas textures, so a frame of many small
    // pictures is a handful of draws instead of one per picture. Places are handed out along
    // shelves and never given back: when the pages are full they are all emptied, and what was on
    // them is rastered again as it is drawn.
    var kAtlasSide = 2048, kAtlasItem = 256, kAtlasPages = 3, kGap = 2;
    var atlases = [], residents = [];
    function atlasPage() {
      flush();
      var tex = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, tex);
      bound = tex;
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, kAtlasSide, kAtlasSide, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      var page = { tex: tex, x: 0, y: 0, shelf: 0 };
      atlases.push(page);
      return page;
    }
    function emptyAtlases() {
      flush();
      residents.forEach(function (forget) { forget(); });
      residents = [];
      atlases.forEach(function (page) { gl.deleteTexture(page.tex); });
      atlases = [];
      bound = null;
    }
    // Puts `source` (w x h) into an atlas: { tex, uv }, or null when it is too big for one.
    function intoAtlas(source, w, h, forget) {
      if (w > kAtlasItem || h > kAtlasItem) return null;
      var page = atlases[atlases.length - 1];
      if (page && page.x + w > kAtlasSide) { page.y += page.shelf + kGap; page.x = 0; page.shelf = 0; }
      if (page && page.y + h > kAtlasSide) page = null;
      if (!page) {
        if (atlases.length >= kAtlasPages) emptyAtlases();
        page = atlasPage();
      }
      flush();
      gl.bindTexture(gl.TEXTURE_2D, page.tex);
      bound = page.tex;
      gl.texSubImage2D(gl.TEXTURE_2D, 0, page.x, page.y, gl.RGBA, gl.UNSIGNED_BYTE, source);
      // Half a texel in from each edge: the filter never reaches a neighbour.
      var uv = [(page.x + 0.5) / kAtlasSide, (page.y + 0.5) / kAtlasSide,
                (page.x + w - 0.5) / kAtlasSide, (page.y + h - 0.5) / kAtlasSide];
      page.x += w + kGap;
      page.shelf = Math.max(page.shelf, h);
      residents.push(forget);
      return { tex: page.tex, uv: uv };
    }

    dg.beginFrame = function (r, g, b) {
      dg.beginCoveredFrame();
      if (lost) return;
      gl.clearColor(r, g, b, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
    };
    dg.beginCoveredFrame = function () {
      shared.fitCanvas();
      shared.nextFrame();
      dg.layerUsed = false;
      if (lost) return;
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      gl.viewport(0, 0, dg.width, dg.height);
      gl.uniform2f(sizeUniform, dg.width, dg.height);
      gl.disable(gl.SCISSOR_TEST);
      wantedClip = appliedClip = '';
      if (shared.frameClock() % kKeepTextFrames === 0) sweepTexts();
    };

    // The kept layers: a texture of the frame's size drawn into through a framebuffer. GL's
    // rows run bottom up in it as on the canvas, so it is drawn back with v flipped.
    var layerTex = null, layerFbo = null, layerW = 0, layerH = 0;
    function dropLayer() {
      layerSources = [];
      if (layerTex && !lost) { gl.deleteFramebuffer(layerFbo); gl.deleteTexture(layerTex); }
      if (bound === layerTex) bound = null;
      layerTex = layerFbo = null;
    }
    dg.dropLayerCache = dropLayer;
    dg.beginLayerCache = function (r, g, b) {
      if (lost) return false;
      flush();
      if (!layerTex || layerW !== dg.width || layerH !== dg.height) {
        dropLayer();
        layerTex = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, layerTex);
        bound = layerTex;
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, dg.width, dg.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
        layerFbo = gl.createFramebuffer();
        gl.bindFramebuffer(gl.FRAMEBUFFER, layerFbo);
        gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, layerTex, 0);
        if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) {
          gl.bindFramebuffer(gl.FRAMEBUFFER, null);
          dropLayer();
          return false;
        }
        layerW = dg.width;
        layerH = dg.height;
      } else {
        gl.bindFramebuffer(gl.FRAMEBUFFER, layerFbo);
      }
      // The texture is drawn into now, so it must not stay bound for sampling.
      gl.bindTexture(gl.TEXTURE_2D, white);
      bound = white;
      gl.disable(gl.SCISSOR_TEST);
      wantedClip = appliedClip = '';
      gl.clearColor(r, g, b, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      layerIncomplete = false;
      capturing = true;
      layerSources = [];
      return true;
    };
    dg.endLayerCache = function () {
      capturing = false;
      if (lost) return false;
      flush();
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      gl.disable(gl.SCISSOR_TEST);
      wantedClip = appliedClip = '';
      return !layerIncomplete;
    };
    var flipped = [0, 1, 1, 0];
    dg.drawLayerCache = function () {
      if (lost || !layerTex || layerW !== dg.width || layerH !== dg.height) return false;
      colour(1, 1, 1, 1);
      quad(layerTex, 0, 0, dg.width, 0, 0, dg.height, flipped);
      touchLayerSources();
      dg.layerUsed = true;
      return true;
    };
    dg.endFrame = function () {
      if (!lost) flush();
      dg.drawCalls = draws;  // of the frame just drawn: what batching saves shows here
      draws = 0;
      shared.frameDone();
    };
    // The clip is applied when something is drawn under it: a list of pictures each drawn under the
    // same clip (a scrolled panel) stays one batch.
    var wantedClip = '', appliedClip = '', clipBox = [0, 0, 0, 0];
    dg.setClip = function (x, y, w, h) {
      var left = Math.floor(x), top = Math.floor(y), right = Math.ceil(x + w), bottom = Math.ceil(y + h);
      clipBox = [left, dg.height - bottom, Math.max(0, right - left), Math.max(0, bottom - top)];
      wantedClip = clipBox.join(',');
    };
    dg.clearClip = function () { wantedClip = ''; };
    function applyClip() {
      flush();
      if (wantedClip) {
        gl.enable(gl.SCISSOR_TEST);
        gl.scissor(clipBox[0], clipBox[1], clipBox[2], clipBox[3]);
      } else {
        gl.disable(gl.SCISSOR_TEST);
      }
      appliedClip = wantedClip;
    }
    dg.fillRect = function (x, y, w, h, r, g, b, a) {
      if (lost) return;
      colour(r, g, b, a);
      quad(white, x, y, x + w, y, x, y + h);
    };
    dg.fillTriangles = function (ptr, n, r, g, b, a) {
      if (lost) return;
      var p = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + n * 2);
      colour(r, g, b, a);
      for (var i = 0; i + 5 < p.length; i += 6) {
        use(white, 3);
        vertex(p[i], p[i + 1], 0, 0); vertex(p[i + 2], p[i + 3], 0, 0); vertex(p[i + 4], p[i + 5], 0, 0);
      }
    };
    // A stroke as one strip of quads with mitred joins (the miter held to twice the half width, as
    // the 2D path's miter limit does), so no part of it is covered twice.
    dg.polyline = function (ptr, n, width, r, g, b, a) {
      if (lost) return;
      var p = HEAPF32.subarray(ptr >> 2, (ptr >> 2) + n * 2);
      var pts = [];
      for (var i = 0; i + 1 < p.length; i += 2)
        if (!pts.length || p[i] !== pts[pts.length - 2] || p[i + 1] !== pts[pts.length - 1]) pts.push(p[i], p[i + 1]);
      var m = pts.length / 2;
      if (m < 2) return;
      var half = width / 2, left = [], right = [];
      for (var k = 0; k < m; ++k) {
        var ax = pts[2 * Math.max(0, k - 1)], ay = pts[2 * Math.max(0, k - 1) + 1];
        var bx = pts[2 * Math.min(m - 1, k + 1)], by = pts[2 * Math.min(m - 1, k + 1) + 1];
        var nx0 = 0, ny0 = 0, nx1 = 0, ny1 = 0;
        if (k > 0) { var d0 = Math.hypot(pts[2 * k] - ax, pts[2 * k + 1] - ay); nx0 = -(pts[2 * k + 1] - ay) / d0; ny0 = (pts[2 * k] - ax) / d0; }
        if (k < m - 1) { var d1 = Math.hypot(bx - pts[2 * k], by - pts[2 * k + 1]); nx1 = -(by - pts[2 * k + 1]) / d1; ny1 = (bx - pts[2 * k]) / d1; }
        if (k === 0) { nx0 = nx1; ny0 = ny1; }
        if (k === m - 1) { nx1 = nx0; ny1 = ny0; }
        var mx = nx0 + nx1, my = ny0 + ny1, ml = Math.hypot(mx, my);
        if (ml < 1e-6) { mx = nx0; my = ny0; ml = 1; }
        mx /= ml; my /= ml;
        var len = Math.min(2, 1 / Math.max(1e-6, mx * nx0 + my * ny0)) * half;
        left.push(pts[2 * k] + mx * len, pts[2 * k + 1] + my * len);
        right.push(pts[2 * k] - mx * len, pts[2 * k + 1] - my * len);
      }
      colour(r, g, b, a);
      for (var s = 0; s + 1 < m; ++s) {
        use(white, 6);
        var l0x = left[2 * s], l0y = left[2 * s + 1], l1x = left[2 * s + 2], l1y = left[2 * s + 3];
        var r0x = right[2 * s], r0y = right[2 * s + 1], r1x = right[2 * s + 2], r1y = right[2 * s + 3];
        vertex(l0x, l0y, 0, 0); vertex(l1x, l1y, 0, 0); vertex(r0x, r0y, 0, 0);
        vertex(l1x, l1y, 0, 0); vertex(r1x, r1y, 0, 0); vertex(r0x, r0y, 0, 0);
      }
    };

    // The raster's texture, made the first time it is drawn; the 2D raster is then let go.
    function rasterTexture(ras, entry) {
      if (!ras.tex) {
        var spot = intoAtlas(ras.src, ras.w, ras.h, function () {
          ras.tex = null;
          entry.rasters = entry.rasters.filter(function (r) { return r !== ras; });
        });
        ras.atlas = !!spot;
        ras.uv = spot ? spot.uv : null;
        ras.tex = spot ? spot.tex : texture(ras.src);
        if (ras.src instanceof HTMLCanvasElement) { ras.src.width = ras.src.height = 1; }
        ras.tints.clear();
      }
      return ras.tex;
    }
    dg.releaseRaster = function (ras) {
      if (ras.tex && !ras.atlas && !lost) gl.deleteTexture(ras.tex);
      ras.tex = null;
    };
    dg.drawSprite = function (id, x0, y0, x1, y1, x3, y3, pxW, pxH, r, g, b, a) {
      if (lost) return;
      var entry = shared.sprites.get(id);
      if (notReady(entry)) return;
      var ras = shared.raster(entry, pxW, pxH);
      ras.used = shared.frameClock();
      drawnFrom(ras);
      var tex = rasterTexture(ras, entry);
      colour(r, g, b, a);
      quad(tex, x0, y0, x1, y1, x3, y3, ras.uv);
    };

    // A line of text rastered once in white (tinted when drawn), kept while it is shown.
    function textLine(line, font, size) {
      var key = font + '\n' + line;
      var t = texts.get(key);
      if (!t) {
        var m = shared.lineMetrics(font), pad = Math.ceil(size * 0.25) + 1;
        var c = document.createElement('canvas'), k = c.getContext('2d');
        k.font = font;
        var width = k.measureText(line).width;
        c.width = Math.ceil(width) + 2 * pad;
        c.height = Math.ceil(m.line) + 2 * pad;
        k.font = font;
        k.textBaseline = 'alphabetic';
        k.fillStyle = '#fff';
        k.fillText(line, pad, pad + m.ascent);
        var spot = intoAtlas(c, c.width, c.height, function () { texts.delete(key); });
        t = { tex: spot ? spot.tex : texture(c), uv: spot ? spot.uv : null, atlas: !!spot, w: c.width, h: c.height,
              pad: pad, width: width, used: 0 };
        texts.set(key, t);
      }
      t.used = shared.frameClock();
      drawnFrom(t);
      return t;
    }
    function sweepTexts() {
      var now = shared.frameClock();
      texts.forEach(function (t, key) {
        if (now - t.used <= kKeepTextFrames) return;
        if (!t.atlas) gl.deleteTexture(t.tex);
        texts.delete(key);
      });
    }
    dg.drawText = function (text, size, bold, align, x, y, w, h, r, g, b, a) {
      if (lost) return;
      var font = shared.fontOf(size, bold);
      var m = shared.lineMetrics(font);
      var lines = text.split('\n');
      var top = y + h * 0.5 - m.line * lines.length * 0.5;
      colour(r, g, b, a);
      lines.forEach(function (line) {
        if (line.length) {
          var t = textLine(line, font, size);
          var lx = align === 0 ? x : align === 2 ? x + w - t.width : x + (w - t.width) * 0.5;
          // Whole pixels, so the glyphs keep the edges they were rastered with.
          var qx = Math.round(lx) - t.pad, qy = Math.round(top) - t.pad;
          quad(t.tex, qx, qy, qx + t.w, qy, qx, qy + t.h, t.uv);
        }
        top += m.line;
      });
    };

    dg.readPixels = function (out) {
      var w = dg.width, h = dg.height, row = w * 4;
      var pixels = new Uint8Array(w * h * 4);
      if (!lost) {
        flush();
        gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      }
      var target = typeof out === 'number' ? HEAPU8.subarray(out, out + w * h * 4) : out;
      for (var y = 0; y < h; ++y) target.set(pixels.subarray((h - 1 - y) * row, (h - y) * row), y * row);
    };

    // A lost context (the GPU reset, or the tab's memory reclaimed) draws nothing until it is back;
    // then every texture is made again from the art.
    gl.canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); lost = true; count = 0; });
    gl.canvas.addEventListener('webglcontextrestored', function () {
      shared.sprites.forEach(function (entry) { entry.rasters = []; });
      texts.clear();
      atlases = [];
      residents = [];
      layerTex = layerFbo = null;
      setUp();
      lost = false;
    });
    setUp();
  }

  // ---- full screen, landscape on phones
  dg.toggleFullscreen = function () {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
      return;
    }
    var root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
    }, function (err) { console.warn('full screen refused: ' + err); });
  };
  dg.isFullscreen = function () { return !!document.fullscreenElement; };
  var fullscreenButton = document.getElementById('fullscreen');
  if (fullscreenButton) fullscreenButton.addEventListener('click', function () { unlockAudio(); dg.toggleFullscreen(); });

  // ---- input: queued here, drained by the engine at the start of each frame
  // kinds: 0 down, 1 move, 2 up, 3 cancel, 4 hover, 5 button down, 6 button up, 7 back,
  // 8 to the background, 9 back to the foreground
  var queue = [];
  dg.input = queue;
  function where(e) {
    var box = canvas.getBoundingClientRect();
    return [(e.clientX - box.left) * canvas.width / (box.width || 1),
            (e.clientY - box.top) * canvas.height / (box.height || 1)];
  }
  function push(kind, id, e, mouse) {
    var p = e ? where(e) : [0, 0];
    queue.push(kind, id, p[0], p[1], mouse ? 1 : 0);
  }
  function isMouse(e) { return e.pointerType === 'mouse'; }
  canvas.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    unlockAudio();
    canvas.focus();
    if (isMouse(e) && e.button !== 0) { push(5, e.button === 2 ? 1 : 2, e, true); return; }
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already released */ }
    push(0, e.pointerId, e, isMouse(e));
  });
  canvas.addEventListener('pointermove', function (e) {
    e.preventDefault();
    if (isMouse(e) && !(e.buttons & 1)) push(4, 0, e, true);
    else push(1, e.pointerId, e, isMouse(e));
  });
  canvas.addEventListener('pointerup', function (e) {
    e.preventDefault();
    if (isMouse(e) && e.button !== 0) { push(6, e.button === 2 ? 1 : 2, e, true); return; }
    push(2, e.pointerId, e, isMouse(e));
  });
  canvas.addEventListener('pointercancel', function (e) { push(3, e.pointerId, e, isMouse(e)); });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  window.addEventListener('keydown', function (e) {
    unlockAudio();
    if (e.key === 'Escape' && !e.repeat) { e.preventDefault(); push(7, 0, null, false); }
  });
  // A hidden tab, or a phone held upright behind "rotate your phone", sends the game to the
  // background (a night pauses) and silences it.
  var upright = window.matchMedia ? window.matchMedia('(orientation: portrait) and (pointer: coarse)') : null;
  var covered = false;
  function coverChanged() {
    var now = document.hidden || !!(upright && upright.matches);
    if (now === covered) return;
    covered = now;
    push(now ? 8 : 9, 0, null, false);
    if (!audio || !audio.ctx) return;  // also on the first call, before the sound is set up
    if (now) audio.ctx.suspend().catch(function () {});
    else if (audio.unlocked) audio.ctx.resume().catch(function () {});
  }
  document.addEventListener('visibilitychange', coverChanged);
  if (upright) upright.addEventListener('change', coverChanged);
  coverChanged();

  // ---- sound: Web Audio, started by the first touch, click or key (browsers require one)
  var audio = { ctx: null, master: null, buffers: new Map(), channels: [], unlocked: false };
  dg.audio = audio;
  function unlockAudio() {
    audio.unlocked = true;
    if (audio.ctx && audio.ctx.state !== 'running' && !document.hidden) audio.ctx.resume().catch(function () {});
  }
  audio.open = function () {
    var Ctor = window.AudioContext || window.webkitAudioContext;
    if (!Ctor) return 0;
    try {
      audio.ctx = new Ctor();
    } catch (err) {
      console.warn('audio: ' + err);
      return 0;
    }
    audio.master = audio.ctx.createGain();
    audio.master.connect(audio.ctx.destination);
    audio.meter = audio.ctx.createAnalyser();
    audio.master.connect(audio.meter);
    return 1;
  };
  // The loudest sample of the mix just played (0..1): the page can tell sound from silence.
  audio.peak = function () {
    if (!audio.meter) return 0;
    var samples = new Float32Array(audio.meter.fftSize);
    audio.meter.getFloatTimeDomainData(samples);
    var peak = 0;
    for (var i = 0; i < samples.length; ++i) peak = Math.max(peak, Math.abs(samples[i]));
    return peak;
  };
  audio.close = function () {
    audio.stopAll();
    if (audio.ctx) audio.ctx.close().catch(function () {});
    audio.ctx = null;
  };
  audio.createBuffer = function (id, ptr, frames, rate) {
    var buf = audio.ctx.createBuffer(1, Math.max(1, frames), rate);
    buf.copyToChannel(HEAPF32.subarray(ptr >> 2, (ptr >> 2) + frames), 0);
    audio.buffers.set(id, buf);
  };
  audio.destroyBuffer = function (id) {
    audio.channels.forEach(function (c, i) { if (c && c.clip === id) audio.stop(i); });
    audio.buffers.delete(id);
  };
  function start(c, offset) {
    var src = audio.ctx.createBufferSource();
    src.buffer = audio.buffers.get(c.clip);
    src.loop = c.loop;
    src.playbackRate.value = c.rate;
    src.connect(c.gain);
    src.start(0, offset);
    c.src = src;
    c.startedAt = audio.ctx.currentTime;
    c.offset = offset;
  }
  audio.play = function (ch, clip, volume, rate, loop) {
    audio.stop(ch);
    if (!audio.ctx || !audio.buffers.has(clip)) return;
    var gain = audio.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(audio.master);
    var c = { clip: clip, gain: gain, rate: rate, loop: !!loop, src: null, startedAt: 0, offset: 0 };
    start(c, 0);
    audio.channels[ch] = c;
  };
  audio.stop = function (ch) {
    var c = audio.channels[ch];
    if (!c) return;
    if (c.src) { try { c.src.stop(); } catch (err) { /* never started */ } c.src.disconnect(); }
    c.gain.disconnect();
    audio.channels[ch] = null;
  };
  audio.pause = function (ch) {
    var c = audio.channels[ch];
    if (!c || !c.src) return;
    var duration = c.src.buffer.duration;
    var at = c.offset + (audio.ctx.currentTime - c.startedAt) * c.rate;
    c.offset = c.loop ? at % duration : Math.min(at, duration);
    try { c.src.stop(); } catch (err) { /* never started */ }
    c.src.disconnect();
    c.src = null;
  };
  audio.resume = function (ch) {
    var c = audio.channels[ch];
    if (c && !c.src) start(c, c.offset);
  };
  audio.setVolume = function (ch, v) {
    var c = audio.channels[ch];
    if (c) c.gain.gain.value = v;
  };
  audio.setMaster = function (v) { if (audio.master) audio.master.gain.value = v; };
  audio.stopAll = function () { audio.channels.forEach(function (c, i) { audio.stop(i); }); };

  // ---- a folder of the in-memory file system kept in local storage, one item per file, so
  // every write of a file is one atomic step and survives closing the tab
  var kFilePrefix = 'dreamguard:file:';
  // What an item set aside is called (as the desktop store names a broken file).
  var kSetAside = /\.broken-\d{8}-\d{6}(-\d+)?$/;
  function encode(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }
  function decode(text) {
    var raw = atob(text);
    var bytes = new Uint8Array(raw.length);
    for (var j = 0; j < raw.length; ++j) bytes[j] = raw.charCodeAt(j);
    return bytes;
  }
  function stamp() {
    var d = new Date();
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
  }
  function isQuota(err) {
    return !!err && (err.name === 'QuotaExceededError' || err.name === 'NS_ERROR_DOM_QUOTA_REACHED' || err.code === 22 || err.code === 1014);
  }
  // Files whose item could not be read nor set aside: left as found and never written over
  // (the value: whether a full storage is why).
  var untouchable = new Map();

  // An item that is no file's contents moves to "<name>.broken-<time>[-N]", its text unchanged,
  // so the game starts without that file and the rest of the folder restores as usual.
  function setAside(name, text, why) {
    var base = name + '.broken-' + stamp(), target = base;
    for (var n = 2; localStorage.getItem(kFilePrefix + target) !== null; ++n) target = base + '-' + n;
    try {
      // Removed first: the move then needs room for the longer name only.
      localStorage.removeItem(kFilePrefix + name);
      localStorage.setItem(kFilePrefix + target, text);
    } catch (err) {
      try { localStorage.setItem(kFilePrefix + name, text); } catch (again) { /* the same size fitted a moment ago */ }
      untouchable.set(name, isQuota(err));
      console.warn('save store: the browser\'s copy of "' + name + '" is unreadable (' + why + ') and cannot be set aside (' +
                   err + '); it stays as it is and this visit starts without it and does not save it');
      return;
    }
    console.warn('save store: the browser\'s copy of "' + name + '" is unreadable (' + why + '); kept it as "' + target +
                 '" and started without it');
  }

  dg.storage = {
    full: false,    // the last failed keep() found the storage full
    attempts: 0,    // keep() calls, to see that a failing one is not retried every frame
    // Writes every kept file into `dir`; the number restored, or -1 when storage is unavailable.
    restore: function (dir) {
      var keys = [];
      try {
        for (var i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
      } catch (err) {
        console.warn('save store: ' + err);
        return -1;
      }
      var n = 0;
      keys.forEach(function (key) {
        if (key === null || key.indexOf(kFilePrefix) !== 0) return;
        var name = key.substring(kFilePrefix.length);
        if (!name || name.indexOf('/') >= 0 || name === '.' || name === '..') return;
        var text = localStorage.getItem(key);
        if (text === null) return;
        var bytes;
        try {
          bytes = decode(text);
        } catch (err) {
          if (!kSetAside.test(name)) setAside(name, text, err.name || String(err));
          return;  // one already set aside stays where it is
        }
        FS.writeFile(dir + '/' + name, bytes);
        ++n;
      });
      return n;
    },
    // "" when stored, else why not.
    keep: function (dir, name) {
      ++dg.storage.attempts;
      if (untouchable.has(name)) {
        dg.storage.full = untouchable.get(name);
        return 'its earlier copy in the browser is unreadable and has no room to be set aside';
      }
      if (dg.halted || (tab.holding && !stillHolding())) return 'the game goes on in another tab';
      try {
        localStorage.setItem(kFilePrefix + name, encode(FS.readFile(dir + '/' + name)));
        return '';
      } catch (err) {
        dg.storage.full = isQuota(err);
        return dg.storage.full ? 'the browser\'s storage for this page is full' : String(err);
      }
    },
    forget: function (name) {
      if (untouchable.has(name) || dg.halted) return;
      try { localStorage.removeItem(kFilePrefix + name); } catch (err) { /* storage unavailable */ }
    },
  };

  // ---- notices: a line for the player over the game, closed with a touch
  var noticeBox = document.getElementById('notice');
  dg.showNotice = function (text) {
    if (!noticeBox) return;
    noticeBox.querySelector('p').textContent = text;
    noticeBox.style.display = 'flex';
  };
  dg.hideNotice = function () { if (noticeBox) noticeBox.style.display = 'none'; };
  if (noticeBox) noticeBox.querySelector('button').addEventListener('click', dg.hideNotice);

  return dg;
})();
