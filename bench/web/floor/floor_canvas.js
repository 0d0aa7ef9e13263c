// The floor's canvases (floor_main.cpp calls these): placed where the game's page shows
// its board window, at the scale the page picks (the desk's fit, as web_layout.js works
// it out), and given the program's pixels as the page's windows are; the caption drawn
// in the page's face once it is in; the pointer handed to the program.
mergeInto(LibraryManager.library, {
  $floorCanvas: {
    IDS: ['floor', 'frame'],
    fit: 1,
    scale: 1,
    corner: { x: 0, y: 0 },  // the desk's, in CSS pixels
    contexts: [],
    images: [],  // the ImageData over each canvas's last surface, kept while it stays put
    element: function (canvas) { return document.getElementById(floorCanvas.IDS[canvas]); },
    context: function (canvas) {
      return floorCanvas.contexts[canvas] = floorCanvas.contexts[canvas] ||
        floorCanvas.element(canvas).getContext('2d', { alpha: false, willReadFrequently: true });
    },
  },

  floorScale__deps: ['$floorCanvas'],
  floorScale: function (deskWidth, deskHeight) {
    const c = floorCanvas;
    c.fit = Math.min(innerWidth / deskWidth, innerHeight / deskHeight);
    c.corner = { x: (innerWidth - deskWidth * c.fit) / 2, y: (innerHeight - deskHeight * c.fit) / 2 };
    c.scale = Math.max(1, Math.round(devicePixelRatio * c.fit));
    return c.scale;
  },

  // A rectangle of layout pixels on the desk: the canvas's pixels at the scale, its place at the fit.
  floorPlace__deps: ['$floorCanvas'],
  floorPlace: function (canvas, x, y, width, height) {
    const c = floorCanvas, element = c.element(canvas), style = element.style;
    element.width = width * c.scale;
    element.height = height * c.scale;
    style.left = c.corner.x + x * c.fit + 'px';
    style.top = c.corner.y + y * c.fit + 'px';
    style.width = width * c.fit + 'px';
    style.height = height * c.fit + 'px';
  },

  floorPresent__deps: ['$floorCanvas'],
  floorPresent: function (canvas, rgba, surfaceWidth, surfaceHeight, atX, atY, x, y, width, height) {
    const c = floorCanvas;
    let image = c.images[canvas];
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba ||
        image.width !== surfaceWidth || image.height !== surfaceHeight) {
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, surfaceWidth * surfaceHeight * 4);
      image = c.images[canvas] = new ImageData(bytes, surfaceWidth, surfaceHeight);
    }
    c.context(canvas).putImageData(image, atX, atY, x, y, width, height);
  },

  // Canvas text never waits for a web font: drawn once the page's script has the face in.
  floorCaption__deps: ['$floorCanvas'],
  floorCaption: function (text, x, middle, pixels) {
    const caption = UTF8ToString(text), font = 'bold ' + pixels + 'px "Piyopoko PGothic"';
    Promise.resolve(Module['captionFace']).then(function () {
      const g = floorCanvas.context(1), frame = floorCanvas.element(1);
      g.fillStyle = '#ffffff';
      g.font = font;
      g.textBaseline = 'middle';
      g.fillText(caption, x, middle);
      frame.dataset.caption = 'drawn';
    });
  },

  // A press on a tile captures the pointer; its moves and its end go to the program.
  floorListen__deps: ['$floorCanvas'],
  floorListen: function () {
    const board = floorCanvas.element(0);
    let held = null;  // the pointer holding a tile
    const at = function (event, call) {
      const box = board.getBoundingClientRect(), width = board.width / floorCanvas.scale;
      const height = board.height / floorCanvas.scale;
      return call(Math.floor(((event.clientX - box.left) * width) / box.width),
                  Math.floor(((event.clientY - box.top) * height) / box.height));
    };
    board.addEventListener('pointerdown', function (event) {
      if (held !== null || !at(event, _floorPress)) return;
      event.preventDefault();
      board.setPointerCapture(event.pointerId);
      held = event.pointerId;
    });
    board.addEventListener('pointermove', function (event) {
      if (event.pointerId === held) at(event, _floorMove);
    });
    const letGo = function (event) {
      if (event.pointerId !== held) return;
      held = null;
      _floorRelease();
    };
    board.addEventListener('pointerup', letGo);
    board.addEventListener('lostpointercapture', letGo);
  },
});
