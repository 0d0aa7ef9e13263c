// The page's pointer events as the program's mouse events, in screen pixels of the desk.
// A press on a client area is the program's; it captures the pointer, so that a drag
// stays with it wherever it goes. While one is followed, any other pointer (a second
// finger, a palm) is ignored entirely.
mergeInto(LibraryManager.library, {
  $deskPointer__deps: ['$desk', '$deskWindows', '$deskRecords'],
  $deskPointer: {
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

    // The browser took the pointer away (a gesture, a lost capture): the program ends
    // the drag as it sees fit.
    onCancel: function (event) {
      if (!desk.pointer || event.pointerId !== desk.pointer.id) return;
      desk.pointer = null;
      desk.push(deskRecords.CAPTURE_LOST, -1, 0, 0, deskRecords.NO_BUTTON, 0);
    },

    onClick: function (event) {
      const close = event.target.closest && event.target.closest('.close');
      if (!close || desk.pointer) return;
      desk.push(deskRecords.CLOSE_BOX, Number(close.closest('.window').dataset.handle), 0, 0, deskRecords.NO_BUTTON, 0);
    },
  },
});
