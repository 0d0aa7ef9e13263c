// A failure the program cannot go on from: one line on stderr as ever, the same in a box
// under the program's own heading where the window system shows one, and status 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/base/messages.h"

namespace platform {
namespace {

struct TextCase {
    const char* heading;
    const char* text;
};

TEST(FailureNotice, TheBoxPutsTheProgramsHeadingAboveTheFailure) {
    const TextCase cases[] = {
        {"", "No display to open a window on"},
        {"ぴよぽこを はじめられませんでした。", "ぴよぽこを はじめられませんでした。\n\nNo display to open a window on"},
    };
    for (const TextCase& c : cases) {
        setFailureNotice("ぴよぽこ", c.heading);
        EXPECT_EQ(failureText("No display to open a window on"), c.text) << "heading \"" << c.heading << "\"";
    }
    setFailureNotice("", "");
}

// Stands for the window system's box: says on stderr what it was asked to show.
void writeAlert(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "alert [%s] [%s]\n", title.c_str(), text.c_str());
}

void failWithABox() {
    setFailureNotice("Title", "Heading");
    setAlertShower(writeAlert);
    failAndExit("Cannot create a window");
}

TEST(FailureNoticeDeathTest, IsPrintedShownInABoxAndEndsTheProgramWithStatus1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(failWithABox(), ::testing::ExitedWithCode(1), "alert \\[Title\\] \\[Heading");
    EXPECT_EXIT(failAndExit("Cannot create a window"), ::testing::ExitedWithCode(1), "^Cannot create a window\n$");
}

}  // namespace
}  // namespace platform
