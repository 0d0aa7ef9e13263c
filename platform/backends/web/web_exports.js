// What web_backend.cpp calls, each to its part of the desk: windows by handle, strings
// as UTF-8 and pixels as RGBA bytes in the program's memory.
mergeInto(LibraryManager.library, {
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

  // As webDeskTakeEvent, leaving the event queued.
  webDeskPeekEvent__deps: ['$desk', '$deskRecords'],
  webDeskPeekEvent: function (record) {
    const first = desk.holding ? null : desk.queue[0];
    if (!first) return 0;
    deskRecords.write(first, record);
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
