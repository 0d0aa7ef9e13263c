// The seam's contract (platform/backend/backend.h), checked through the seam alone, so
// that every backend runs the same suite: each of its programs instantiates it once with
// its backend's factory (contract_instance.cpp). What only a window system can show (the
// pixels on the screen, the frame's real size, who owns whom) its backend's own tests
// read from the window system.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "platform/backend/backend.h"

namespace platform::contract {

struct Factory {
    const char* name;
    std::unique_ptr<Backend> (*make)();
};

inline void PrintTo(const Factory& factory, std::ostream* out) { *out << factory.name; }

class BackendContract : public ::testing::TestWithParam<Factory> {
protected:
    BackendContract() : backend_(GetParam().make()), backend(*backend_) {}

    // The events waiting now, each checked to name a window made here or, a mouse event,
    // none.
    std::vector<Event> drain();
    int create(Rect client = {120, 90, 200, 100}, BorderStyle style = BorderStyle::Single);

    std::unique_ptr<Backend> backend_;
    Backend& backend;
    std::set<int> made;
};

// Apart, so that GoogleTest runs the death tests first, as it asks.
class BackendContractDeathTest : public BackendContract {};

}  // namespace platform::contract
