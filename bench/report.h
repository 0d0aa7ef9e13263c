// The figures of one run of the benchmarks: a table for people, a JSON file for tools,
// and the budgets each figure is held to.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Stat {
    double median = 0, min = 0, max = 0;
    int count = 0;  // 0: not measured
};
Stat StatOf(std::vector<double> values);
Stat Single(double value);

struct Figure {
    std::string key;    // for the JSON file, e.g. startup_ms.game
    std::string label;  // for the table
    std::string unit;
    Stat stat;
};

struct Budget {
    std::string label;
    double value = 0;  // NaN: not measured
    double limit = 0;  // at most
    bool met() const { return value <= limit; }
};

class Report {
public:
    void add(Figure figure) { figures_.push_back(std::move(figure)); }
    void add(Budget budget) { budgets_.push_back(std::move(budget)); }
    void note(std::string line) { notes_.push_back(std::move(line)); }

    void print(std::ostream& out) const;
    void writeJson(std::ostream& out) const;
    bool allMet() const;

private:
    std::vector<Figure> figures_;
    std::vector<Budget> budgets_;
    std::vector<std::string> notes_;
};

}  // namespace bench
