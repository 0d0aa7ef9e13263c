// The two floors the page is measured beside, each served under its own folder, both
// drawing the board where the page shows it, at its scale, and loading the caption's face:
// the floor the page's budgets are on, a bare C++ program built and started as the page's
// program is, with no windowing layer (bench/web/floor); and the JS floor, a bare page
// drawing with canvas calls and no program at all (bench/web/js_floor), against which the
// page's ratio is the cost of writing the game in C++ at all: a figure, with no budget.
export const FLOORS = [
  { who: "floor", label: "floor", mount: "/floor/", budget: 1.3 },
  { who: "js_floor", label: "JS floor", mount: "/js-floor/", budget: null },
];
