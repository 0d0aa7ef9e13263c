/*
 * StatOf and Single reduce measurements to a Stat, and Report writes the collected figures and
 * budgets as a table or as JSON, in the order they were added. NaN stands for "not measured" all
 * the way through: it prints as a dash, becomes null in JSON, and fails its budget because a
 * comparison with NaN is false. Notes appear in the table only. Writing changes nothing in the
 * report, so print, writeJson and allMet can be called in any order.
 */
#include "bench/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// The format must hold exactly one conversion for a double. With "%.4g", 1234567 comes out as
// 1.235e+06.
std::string Format(const char* format, double value) {
    if (std::isnan(value)) return "-";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The format must hold six string conversions, one per argument. A table with fewer columns, like
// the budgets, ends its format in bare %s and passes empty strings for them.
std::string Row(const char* format, const std::string& a, const std::string& b, const std::string& c,
                const std::string& d, const std::string& e, const std::string& f) {
    char text[256];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str(), c.c_str(), d.c_str(), e.c_str(), f.c_str());
    return text;
}

// Numbers in JSON: no NaN there, so an unmeasured figure is null.
std::string Json(double value) { return std::isnan(value) ? "null" : Format("%.6g", value); }

// Escapes quotes and backslashes only, so the text must hold no control characters such as
// newlines.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

}  // namespace

Stat StatOf(std::vector<double> values) {
    // NaN has to go before the sort, which needs a consistent ordering. Taking the vector by value
    // leaves the caller's own order alone.
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return {NAN, NAN, NAN, 0};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An odd count takes the middle value, an even one the mean of the middle two: 4, 1, 3 gives
    // 3, and 4, 1, 3, 2 gives 2.5.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back(), static_cast<int>(n)};
}

// NaN goes by way of StatOf so that it gets count 0 rather than 1.
Stat Single(double value) { return std::isnan(value) ? StatOf({}) : Stat{value, value, value, 1}; }

void Report::print(std::ostream& out) const {
    const char* row = "%-56s %-6s %10s %10s %10s %4s\n";
    out << Row(row, "figure", "unit", "median", "min", "max", "n");
    for (const Figure& f : figures_) {
        // With a single value, min and max would only repeat the median, so they are left blank.
        const bool range = f.stat.count > 1;
        out << Row(row, f.label, f.unit, Format("%.4g", f.stat.median), range ? Format("%.4g", f.stat.min) : "",
                   range ? Format("%.4g", f.stat.max) : "", std::to_string(f.stat.count));
    }
    out << "\n" << Row("%-60s %10s %10s %5s%s%s\n", "budget", "value", "limit", "met", "", "");
    for (const Budget& b : budgets_)
        out << Row("%-60s %10s %10s %5s%s%s\n", b.label, Format("%.3g", b.value), Format("%.3g", b.limit),
                   b.met() ? "yes" : "NO", "", "");
    for (const std::string& line : notes_) out << line << "\n";
}

void Report::writeJson(std::ostream& out) const {
    out << "{\n  \"figures\": {\n";
    // Figures become members of one object, so their keys should be unique; budgets have no key
    // and go into an array. JSON allows no comma after the last entry, hence the test on the
    // index.
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const Figure& f = figures_[i];
        out << "    " << Quoted(f.key) << ": {\"label\": " << Quoted(f.label) << ", \"unit\": " << Quoted(f.unit)
            << ", \"median\": " << Json(f.stat.median) << ", \"min\": " << Json(f.stat.min)
            << ", \"max\": " << Json(f.stat.max) << ", \"n\": " << f.stat.count << "}"
            << (i + 1 < figures_.size() ? ",\n" : "\n");
    }
    out << "  },\n  \"budgets\": [\n";
    for (std::size_t i = 0; i < budgets_.size(); ++i) {
        const Budget& b = budgets_[i];
        out << "    {\"budget\": " << Quoted(b.label) << ", \"value\": " << Json(b.value) << ", \"limit\": "
            << Json(b.limit) << ", \"met\": " << (b.met() ? "true" : "false") << "}"
            << (i + 1 < budgets_.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
}

// True when there are no budgets; an unmeasured one makes it false.
bool Report::allMet() const {
    return std::all_of(budgets_.begin(), budgets_.end(), [](const Budget& b) { return b.met(); });
}

}  // namespace bench
