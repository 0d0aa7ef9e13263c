// The layer over real SDL, with SDL's offscreen driver: windows, painting and the loop
// work end to end. Each test sets the driver before SDL starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace platform {
namespace {

TEST(SdlSmoke, ShowsPaintsAndRunsUntilATimerClosesTheMainForm) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application app;
    app.setWindowClass("io.github.piyopoko.test");
    Form main(app);
    main.setCaption("ぴよぽこ");
    main.setClientWidth(120);
    main.setClientHeight(80);
    main.setColor(kGreen);
    Picture picture(main);
    picture.setBounds({10, 10, 33, 33});
    picture.setPicture(std::make_shared<const Image>(33, 33, kMaroon.argb()));
    Label label(main);
    label.setBounds({50, 10, 60, 20});
    label.setCaption("あ");
    int ticks = 0;
    Timer timer(main);
    timer.setInterval(1);
    timer.onTimer = [&](Timer&) {
        main.canvas().moveTo(0, 60);
        main.canvas().lineTo(120, 60);
        picture.setLeft(picture.left() + 1);
        if (++ticks == 3) main.close();
    };

    app.run();

    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(main.surface().at(13, 20), kMaroon.argb());
    EXPECT_EQ(main.surface().at(5, 60), kBlack.argb());
    EXPECT_EQ(main.surface().at(5, 20), kGreen.argb());
}

void openWindowWithoutDisplay(const char* driver) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (driver)
        setenv("SDL_VIDEODRIVER", driver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    Application app;
    Form form(app);
}

TEST(SdlSmokeDeathTest, WithoutADisplayItSaysSoAndExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWindowWithoutDisplay(nullptr), ::testing::ExitedWithCode(1), "^No display[^\n]*\n$");
    EXPECT_EXIT(openWindowWithoutDisplay("x11"), ::testing::ExitedWithCode(1), "^No display[^\n]*\n$");
}

}  // namespace
}  // namespace platform
