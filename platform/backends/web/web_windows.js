// The windows on the desk (web_desk.js describes what each is made of): made, shown,
// hidden and stacked as the program asks, with their captions, icons and pixels.
mergeInto(LibraryManager.library, {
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
});
