// A second start while the board is up, as a child who double-clicks again: the board
// already there comes to the front, restored if it was minimised, the second program
// ends with status 0, and there is still one board.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/board_player.h"
#include "tests/harness/x_display.h"
#include "tests/harness/x_windows.h"
#include "tests/support/board_facts.h"

namespace e2e {
namespace {

Window ActiveWindow(Display* display) {
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0,
                           1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success && count == 1)
        active = *reinterpret_cast<const unsigned long*>(data);
    if (data) XFree(data);
    return active;
}

int Boards(Display* display) {
    int boards = 0;
    for (Window window : harness::TopLevelWindows(display))
        if (harness::Utf8Title(display, window) == std::string(facts::kMainWindow.caption)) ++boards;
    return boards;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // windows come and go as they are read

TEST(SecondStart, BringsTheBoardAlreadyUpToTheFrontAndEnds) {
    if (!HaveTools({"Xvfb", "openbox", "xdotool"})) GTEST_SKIP() << "needs Xvfb, openbox and xdotool";
    harness::XDisplay x({800, 600});
    ASSERT_TRUE(x.ok()) << x.failure();
    // A runtime folder of the test's own: the lock is kept there, and a build machine may have none.
    char runtime[] = "/tmp/second-start-XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    const harness::Launch launch = x.on(harness::Launch().env("XDG_RUNTIME_DIR", std::string(runtime)));
    Display* display = XOpenDisplay(x.name().c_str());
    ASSERT_NE(display, nullptr);
    XSetErrorHandler(IgnoreErrors);
    const std::string caption(facts::kMainWindow.caption);
    const auto viewable = [&] {
        const auto place = x.place(x.windowTitled(caption));
        return place && place->viewable;
    };

    harness::Process first({PIYOPOKO_BINARY}, launch);
    ASSERT_TRUE(harness::Within(20, viewable)) << "the board never came up";
    const unsigned long board = x.windowTitled(caption);
    harness::Process({"xdotool", "windowminimize", std::to_string(board)}, x.on()).wait(10);
    ASSERT_TRUE(harness::Within(10, [&] { return !viewable(); })) << "the board could not be minimised";

    harness::Process second({PIYOPOKO_BINARY}, launch);
    const auto ended = second.wait(20);
    ASSERT_TRUE(ended) << "the second start put up a board of its own";
    EXPECT_TRUE(ended->succeeded()) << "status " << ended->status;
    EXPECT_TRUE(harness::Within(10, [&] { return viewable() && ActiveWindow(display) == board; }))
        << "the first board did not come to the front";
    EXPECT_EQ(Boards(display), 1);
    EXPECT_TRUE(first.running());

    XCloseDisplay(display);
    first.stop();
    std::filesystem::remove_all(runtime);
}

}  // namespace
}  // namespace e2e
