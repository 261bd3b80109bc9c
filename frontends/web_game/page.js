// The page around the game: paints each new frame into the canvas and
// prints its digits over it with canvas text in the DejaVu faces, passes
// the pointer to the game, and keeps the game's clock in real time.
(function () {
  'use strict';

  var WIDTH = 848, HEIGHT = 600;
  var LABEL_FONT = 0, BALL_FONT = 2002, CARD_FONT = 2004;
  // The faces the game's digit fonts are made from, and their horizontal
  // squeeze; labels use the plain bold face.
  var FACES = {};
  FACES[BALL_FONT] = { family: '"DejaVu Sans"', xScale: 1.0 };
  FACES[CARD_FONT] = { family: '"DejaVu Sans Condensed"', xScale: 0.78 };
  FACES[LABEL_FONT] = { family: '"DejaVu Sans"', xScale: 1.0 };

  var canvas, ctx, image, zoom = 0, firstFrame = true;

  function log(text) { console.log('tk ' + text); }

  function colour(rrggbb) { return '#' + (rrggbb | 0x1000000).toString(16).slice(1); }

  function seedFromAddress() {
    var m = /[?&]seed=(\d+)/.exec(window.location.search);
    return m ? Number(m[1]) % 4294967296 : (Date.now() ^ (performance.now() * 1000)) >>> 0;
  }

  function glyph(ch) { return ch === 42 ? '\u2605' : String.fromCharCode(ch); }

  // A digit of a label: its box's top-left corner and height (64ths of a
  // pixel); the glyph is scaled to the box's height and centred in it.
  function printLabel(ch, height64, x64, y64, ink) {
    var h = height64 / 64, face = FACES[LABEL_FONT];
    ctx.font = 'bold 100px ' + face.family;
    var cap = ctx.measureText('8').actualBoundingBoxAscent / 100;
    ctx.font = 'bold ' + (h / cap).toFixed(3) + 'px ' + face.family;
    var m = ctx.measureText(ch);
    var centre = x64 / 64 + h * 5 / 14;
    ctx.fillStyle = colour(ink);
    ctx.fillText(ch, centre - (m.actualBoundingBoxRight - m.actualBoundingBoxLeft) / 2, y64 / 64 + h);
  }

  // A digit of the game's fonts at its pixel size and pen position.
  function printDigit(font, ch, size64, x64, y64, ink) {
    var face = FACES[font];
    if (!face) return;
    ctx.save();
    ctx.font = 'bold ' + (size64 / 64) + 'px ' + face.family;
    ctx.fillStyle = colour(ink);
    ctx.setTransform(face.xScale, 0, 0, 1, x64 / 64, y64 / 64);
    ctx.fillText(glyph(ch), 0, 0);
    ctx.restore();
  }

  function paint() {
    var at = _tk_pixels();
    image.data.set(HEAPU8.subarray(at, at + WIDTH * HEIGHT * 4));
    ctx.putImageData(image, 0, 0);
    var n = _tk_digit_count(), d = _tk_digits() >> 2;
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    for (var i = 0; i < n; ++i) {
      var f = HEAP32[d + 6 * i], ch = HEAP32[d + 6 * i + 1], size = HEAP32[d + 6 * i + 2];
      var x = HEAP32[d + 6 * i + 3], y = HEAP32[d + 6 * i + 4], ink = HEAP32[d + 6 * i + 5];
      if (f === LABEL_FONT) printLabel(String.fromCharCode(ch), size, x, y, ink);
      else printDigit(f, ch, size, x, y, ink);
    }
  }

  function tick() {
    _tk_catch_up(performance.now());
    var z = Math.round(window.devicePixelRatio * 100);
    if (z !== zoom) {
      zoom = z;
      _tk_set_zoom(z);
      log('zoom t=' + Date.now() + ' percent=' + z);
    }
    if (_tk_frame(Date.now())) {
      paint();
      if (firstFrame) {
        firstFrame = false;
        log('shown t=' + Date.now() + ' load=' + Math.round(performance.now()));
      }
    }
    window.requestAnimationFrame(tick);
  }

  function pointer(kind, e) {
    var r = canvas.getBoundingClientRect();
    var x = Math.floor(e.clientX - r.left), y = Math.floor(e.clientY - r.top);
    _tk_pointer(kind, x, y, performance.now(), Date.now());
  }

  // Which faces the browser found: the width of an 8 at 100 px in each.
  function logFonts() {
    var widths = [BALL_FONT, CARD_FONT].map(function (font) {
      ctx.font = 'bold 100px ' + FACES[font].family;
      return font + '=' + ctx.measureText('8').width.toFixed(1);
    });
    log('fonts ' + widths.join(' '));
  }

  function start() {
    canvas = document.getElementById('game');
    ctx = canvas.getContext('2d');
    image = ctx.createImageData(WIDTH, HEIGHT);
    canvas.addEventListener('mousemove', function (e) { pointer(0, e); });
    canvas.addEventListener('mouseleave', function (e) { pointer(1, e); });
    canvas.addEventListener('mousedown', function (e) { if (e.button === 0) pointer(2, e); });
    canvas.addEventListener('mouseup', function (e) { if (e.button === 0) pointer(3, e); });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    logFonts();
    _tk_start(seedFromAddress(), performance.now(), Date.now());
    tick();
  }

  if (runtimeInitialized) start();
  else Module['onRuntimeInitialized'] = start;
})();
