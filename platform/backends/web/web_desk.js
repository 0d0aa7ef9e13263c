// The web backend's JavaScript half (web_backend.cpp): the desk, its state and its event
// queue. The windows on it are web_windows.js, their places web_layout.js, the pointer
// web_pointer.js, what the program calls web_exports.js; the records' numbers come from
// web_records.js, which the build writes from web_records.h.
//
// The desk stands in for the screen. Windows lie on it at their screen places, given in
// screen pixels of `scale` to a layout pixel; the page shows it at `fit` CSS pixels to a
// layout pixel, as large as the browser's window allows, around every window's outer
// rectangle, hidden ones too, so that nothing moves when one comes up. Each window is
// drawn as a simple window manager draws one: a frame, a title bar with the icon, the
// caption and a close box, and the client area, a canvas as large as the program's
// surface. Events wait in a queue for the program; while it sleeps the first one is offered
// to it there, and wakes it unless taken.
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
      desk.offering = false;     // while the sleeping program handles an event offered to it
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
      if (desk.wake && !desk.holding && !desk.offering) desk.offerOrWake();
    },

    // The program sleeping, a lone event is offered to it there first (webBackendOffer):
    // it takes a pointer move without waking, which costs more than the move. It wakes
    // for anything else, and for what was queued while it handled the one it took.
    offerOrWake: function () {
      if (desk.queue.length === 1) {
        desk.offering = true;
        let kept = 0;
        try {
          kept = _webBackendOffer();
        } finally {
          desk.offering = false;
        }
        if (kept && !desk.queue.length) return;
      }
      if (desk.wake) desk.wake();
    },

    // The events held back until the page was ready, in their order.
    release: function () {
      desk.holding = false;
      delete desk.root.dataset.holding;
      if (desk.wake && desk.queue.length) desk.wake();
    },
  },
});
