// A start that fails on a desktop whose display works, as when the program is started
// from a menu with no terminal to read: it says so in a box, titled with the program's
// name, until the person closes it; then it ends with status 1 and the one line on stderr.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/board_player.h"
#include "tests/harness/display_failure.h"
#include "tests/harness/x_display.h"

namespace e2e {
namespace {

TEST(StartFailure, IsShownInABoxUntilClosedThenEndsWithStatus1) {
    if (!HaveTools({"Xvfb", "openbox", "xdotool"})) GTEST_SKIP() << "needs Xvfb, openbox and xdotool";
    harness::XDisplay x({800, 600});
    ASSERT_TRUE(x.ok()) << x.failure();
    // A video driver SDL has not: it fails to start with the display there to show the box.
    harness::Process program({PIYOPOKO_BINARY}, x.on(harness::Launch().env("SDL_VIDEODRIVER", "none_such").captureErrorOutput()));
    unsigned long box = 0;
    ASSERT_TRUE(harness::Within(20, [&] {
        box = x.windowTitled("ぴよぽこ");
        const auto place = x.place(box);
        return place && place->viewable;
    })) << "no box came up";
    EXPECT_TRUE(program.running()) << "the program ended before the box was closed";

    harness::Process({"xdotool", "key", "--window", std::to_string(box), "Return"}, x.on()).wait(10);
    EXPECT_TRUE(harness::EndedSaying(program.wait(20), harness::kNoDisplay));
}

}  // namespace
}  // namespace e2e
