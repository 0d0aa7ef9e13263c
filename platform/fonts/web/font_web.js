// The fonts' JavaScript half (font_web.cpp): text measured and drawn by the browser on an
// offscreen canvas, in a face the page ships, and handed back as coverage, one byte a
// pixel.
mergeInto(LibraryManager.library, {
  $webFont: {
    context: null,

    // The page's faces' own ascent and descent, in ems, for a browser too old to tell a
    // font's (TextMetrics.fontBoundingBoxAscent): the IPA faces' 1802 and 246 units of
    // 2048, Motoya's 901 and 123 of 1024. So the line is as high, and the baseline where,
    // the faces put them in any browser.
    ascentEms: 0.88,
    descentEms: 0.12,

    // The canvas's context set to the face. Resizing a canvas resets its context, so it
    // is sized first.
    use: function (face, pixelHeight, bold, width, height) {
      if (!webFont.context) {
        const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1)
                                                             : document.createElement('canvas');
        webFont.context = canvas.getContext('2d', { willReadFrequently: true });
      }
      const ctx = webFont.context;
      if (ctx.canvas.width < width) ctx.canvas.width = width;
      if (ctx.canvas.height < height) ctx.canvas.height = height;
      ctx.font = (bold ? 'bold ' : '') + pixelHeight + 'px "' + UTF8ToString(face) + '"';
      // Drawn now, the text would keep a stand-in face: the page holds events until all are in.
      if (!document.fonts.check(ctx.font)) console.warn('text drawn before its face is in:', ctx.font);
      return ctx;
    },
  },

  // The page names its face for each family the program draws with (Module.fontFaces),
  // and one, `fallback`, for any text: the family's own face, or with `covering` the one
  // for any text where the family has none. Written into `face` (`size` bytes); 0 where
  // the page has no such face.
  webFontFace: function (family, covering, face, size) {
    const faces = Module['fontFaces'] || {};
    const name = UTF8ToString(family);
    const own = name !== 'fallback' && Object.prototype.hasOwnProperty.call(faces, name) ? faces[name] : null;
    const chosen = own || (covering ? faces['fallback'] : null);
    if (!chosen) return 0;
    stringToUTF8(chosen, face, size);
    return 1;
  },

  webFontMeasure__deps: ['$webFont'],
  webFontMeasure: function (face, pixelHeight, bold, utf8, metrics) {
    const measured = webFont.use(face, pixelHeight, bold, 1, 1).measureText(UTF8ToString(utf8));
    const ascent = Math.ceil(measured.fontBoundingBoxAscent || pixelHeight * webFont.ascentEms);
    const descent = Math.ceil(measured.fontBoundingBoxDescent || pixelHeight * webFont.descentEms);
    HEAP32[metrics >> 2] = Math.ceil(measured.width);
    HEAP32[(metrics >> 2) + 1] = ascent + descent;
    HEAP32[(metrics >> 2) + 2] = ascent;
  },

  webFontRender__deps: ['$webFont'],
  webFontRender: function (face, pixelHeight, bold, utf8, width, height, ascent, coverage) {
    const ctx = webFont.use(face, pixelHeight, bold, width, height);
    ctx.clearRect(0, 0, width, height);
    ctx.fillStyle = '#000';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(UTF8ToString(utf8), 0, ascent);
    const rgba = ctx.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) HEAPU8[coverage + i] = rgba[4 * i + 3];
  },
});
