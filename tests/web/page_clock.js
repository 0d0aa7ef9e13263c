// The page's clock as the checks hold it, in every engine alike: the test server writes
// this script into the page ahead of everything else. Until pause() it keeps the real
// time; from then on performance.now() stands still and no timeout fires but through
// advance(ms), which runs the due ones in their order, each at its own time. Only the
// timeouts and performance.now() are held: the program sleeps on a timeout and reads
// its clock from performance.now(); the browser's frames and input go on as ever.
"use strict";
(() => {
  const realSetTimeout = window.setTimeout.bind(window);
  const realClearTimeout = window.clearTimeout.bind(window);
  const realNow = performance.now.bind(performance);
  const timers = new Map();  // id -> { run, due, real }
  let nextId = 1;
  let pausedAt = null;       // the page's time while it stands still

  const now = () => (pausedAt === null ? realNow() : pausedAt);

  function arm(id, timer) {
    timer.real = realSetTimeout(() => fire(id), Math.max(0, timer.due - now()));
  }

  function fire(id) {
    const timer = timers.get(id);
    if (!timer) return;
    timers.delete(id);
    timer.run();
  }

  performance.now = now;
  window.setTimeout = (handler, delay = 0, ...args) => {
    const id = nextId++;
    const timer = { run: () => (typeof handler === "function" ? handler(...args) : undefined), due: now() + Math.max(0, Number(delay) || 0) };
    timers.set(id, timer);
    if (pausedAt === null) arm(id, timer);
    return id;
  };
  window.clearTimeout = (id) => {
    const timer = timers.get(id);
    if (timer) realClearTimeout(timer.real);
    timers.delete(id);
  };

  const nextDue = (end) => {
    let found = null;
    for (const [id, timer] of timers) if (timer.due <= end && (!found || timer.due < found[1].due)) found = [id, timer];
    return found;
  };
  // A real turn of the event loop between two timeouts, so that what one of them set off
  // (a promise, a frame's input) is handled before the next.
  const turn = () => new Promise((resolve) => realSetTimeout(resolve, 0));

  window.pageClock = {
    now,
    pause() {
      if (pausedAt !== null) return;
      pausedAt = realNow();
      for (const timer of timers.values()) realClearTimeout(timer.real);
    },
    async advance(ms) {
      const end = pausedAt + ms;
      for (let due; (due = nextDue(end)); await turn()) {
        pausedAt = Math.max(pausedAt, due[1].due);
        fire(due[0]);
      }
      pausedAt = end;
      await turn();
      return pausedAt;
    },
  };
})();
