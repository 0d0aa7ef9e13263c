// Names each row of a GoogleTest table after its `name` field, so that a failure or a
// --gtest_filter speaks of "box1_first_row" rather than "/3". Pass it as the fourth
// argument of INSTANTIATE_TEST_SUITE_P; the names must be unique C identifiers.
#pragma once

#include <string>

namespace test_support {

struct ParamName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace test_support
