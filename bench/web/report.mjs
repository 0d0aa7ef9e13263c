// The web bench's figures and budgets, printed as a table as bench/report.cpp prints
// them, and written as the same JSON.

export const progress = (what) => console.error(`bench: ${what}`);

export function statOf(values) {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  const n = sorted.length;
  if (!n) return { median: NaN, min: NaN, max: NaN, n: 0 };
  const median = n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  return { median, min: sorted[0], max: sorted[n - 1], n };
}

export const single = (value) => statOf([value]);

// One figure drawn from n samples with no median or range of its own, such as a mean:
// the table shows it in the median's column.
export const of = (value, n) => ({ median: value, min: NaN, max: NaN, n });

export class Report {
  figures = [];
  budgets = [];
  figure(key, label, unit, stat) { this.figures.push({ key, label, unit, stat }); }
  // A limit of null: a figure beside the budgets, held to none.
  budget(label, value, limit) {
    this.budgets.push({ label, value, limit, met: limit === null ? null : Number.isFinite(value) && value <= limit });
  }

  print() {
    const g = (v, digits) => (Number.isFinite(v) ? String(Number(v.toPrecision(digits))) : "-");
    const width = Math.max(52, ...this.figures.map(({ label }) => label.length), ...this.budgets.map(({ label }) => label.length));
    const row = (...cells) => `${cells[0].padEnd(width)} ${cells[1].padEnd(6)} ${cells.slice(2, 5).map((c) => c.padStart(10)).join(" ")} ${cells[5].padStart(4)}`;
    const lines = [row("figure", "unit", "median", "min", "max", "n")];
    for (const { label, unit, stat } of this.figures) {
      const range = stat.n > 1 && Number.isFinite(stat.min);
      lines.push(row(label, unit, g(stat.median, 4), range ? g(stat.min, 4) : "", range ? g(stat.max, 4) : "", String(stat.n)));
    }
    lines.push("", `${"budget".padEnd(width)} ${"value".padStart(10)} ${"limit".padStart(10)} ${"met".padStart(5)}`);
    const met = (b) => (b.met === null ? "-" : b.met ? "yes" : "NO");
    for (const b of this.budgets) lines.push(`${b.label.padEnd(width)} ${g(b.value, 3).padStart(10)} ${g(b.limit ?? NaN, 3).padStart(10)} ${met(b).padStart(5)}`);
    console.log(lines.join("\n"));
  }

  json() {
    const number = (v) => (Number.isFinite(v) ? Number(v.toPrecision(6)) : null);
    const figures = Object.fromEntries(this.figures.map(({ key, label, unit, stat }) =>
      [key, { label, unit, median: number(stat.median), min: number(stat.min), max: number(stat.max), n: stat.n }]));
    const budgets = this.budgets.map(({ label, value, limit, met }) => ({ budget: label, value: number(value), limit, met }));
    return `${JSON.stringify({ figures, budgets }, null, 2)}\n`;
  }
}
