// The web backend's JavaScript half (web_backend.cpp): the desk, the windows on it and
// the pointer.
//
// The desk stands in for the screen. Windows lie on it at their screen places, given in
// screen pixels of `scale` to a layout pixel; the page shows it at `fit` CSS pixels to a
// layout pixel, as large as the browser's window allows, around every window's outer
// rectangle, hidden ones too, so that nothing moves when one comes up. Each window is
// drawn as a simple window manager draws one: a frame, a title bar with the icon, the
// caption and a close box, and the client area, a canvas as large as the program's
// surface. Events wait in a queue for the program; while it sleeps the first one wakes it.
// Where the page gives Module.readyForEvents (a promise), none is taken before it
// resolves: the page loads the faces of the program's text meanwhile, and no window has
// text before it answers an event.
//
// What tests can read (layout pixels are the program's own):
//   #desk       data-fit (CSS pixels per layout pixel), data-scale (screen pixels per
//               layout pixel), data-origin-x/-y (the layout point at its top-left corner),
//               data-holding while events wait for Module.readyForEvents
//   .window     data-handle, data-caption, data-owner (a handle), data-client (the client
//               area in layout pixels: x,y,width,height); the hidden attribute while hidden
//     .titlebar > canvas.icon, .caption, button.close;  canvas.client
mergeInto(LibraryManager.library, {
  $desk: {
    // The frame around a client area and the title bar inside it, in layout pixels.
    FRAME: { left: 3, top: 24, right: 3, bottom: 3 },
    TITLE: { inset: 3, height: 20 },
    // Free space around the windows, in layout pixels.
    MARGIN: 8,
    // A cancelled press ends as a release here, far outside every window.
    FAR: -1000000,
    // Event records: [type, window, x, y, button, shift], as web_backend.cpp reads them;
    // buttons and shift flags as platform/mouse.h numbers them.
    DOWN: 1, MOVE: 2, UP: 3, CLOSE: 4, SCALE: 5,
    BUTTONS: { 0: 1, 2: 2, 1: 3 },             // DOM button -> Left, Right, Middle
    HELD: { 1: 8, 2: 16, 3: 32 },              // button -> its held flag
    MASK: { 1: 1, 2: 2, 3: 4 },                // button -> its bit in a DOM event's buttons
    DOUBLE: 64,
    DOUBLE_MS: 500, DOUBLE_DISTANCE: 4,        // a second press this soon and near is a double

    // [SECTION] The desk

    open: function () {
      desk.root = Module['desk'] || document.getElementById('desk');
      desk.windows = new Map();  // handle -> window
      desk.order = [];           // shown windows, bottom first
      desk.scale = 1;
      desk.askedScale = 0;       // the scale a queued ScaleChanged asks for
      desk.fit = 1;
      desk.origin = { x: 0, y: 0 };
      desk.queue = [];
      desk.wake = null;          // ends the program's sleep, while it sleeps
      desk.holding = 'readyForEvents' in Module;
      if (desk.holding) {
        desk.root.dataset.holding = '';
        Promise.resolve(Module['readyForEvents']).then(desk.release, function () {});
      }
      desk.pointer = null;       // the press being followed: { id, button }
      desk.lastPress = null;     // { time, x, y, button, double }, for double clicks
      desk.layoutPending = false;
      desk.listeners = [];
      const listen = function (target, type, handler) {
        target.addEventListener(type, handler);
        desk.listeners.push([target, type, handler]);
      };
      listen(desk.root, 'pointerdown', desk.onPointerDown);
      listen(desk.root, 'pointermove', desk.onPointerMove);
      listen(desk.root, 'pointerup', desk.onPointerUp);
      listen(desk.root, 'pointercancel', desk.onPointerCancel);
      listen(desk.root, 'lostpointercapture', desk.onPointerCancel);
      listen(desk.root, 'click', desk.onClick);
      // Neither a long press nor a right click opens a menu over a drag.
      listen(document, 'contextmenu', function (event) { event.preventDefault(); });
      listen(window, 'resize', desk.layout);
      desk.watchDensity();
    },

    close: function () {
      desk.listeners.forEach(function (listener) { listener[0].removeEventListener(listener[1], listener[2]); });
      desk.listeners = [];
      if (desk.density) desk.density.removeEventListener('change', desk.onDensity);
      desk.root.replaceChildren();
      if (Module['onEnd']) Module['onEnd']();
    },

    // Moving to a screen of another pixel density changes no size in CSS pixels.
    watchDensity: function () {
      desk.density = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
      desk.density.addEventListener('change', desk.onDensity);
    },
    onDensity: function () {
      desk.density.removeEventListener('change', desk.onDensity);
      desk.watchDensity();
      desk.layout();
    },

    // Until a window is first shown the program knows no frame around it, and places its
    // client area at the outer corner.
    frameOf: function (win) { return win.framed ? desk.FRAME : { left: 0, top: 0, right: 0, bottom: 0 }; },

    // A window's outer rectangle in layout pixels.
    outer: function (win) {
      const s = desk.scale, r = win.rect, f = desk.frameOf(win);
      return { x: r.x / s - f.left, y: r.y / s - f.top, width: r.width / s + f.left + f.right,
               height: r.height / s + f.top + f.bottom };
    },

    // The desk's place in layout pixels and the fit it is shown at; null with no window.
    measure: function () {
      let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
      for (const win of desk.windows.values()) {
        const o = desk.outer(win);
        left = Math.min(left, o.x);
        top = Math.min(top, o.y);
        right = Math.max(right, o.x + o.width);
        bottom = Math.max(bottom, o.y + o.height);
      }
      if (left === Infinity) return null;
      const m = desk.MARGIN, width = right - left + 2 * m, height = bottom - top + 2 * m;
      return { x: left - m, y: top - m, width: width, height: height,
               fit: Math.min(innerWidth / width, innerHeight / height) };
    },

    // The scale at which a screen pixel is about a device pixel at this fit.
    wantedScale: function (fit) { return Math.max(1, Math.round(devicePixelRatio * fit)); },

    scheduleLayout: function () {
      if (desk.layoutPending) return;
      desk.layoutPending = true;
      // Once the program has done what it is doing: a rescale moves every window.
      queueMicrotask(desk.layout);
    },

    layout: function () {
      desk.layoutPending = false;
      const m = desk.measure();
      if (!m) return;
      desk.fit = m.fit;
      desk.origin = { x: m.x, y: m.y };
      const style = desk.root.style, data = desk.root.dataset;
      style.width = m.width * m.fit + 'px';
      style.height = m.height * m.fit + 'px';
      style.setProperty('--u', m.fit + 'px');
      data.fit = m.fit;
      data.scale = desk.scale;
      data.originX = m.x;
      data.originY = m.y;
      for (const win of desk.windows.values()) desk.place(win);
      const wanted = desk.wantedScale(m.fit);
      if (wanted !== desk.scale && wanted !== desk.askedScale) {
        desk.askedScale = wanted;
        desk.push([desk.SCALE, -1, 0, 0, 0, 0]);
      }
    },

    place: function (win) {
      const s = desk.scale, fit = desk.fit, f = desk.frameOf(win), t = desk.TITLE, r = win.rect, o = desk.outer(win);
      const px = function (element, left, top, w, h) {
        element.style.left = left * fit + 'px';
        element.style.top = top * fit + 'px';
        element.style.width = w * fit + 'px';
        element.style.height = h * fit + 'px';
      };
      px(win.element, o.x - desk.origin.x, o.y - desk.origin.y, o.width, o.height);
      px(win.titlebar, t.inset, t.inset, o.width - 2 * t.inset, t.height);
      px(win.client, f.left, f.top, r.width / s, r.height / s);
      win.element.dataset.client = [r.x / s, r.y / s, r.width / s, r.height / s].join(',');
    },

    // [SECTION] Windows

    create: function (handle, caption, x, y, width, height) {
      const make = function (tag, className, parent) {
        const element = document.createElement(tag);
        element.className = className;
        if (parent) parent.append(element);
        return element;
      };
      const element = make('div', 'window');
      element.hidden = true;
      element.dataset.handle = handle;
      const titlebar = make('div', 'titlebar', element);
      const win = {
        handle: handle, element: element, titlebar: titlebar,
        icon: make('canvas', 'icon', titlebar),
        caption: make('span', 'caption', titlebar),
        client: make('canvas', 'client', element),
        rect: { x: x, y: y, width: width, height: height },
        context: null,  // made with the first present: a window may never be shown
        surface: null,  // the ImageData over the program's surface, kept between presents
        unshownIcon: null,
        owner: -1,
        framed: false,
      };
      const close = make('button', 'close', titlebar);
      close.type = 'button';
      close.setAttribute('aria-label', 'とじる');
      win.icon.width = win.icon.height = 0;
      win.client.width = width;
      win.client.height = height;
      desk.windows.set(handle, win);
      desk.setCaption(win, caption);
      desk.root.append(element);
      desk.scheduleLayout();
    },

    destroy: function (win) {
      win.element.remove();
      desk.windows.delete(win.handle);
      desk.order = desk.order.filter(function (other) { return other !== win; });
      desk.scheduleLayout();
    },

    setCaption: function (win, caption) {
      win.caption.textContent = caption;
      win.element.dataset.caption = caption;
    },

    setRect: function (win, x, y, width, height) {
      win.rect = { x: x, y: y, width: width, height: height };
      // Resizing a canvas clears it: only when the size is new, and the program repaints it all then.
      if (win.client.width !== width) win.client.width = width;
      if (win.client.height !== height) win.client.height = height;
      desk.scheduleLayout();
    },

    show: function (win) {
      if (win.unshownIcon) desk.drawIcon(win, win.unshownIcon);
      win.unshownIcon = null;
      win.element.hidden = false;
      win.framed = true;
      desk.raise(win);
      desk.scheduleLayout();
    },

    hide: function (win) {
      win.element.hidden = true;
      desk.order = desk.order.filter(function (other) { return other !== win; });
    },

    // As the application stacks its forms: on top, with the windows it owns above it.
    raise: function (win) {
      if (win.element.hidden) return;
      desk.order = desk.order.filter(function (other) { return other !== win; });
      desk.order.push(win);
      for (const other of desk.windows.values())
        if (other.owner === win.handle && other !== win) desk.raise(other);
      desk.order.forEach(function (shown, i) { shown.element.style.zIndex = i + 1; });
    },

    // A hidden window's icon waits, copied, until the window is shown.
    setIcon: function (win, image) {
      if (win.element.hidden) win.unshownIcon = new ImageData(image.data.slice(), image.width, image.height);
      else desk.drawIcon(win, image);
    },

    drawIcon: function (win, image) {
      win.icon.width = image.width;
      win.icon.height = image.height;
      win.icon.getContext('2d').putImageData(image, 0, 0);
    },

    // Pixels as RGBA bytes in the program's memory, row by row.
    pixels: function (rgba, width, height) {
      return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    },

    // [SECTION] Events

    push: function (record) {
      const last = desk.queue[desk.queue.length - 1];
      // Only the latest place of a moving pointer matters.
      if (last && last[0] === desk.MOVE && record[0] === desk.MOVE) desk.queue[desk.queue.length - 1] = record;
      else desk.queue.push(record);
      if (desk.wake && !desk.holding) desk.wake();
    },

    // The events held back until the page was ready, in their order.
    release: function () {
      desk.holding = false;
      delete desk.root.dataset.holding;
      if (desk.wake && desk.queue.length) desk.wake();
    },

    // The pointer on the desk, in screen pixels.
    pushPointer: function (type, event, button, flags) {
      const box = desk.root.getBoundingClientRect();
      const x = Math.floor(((event.clientX - box.left) / desk.fit + desk.origin.x) * desk.scale);
      const y = Math.floor(((event.clientY - box.top) / desk.fit + desk.origin.y) * desk.scale);
      desk.push([type, -1, x, y, button, desk.shiftOf(event) | flags]);
    },

    shiftOf: function (event) {
      let shift = (event.shiftKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.ctrlKey ? 4 : 0);
      for (const button in desk.MASK) if (event.buttons & desk.MASK[button]) shift |= desk.HELD[button];
      return shift;
    },

    // The window whose client area the element is, or null.
    windowOf: function (element) {
      if (!element.classList || !element.classList.contains('client')) return null;
      return desk.windows.get(Number(element.parentElement.dataset.handle)) || null;
    },

    // The second of two presses of one button close in time and place.
    isDouble: function (event, button) {
      const last = desk.lastPress;
      const double = !!last && !last.double && last.button === button && event.timeStamp - last.time < desk.DOUBLE_MS &&
                     Math.hypot(event.clientX - last.x, event.clientY - last.y) <= desk.DOUBLE_DISTANCE;
      desk.lastPress = { time: event.timeStamp, x: event.clientX, y: event.clientY, button: button, double: double };
      return double;
    },

    // A press on a client area is the program's; it captures the pointer, so that a drag
    // stays with it wherever it goes. While one is followed, any other pointer (a second
    // finger, a palm) is ignored entirely.
    onPointerDown: function (event) {
      if (desk.pointer) return;
      const win = desk.windowOf(event.target), button = desk.BUTTONS[event.button];
      if (!win || !button) return;
      event.preventDefault();
      event.target.setPointerCapture(event.pointerId);
      desk.pointer = { id: event.pointerId, button: button };
      desk.raise(win);
      desk.pushPointer(desk.DOWN, event, button, desk.isDouble(event, button) ? desk.DOUBLE : 0);
    },

    onPointerMove: function (event) {
      if (!desk.pointer) {
        // A mouse or pen hovering: only over a client area, not over a title bar that
        // lies on another window.
        if (desk.windowOf(event.target)) desk.pushPointer(desk.MOVE, event, 0, 0);
        return;
      }
      if (event.pointerId !== desk.pointer.id) return;
      const button = desk.BUTTONS[event.button];
      // Another button of the same mouse pressed or released during the drag.
      if (button) desk.pushPointer(event.buttons & desk.MASK[button] ? desk.DOWN : desk.UP, event, button, 0);
      else desk.pushPointer(desk.MOVE, event, 0, 0);
    },

    onPointerUp: function (event) {
      if (!desk.pointer || event.pointerId !== desk.pointer.id) return;
      desk.pointer = null;
      desk.pushPointer(desk.UP, event, desk.BUTTONS[event.button] || 1, 0);
    },

    // The browser took the pointer away (a gesture, a lost capture): the drag ends as a
    // release far outside every window, so the game sends a held tile home.
    onPointerCancel: function (event) {
      if (!desk.pointer || event.pointerId !== desk.pointer.id) return;
      const button = desk.pointer.button;
      desk.pointer = null;
      desk.push([desk.MOVE, -1, desk.FAR, desk.FAR, 0, desk.HELD[button]]);
      desk.push([desk.UP, -1, desk.FAR, desk.FAR, button, 0]);
    },

    onClick: function (event) {
      const close = event.target.closest && event.target.closest('.close');
      if (!close || desk.pointer) return;
      desk.push([desk.CLOSE, Number(close.closest('.window').dataset.handle), 0, 0, 0, 0]);
    },
  },

  // [SECTION] What web_backend.cpp calls

  webDeskOpen__deps: ['$desk'],
  webDeskOpen: function () { desk.open(); },
  webDeskClose__deps: ['$desk'],
  webDeskClose: function () { desk.close(); },

  webDeskScale__deps: ['$desk'],
  webDeskScale: function () {
    const m = desk.measure();
    return m ? desk.wantedScale(m.fit) : 1;
  },
  webDeskUseScale__deps: ['$desk'],
  webDeskUseScale: function (scale) {
    desk.scale = scale;
    desk.scheduleLayout();
  },

  webDeskSetTitle: function (utf8) { document.title = UTF8ToString(utf8); },

  webDeskCreateWindow__deps: ['$desk'],
  webDeskCreateWindow: function (handle, caption, x, y, width, height) {
    desk.create(handle, UTF8ToString(caption), x, y, width, height);
  },
  webDeskDestroyWindow__deps: ['$desk'],
  webDeskDestroyWindow: function (handle) { desk.destroy(desk.windows.get(handle)); },
  webDeskSetCaption__deps: ['$desk'],
  webDeskSetCaption: function (handle, utf8) { desk.setCaption(desk.windows.get(handle), UTF8ToString(utf8)); },
  webDeskSetClientRect__deps: ['$desk'],
  webDeskSetClientRect: function (handle, x, y, width, height) {
    desk.setRect(desk.windows.get(handle), x, y, width, height);
  },
  webDeskSetIcon__deps: ['$desk'],
  webDeskSetIcon: function (handle, rgba, width, height) {
    desk.setIcon(desk.windows.get(handle), desk.pixels(rgba, width, height));
  },
  webDeskSetOwner__deps: ['$desk'],
  webDeskSetOwner: function (handle, owner) {
    const win = desk.windows.get(handle);
    win.owner = owner;
    if (owner >= 0) win.element.dataset.owner = owner;
    else delete win.element.dataset.owner;
  },
  webDeskShow__deps: ['$desk'],
  webDeskShow: function (handle, frame) {
    desk.show(desk.windows.get(handle));
    const f = desk.FRAME, s = desk.scale;
    HEAP32.set([f.left * s, f.top * s, f.right * s, f.bottom * s], frame >> 2);
  },
  webDeskHide__deps: ['$desk'],
  webDeskHide: function (handle) { desk.hide(desk.windows.get(handle)); },
  webDeskRaise__deps: ['$desk'],
  webDeskRaise: function (handle) { desk.raise(desk.windows.get(handle)); },
  webDeskPresent__deps: ['$desk'],
  webDeskPresent: function (handle, rgba, surfaceWidth, surfaceHeight, x, y, width, height) {
    const win = desk.windows.get(handle);
    win.context = win.context || win.client.getContext('2d', { alpha: false, willReadFrequently: true });
    // One ImageData over the surface for as long as it stays put: each new one tells the
    // engine of its megabytes, and WebKit soon stops the page to collect garbage, for up
    // to 30 ms in the middle of the start-up.
    let image = win.surface;
    if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba ||
        image.width !== surfaceWidth || image.height !== surfaceHeight)
      image = win.surface = desk.pixels(rgba, surfaceWidth, surfaceHeight);
    win.context.putImageData(image, 0, 0, x, y, width, height);
  },

  webDeskTakeEvent__deps: ['$desk'],
  webDeskTakeEvent: function (record) {
    const taken = desk.holding ? null : desk.queue.shift();
    if (!taken) return 0;
    if (taken[0] === desk.SCALE) desk.askedScale = 0;
    HEAP32.set(taken, record >> 2);
    return 1;
  },

  // Suspends the program (Asyncify) until an event is queued or `timeout` ms have passed
  // (-1: no limit). A timer is the only thing left running while it sleeps.
  webDeskSleep__deps: ['$desk', '$Asyncify'],
  webDeskSleep: function (timeout) {
    return Asyncify.handleSleep(function (wakeUp) {
      if (desk.queue.length && !desk.holding) {
        wakeUp();
        return;
      }
      let timer = 0;
      desk.wake = function () {
        clearTimeout(timer);
        desk.wake = null;
        wakeUp();
      };
      if (timeout >= 0) timer = setTimeout(desk.wake, timeout);
    });
  },
});
