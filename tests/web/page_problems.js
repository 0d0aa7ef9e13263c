// What the page complains of, as the page itself hears it: the test server writes this
// script into the page ahead of everything else, for the engines whose automation hears
// no console. It keeps, in window.pageProblems, console errors and warnings, uncaught
// exceptions and rejections, files that failed to load, and refusals under the page's
// security policy.
"use strict";
(() => {
  const problems = [];
  window.pageProblems = problems;
  for (const level of ["error", "warn"]) {
    const original = console[level].bind(console);
    console[level] = (...args) => {
      problems.push(args.map(String).join(" "));
      original(...args);
    };
  }
  addEventListener("error", (event) => {
    const element = event.target;
    problems.push(event.message || `could not load ${element?.src || element?.href || element?.nodeName}`);
  }, true);
  addEventListener("unhandledrejection", (event) => problems.push(`unhandled rejection: ${event.reason}`));
  document.addEventListener("securitypolicyviolation", (event) =>
    problems.push(`refused under the page's policy (${event.violatedDirective}): ${event.blockedURI}`));
})();
