// Where the desk and its windows lie on the page (web_desk.js describes the desk): the
// fit that shows every window, the scale that makes a screen pixel about a device pixel,
// and each window's frame, title bar and client area placed at that fit.
mergeInto(LibraryManager.library, {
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
});
