// The fonts' JavaScript half (font_web.cpp): text measured and drawn by the browser on an
// offscreen canvas, in the face the page ships for the family asked for, and handed back
// as coverage, one byte a pixel.
mergeInto(LibraryManager.library, {
  $webFont: {
    context: null,

    // The page names its face for each family the program draws with (Module.fontFaces),
    // and one for any other.
    face: function (family) {
      const faces = Module['fontFaces'] || {};
      return faces[family] || faces['fallback'] || family;
    },

    // The canvas's context set to the font. Resizing a canvas resets its context, so it
    // is sized first.
    use: function (family, pixelHeight, bold, width, height) {
      if (!webFont.context) {
        const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1)
                                                             : document.createElement('canvas');
        webFont.context = canvas.getContext('2d', { willReadFrequently: true });
      }
      const ctx = webFont.context;
      if (ctx.canvas.width < width) ctx.canvas.width = width;
      if (ctx.canvas.height < height) ctx.canvas.height = height;
      ctx.font = (bold ? 'bold ' : '') + pixelHeight + 'px "' + webFont.face(UTF8ToString(family)) + '"';
      // Drawn now, the text would keep a stand-in face: the page holds events until all are in.
      if (!document.fonts.check(ctx.font)) console.warn('text drawn before its face is in:', ctx.font);
      return ctx;
    },
  },

  webFontMeasure__deps: ['$webFont'],
  webFontMeasure: function (family, pixelHeight, bold, utf8, metrics) {
    const measured = webFont.use(family, pixelHeight, bold, 1, 1).measureText(UTF8ToString(utf8));
    // The face's own ascent and descent, where the browser tells them.
    const ascent = Math.ceil(measured.fontBoundingBoxAscent || pixelHeight * 0.88);
    const descent = Math.ceil(measured.fontBoundingBoxDescent || pixelHeight * 0.12);
    HEAP32[metrics >> 2] = Math.ceil(measured.width);
    HEAP32[(metrics >> 2) + 1] = ascent + descent;
    HEAP32[(metrics >> 2) + 2] = ascent;
  },

  webFontRender__deps: ['$webFont'],
  webFontRender: function (family, pixelHeight, bold, utf8, width, height, ascent, coverage) {
    const ctx = webFont.use(family, pixelHeight, bold, width, height);
    ctx.clearRect(0, 0, width, height);
    ctx.fillStyle = '#000';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(UTF8ToString(utf8), 0, ascent);
    const rgba = ctx.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) HEAPU8[coverage + i] = rgba[4 * i + 3];
  },
});
