// The windows a backend keeps by handle: a handle that names no window, never made or
// gone, stops the program in every way it can be used, the bare check included.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/backend/window_table.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

struct UseCase {
    const char* name;
    std::function<void(WindowTable<int>&)> use;
};

std::ostream& operator<<(std::ostream& out, const UseCase& c) { return out << c.name; }

// The table holds handles 1 and 2; 1 has been removed.
const UseCase kUses[] = {
    {"check_of_a_removed_window", [](WindowTable<int>& table) { table.check(1); }},
    {"check_of_one_never_made", [](WindowTable<int>& table) { table.check(3); }},
    {"check_of_no_window", [](WindowTable<int>& table) { table.check(-1); }},
    {"lookup_of_a_removed_window", [](WindowTable<int>& table) { table[1] = 0; }},
    {"const_lookup", [](WindowTable<int>& table) { static_cast<void>(std::as_const(table)[3]); }},
    {"removing_twice", [](WindowTable<int>& table) { table.remove(1); }},
};

class WindowTableDeathTest : public ::testing::TestWithParam<UseCase> {};

TEST_P(WindowTableDeathTest, AHandleThatNamesNoWindowStopsTheProgram) {
    WindowTable<int> table;
    table.remove(table.add(10));
    const int kept = table.add(20);
    table.check(kept);  // a live one passes
    EXPECT_EQ(table[kept], 20);
    EXPECT_DEATH(GetParam().use(table), "no window with handle");
}

INSTANTIATE_TEST_SUITE_P(Uses, WindowTableDeathTest, ::testing::ValuesIn(kUses), test_support::ParamName{});

}  // namespace
}  // namespace platform
