// How the program must end when it has no display, or loses the one it had: by its own
// exit with status 1, after a single line on stderr that says why. Checked the same way
// of a child program and of a death test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/harness/process.h"

namespace harness {

// What that line says when there is no display to begin with,
inline constexpr const char* kNoDisplay = "No display to open a window on";
// and when the display goes away under the program.
inline constexpr const char* kLostDisplay = "lost the connection to the display";

// Error output that is one line holding `words`: a death test's third argument.
::testing::Matcher<const std::string&> OneLineSaying(std::string words);

// Whether the program ended by exit with status 1 and only the line holding `words` on
// stderr; `end` is nothing while it still runs.
::testing::AssertionResult EndedSaying(const std::optional<Ended>& end, const std::string& words);

}  // namespace harness
