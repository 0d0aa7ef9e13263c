// One figure measured on two programs, the game and its floor, in the same runs, and
// how it goes into the report: under key.game, key.floor and key.ratio, with @S after
// each at scale S.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "bench/report.h"

namespace bench {

inline double Ratio(double a, double b) { return a > 0 && b > 0 ? a / b : NAN; }

// Names and labels: scale 1 keeps the plain ones, scale S adds @S.
inline std::string AtScale(const std::string& name, int scale) {
    return scale == 1 ? name : name + "@" + std::to_string(scale);
}
inline std::string LabelAt(const std::string& label, int scale) { return label + ", S=" + std::to_string(scale); }

struct SideBySide {
    std::vector<double> game, floor, ratio;

    void add(double g, double f) {
        game.push_back(g);
        floor.push_back(f);
        ratio.push_back(Ratio(g, f));
    }
    // Adds the three figures, labelled by `at` (LabelAt's by default); returns the median ratio.
    double report(Report& report, const std::string& key, const std::string& label, const std::string& unit, int scale,
                  std::string (*at)(const std::string&, int) = LabelAt) const {
        report.add(Figure{AtScale(key + ".game", scale), at(label + ", game", scale), unit, StatOf(game)});
        report.add(Figure{AtScale(key + ".floor", scale), at(label + ", floor", scale), unit, StatOf(floor)});
        const Stat ratios = StatOf(ratio);
        report.add(Figure{AtScale(key + ".ratio", scale), at(label + ", game / floor", scale), "x", ratios});
        return ratios.median;
    }
};

}  // namespace bench
