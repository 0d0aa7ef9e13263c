// CPU while idle, in Chromium only: the page and each floor (floors.mjs), each in its own
// tab, left alone side by side, and their main threads' busy time from the browser's own
// counters, which neither Firefox's nor WebKit's automation offers.
import { Board } from "../../tests/web/board.mjs";
import { metrics } from "./drag.mjs";
import { FLOORS } from "./floors.mjs";
import { VIEWPORT } from "./in_page.mjs";
import { progress, single } from "./report.mjs";

export async function idle(browser, server, seconds, report) {
  progress(`chromium: idle CPU, page and floors side by side, ${seconds} s`);
  const game = await Board.open(browser, server.url, VIEWPORT);
  const floors = [];
  try {
    for (const floor of FLOORS) {
      const page = await browser.newPage(VIEWPORT);
      floors.push(page);
      await page.goto(server.url + floor.mount.slice(1));
    }
    const tabs = [["page", "page", game.page.cdp], ...FLOORS.map(({ who, label }, i) => [who, label, floors[i].cdp])];
    for (const [, , cdp] of tabs) await cdp.send("Performance.enable");
    const before = await Promise.all(tabs.map(([, , cdp]) => metrics(cdp)));
    const start = Date.now();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const after = await Promise.all(tabs.map(([, , cdp]) => metrics(cdp)));
    const elapsed = (Date.now() - start) / 1000;
    const perSecond = (i, name) => ((after[i][name] - before[i][name]) * 1000) / elapsed;
    tabs.forEach(([who, label], i) => {
      report.figure(`web_idle_task_ms_per_s.${who}.chromium`, `idle main-thread tasks per second, ${label}, chromium`, "ms", single(perSecond(i, "TaskDuration")));
      report.figure(`web_idle_script_ms_per_s.${who}.chromium`, `idle script per second, ${label}, chromium`, "ms", single(perSecond(i, "ScriptDuration")));
    });
    report.budget("idle main-thread tasks, page, chromium, ms per second", perSecond(0, "TaskDuration"), 20);
  } finally {
    await game.close();
    for (const page of floors) await page.close();
  }
}
