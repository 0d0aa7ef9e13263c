// The web backend's JavaScript half (web_backend.cpp): the desk with its state and its
// event queue, its layout, the windows on it, the pointer and what the program calls;
// the records' numbers come from web_records.js, which the build writes from
// web_records.h.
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
  $desk__deps: ['$deskLayout', '$deskPointer', '$deskRecords'],
  $desk: {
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
      const pointer = deskPointer;
      listen(desk.root, 'pointerdown', pointer.onDown);
      listen(desk.root, 'pointermove', pointer.onMove);
      listen(desk.root, 'pointerup', pointer.onUp);
      listen(desk.root, 'pointercancel', pointer.onCancel);
      listen(desk.root, 'lostpointercapture', pointer.onCancel);
      listen(desk.root, 'click', pointer.onClick);
      // Neither a long press nor a right click opens a menu over a drag.
      listen(document, 'contextmenu', function (event) { event.preventDefault(); });
      listen(window, 'resize', deskLayout.layout);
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
      deskLayout.layout();
    },

    // Queues an event for the program. The one place a record is made: an object with
    // the fields of web_records.h's EventRecord, which deskRecords.write hands over.
    push: function (type, window, x, y, button, shift) {
      const record = { type: type, window: window, x: x, y: y, button: button, shift: shift };
      const queue = desk.queue, last = queue[queue.length - 1], move = deskRecords.MOUSE_MOVE;
      // Only the latest place of a moving pointer matters.
      if (last && last.type === move && type === move) queue[queue.length - 1] = record;
      else queue.push(record);
      if (desk.wake && !desk.holding) desk.wake();
    },

    // The events held back until the page was ready, in their order.
    release: function () {
      desk.holding = false;
      delete desk.root.dataset.holding;
      if (desk.wake && desk.queue.length) desk.wake();
    },
  },

  // Where the desk and its windows lie on the page (described above): the
  // fit that shows every window, the scale that makes a screen pixel about a device pixel,
  // and each window's frame, title bar and client area placed at that fit.
  $deskLayout__deps: ['$desk', '$deskRecords'],
  $deskLayout: {
    // The frame around a client area and the title bar inside it, in layout pixels.
    FRAME: { left: 3, top: 24, right: 3, bottom: 3 },
    TITLE: { inset: 3, height: 20 },
    // Free space around the windows, in layout pixels.
    MARGIN: 8,

    // Until a window is first shown the program knows no frame around it, and places its
    // client area at the outer corner.
    frameOf: function (win) { return win.framed ? deskLayout.FRAME : { left: 0, top: 0, right: 0, bottom: 0 }; },

    // A window's outer rectangle in layout pixels.
    outer: function (win) {
      const s = desk.scale, r = win.rect, f = deskLayout.frameOf(win);
      return { x: r.x / s - f.left, y: r.y / s - f.top, width: r.width / s + f.left + f.right,
               height: r.height / s + f.top + f.bottom };
    },

    // The desk's place in layout pixels and the fit it is shown at; null with no window.
    measure: function () {
      let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
      for (const win of desk.windows.values()) {
        const o = deskLayout.outer(win);
        left = Math.min(left, o.x);
        top = Math.min(top, o.y);
        right = Math.max(right, o.x + o.width);
        bottom = Math.max(bottom, o.y + o.height);
      }
      if (left === Infinity) return null;
      const m = deskLayout.MARGIN, width = right - left + 2 * m, height = bottom - top + 2 * m;
      return { x: left - m, y: top - m, width: width, height: height,
               fit: Math.min(innerWidth / width, innerHeight / height) };
    },

    // The scale at which a screen pixel is about a device pixel at this fit.
    wantedScale: function (fit) { return Math.max(1, Math.round(devicePixelRatio * fit)); },

    schedule: function () {
      if (desk.layoutPending) return;
      desk.layoutPending = true;
      // Once the program has done what it is doing: a rescale moves every window.
      queueMicrotask(deskLayout.layout);
    },

    layout: function () {
      desk.layoutPending = false;
      const m = deskLayout.measure();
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
      for (const win of desk.windows.values()) deskLayout.place(win);
      const wanted = deskLayout.wantedScale(m.fit);
      if (wanted !== desk.scale && wanted !== desk.askedScale) {
        desk.askedScale = wanted;
        desk.push(deskRecords.SCALE_CHANGED, -1, 0, 0, deskRecords.NO_BUTTON, 0);
      }
    },

    place: function (win) {
      const s = desk.scale, fit = desk.fit, f = deskLayout.frameOf(win), t = deskLayout.TITLE, r = win.rect;
      const o = deskLayout.outer(win);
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
  },

  // The windows on the desk (described above): made, shown,
  // hidden and stacked as the program asks, with their captions, icons and pixels.
  $deskWindows__deps: ['$desk', '$deskLayout'],
  $deskWindows: {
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
      deskWindows.setCaption(win, caption);
      desk.root.append(element);
      deskLayout.schedule();
    },

    destroy: function (win) {
      win.element.remove();
      desk.windows.delete(win.handle);
      desk.order = desk.order.filter(function (other) { return other !== win; });
      deskLayout.schedule();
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
      deskLayout.schedule();
    },

    setOwner: function (win, owner) {
      win.owner = owner;
      if (owner >= 0) win.element.dataset.owner = owner;
      else delete win.element.dataset.owner;
    },

    show: function (win) {
      if (win.unshownIcon) deskWindows.drawIcon(win, win.unshownIcon);
      win.unshownIcon = null;
      win.element.hidden = false;
      win.framed = true;
      deskWindows.raise(win);
      deskLayout.schedule();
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
        if (other.owner === win.handle && other !== win) deskWindows.raise(other);
      desk.order.forEach(function (shown, i) { shown.element.style.zIndex = i + 1; });
    },

    // A hidden window's icon waits, copied, until the window is shown.
    setIcon: function (win, image) {
      if (win.element.hidden) win.unshownIcon = new ImageData(image.data.slice(), image.width, image.height);
      else deskWindows.drawIcon(win, image);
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

    present: function (win, rgba, surfaceWidth, surfaceHeight, x, y, width, height) {
      win.context = win.context || win.client.getContext('2d', { alpha: false, willReadFrequently: true });
      // One ImageData over the surface for as long as it stays put: each new one tells the
      // engine of its megabytes, and WebKit soon stops the page to collect garbage, for up
      // to 30 ms in the middle of the start-up.
      let image = win.surface;
      if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== rgba ||
          image.width !== surfaceWidth || image.height !== surfaceHeight)
        image = win.surface = deskWindows.pixels(rgba, surfaceWidth, surfaceHeight);
      win.context.putImageData(image, 0, 0, x, y, width, height);
    },
  },

  // The page's pointer events as the program's mouse events, in screen pixels of the desk.
  // A press on a client area is the program's; it captures the pointer, so that a drag
  // stays with it wherever it goes. While one is followed, any other pointer (a second
  // finger, a palm) is ignored entirely.
  $deskPointer__deps: ['$desk', '$deskWindows', '$deskRecords'],
  $deskPointer: {
    // A cancelled press ends as a release here, far outside every window.
    FAR: -1000000,
    DOUBLE_MS: 500, DOUBLE_DISTANCE: 4,  // a second press this soon and near is a double

    // The program's button for a DOM event's `button` (0 main, 1 middle, 2 secondary).
    buttonOf: function (domButton) {
      const r = deskRecords;
      return domButton === 0 ? r.LEFT : domButton === 2 ? r.RIGHT : domButton === 1 ? r.MIDDLE : r.NO_BUTTON;
    },

    // The program's button's bit in a DOM event's `buttons`.
    bitOf: function (button) {
      const r = deskRecords;
      return button === r.LEFT ? 1 : button === r.RIGHT ? 2 : button === r.MIDDLE ? 4 : 0;
    },

    heldIn: function (buttons, button) { return buttons & deskPointer.bitOf(button) ? deskRecords.HELD[button] : 0; },

    shiftOf: function (event) {
      const r = deskRecords, held = deskPointer.heldIn, buttons = event.buttons;
      return (event.shiftKey ? r.SHIFT : 0) | (event.altKey ? r.ALT : 0) | (event.ctrlKey ? r.CTRL : 0) |
             held(buttons, r.LEFT) | held(buttons, r.RIGHT) | held(buttons, r.MIDDLE);
    },

    // The pointer on the desk, in screen pixels.
    push: function (type, event, button, flags) {
      const box = desk.root.getBoundingClientRect();
      const x = Math.floor(((event.clientX - box.left) / desk.fit + desk.origin.x) * desk.scale);
      const y = Math.floor(((event.clientY - box.top) / desk.fit + desk.origin.y) * desk.scale);
      desk.push(type, -1, x, y, button, deskPointer.shiftOf(event) | flags);
    },

    // The window whose client area the element is, or null.
    windowOf: function (element) {
      if (!element.classList || !element.classList.contains('client')) return null;
      return desk.windows.get(Number(element.parentElement.dataset.handle)) || null;
    },

    // The second of two presses of one button close in time and place.
    isDouble: function (event, button) {
      const last = desk.lastPress, p = deskPointer;
      const double = !!last && !last.double && last.button === button && event.timeStamp - last.time < p.DOUBLE_MS &&
                     Math.hypot(event.clientX - last.x, event.clientY - last.y) <= p.DOUBLE_DISTANCE;
      desk.lastPress = { time: event.timeStamp, x: event.clientX, y: event.clientY, button: button, double: double };
      return double;
    },

    onDown: function (event) {
      if (desk.pointer) return;
      const r = deskRecords, win = deskPointer.windowOf(event.target), button = deskPointer.buttonOf(event.button);
      if (!win || button === r.NO_BUTTON) return;
      event.preventDefault();
      event.target.setPointerCapture(event.pointerId);
      desk.pointer = { id: event.pointerId, button: button };
      deskWindows.raise(win);
      deskPointer.push(r.MOUSE_DOWN, event, button, deskPointer.isDouble(event, button) ? r.DOUBLE : 0);
    },

    onMove: function (event) {
      const r = deskRecords;
      if (!desk.pointer) {
        // A mouse or pen hovering: only over a client area, not over a title bar that
        // lies on another window.
        if (deskPointer.windowOf(event.target)) deskPointer.push(r.MOUSE_MOVE, event, r.NO_BUTTON, 0);
        return;
      }
      if (event.pointerId !== desk.pointer.id) return;
      const button = deskPointer.buttonOf(event.button);
      // Another button of the same mouse pressed or released during the drag.
      if (button !== r.NO_BUTTON)
        deskPointer.push(event.buttons & deskPointer.bitOf(button) ? r.MOUSE_DOWN : r.MOUSE_UP, event, button, 0);
      else deskPointer.push(r.MOUSE_MOVE, event, r.NO_BUTTON, 0);
    },

    onUp: function (event) {
      if (!desk.pointer || event.pointerId !== desk.pointer.id) return;
      desk.pointer = null;
      const r = deskRecords, button = deskPointer.buttonOf(event.button);
      deskPointer.push(r.MOUSE_UP, event, button !== r.NO_BUTTON ? button : r.LEFT, 0);
    },

    // The browser took the pointer away (a gesture, a lost capture): the drag ends as a
    // release far outside every window, so the game sends a held tile home.
    onCancel: function (event) {
      if (!desk.pointer || event.pointerId !== desk.pointer.id) return;
      const r = deskRecords, far = deskPointer.FAR, button = desk.pointer.button;
      desk.pointer = null;
      desk.push(r.MOUSE_MOVE, -1, far, far, r.NO_BUTTON, r.HELD[button]);
      desk.push(r.MOUSE_UP, -1, far, far, button, 0);
    },

    onClick: function (event) {
      const close = event.target.closest && event.target.closest('.close');
      if (!close || desk.pointer) return;
      desk.push(deskRecords.CLOSE_BOX, Number(close.closest('.window').dataset.handle), 0, 0, deskRecords.NO_BUTTON, 0);
    },
  },

  // What web_backend.cpp calls, each to its part of the desk: windows by handle, strings
  // as UTF-8 and pixels as RGBA bytes in the program's memory.
  webDeskOpen__deps: ['$desk'],
  webDeskOpen: function () { desk.open(); },
  webDeskClose__deps: ['$desk'],
  webDeskClose: function () { desk.close(); },

  webDeskScale__deps: ['$deskLayout'],
  webDeskScale: function () {
    const m = deskLayout.measure();
    return m ? deskLayout.wantedScale(m.fit) : 1;
  },
  webDeskUseScale__deps: ['$desk', '$deskLayout'],
  webDeskUseScale: function (scale) {
    desk.scale = scale;
    deskLayout.schedule();
  },

  webDeskSetTitle: function (utf8) { document.title = UTF8ToString(utf8); },

  webDeskCreateWindow__deps: ['$deskWindows'],
  webDeskCreateWindow: function (handle, caption, x, y, width, height) {
    deskWindows.create(handle, UTF8ToString(caption), x, y, width, height);
  },
  webDeskDestroyWindow__deps: ['$desk', '$deskWindows'],
  webDeskDestroyWindow: function (handle) { deskWindows.destroy(desk.windows.get(handle)); },
  webDeskSetCaption__deps: ['$desk', '$deskWindows'],
  webDeskSetCaption: function (handle, utf8) { deskWindows.setCaption(desk.windows.get(handle), UTF8ToString(utf8)); },
  webDeskSetClientRect__deps: ['$desk', '$deskWindows'],
  webDeskSetClientRect: function (handle, x, y, width, height) {
    deskWindows.setRect(desk.windows.get(handle), x, y, width, height);
  },
  webDeskSetIcon__deps: ['$desk', '$deskWindows'],
  webDeskSetIcon: function (handle, rgba, width, height) {
    deskWindows.setIcon(desk.windows.get(handle), deskWindows.pixels(rgba, width, height));
  },
  webDeskSetOwner__deps: ['$desk', '$deskWindows'],
  webDeskSetOwner: function (handle, owner) { deskWindows.setOwner(desk.windows.get(handle), owner); },
  webDeskShow__deps: ['$desk', '$deskWindows', '$deskLayout'],
  webDeskShow: function (handle, frame) {
    deskWindows.show(desk.windows.get(handle));
    const f = deskLayout.FRAME, s = desk.scale;
    HEAP32.set([f.left * s, f.top * s, f.right * s, f.bottom * s], frame >> 2);
  },
  webDeskHide__deps: ['$desk', '$deskWindows'],
  webDeskHide: function (handle) { deskWindows.hide(desk.windows.get(handle)); },
  webDeskRaise__deps: ['$desk', '$deskWindows'],
  webDeskRaise: function (handle) { deskWindows.raise(desk.windows.get(handle)); },
  webDeskPresent__deps: ['$desk', '$deskWindows'],
  webDeskPresent: function (handle, rgba, surfaceWidth, surfaceHeight, x, y, width, height) {
    deskWindows.present(desk.windows.get(handle), rgba, surfaceWidth, surfaceHeight, x, y, width, height);
  },

  // Fills the EventRecord at `record` with the oldest event and returns 1, or returns 0
  // with none to take.
  webDeskTakeEvent__deps: ['$desk', '$deskRecords'],
  webDeskTakeEvent: function (record) {
    const taken = desk.holding ? null : desk.queue.shift();
    if (!taken) return 0;
    if (taken.type === deskRecords.SCALE_CHANGED) desk.askedScale = 0;
    deskRecords.write(taken, record);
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
