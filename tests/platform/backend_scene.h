// What the tests of the layer over a real backend (SDL, Win32) set up alike: forms placed
// on the screen, and a small board that runs the loop through a few timer ticks.
#pragma once

#include <functional>
#include <memory>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "tests/platform/place_form.h"

namespace platform::testing {

// A green form with a maroon tile and a label, whose timer moves the tile a pixel to the
// right on each tick and closes the form, ending the loop, on the third. `onTick` sees
// each tick first, with its number from 1.
struct TickingBoard {
    static constexpr int kTicks = 3;

    explicit TickingBoard(Application& app) : main(app), tile(main), label(main), timer(main) {
        placeForm(main, "ぴよぽこ", {200, 100, 120, 80});
        main.setColor(kGreen);
        tile.setBounds({10, 10, 33, 33});
        tile.setPicture(std::make_shared<const Image>(33, 33, kMaroon.pixel()));
        label.setBounds({50, 10, 60, 20});
        label.setCaption("あ");
        timer.setInterval(1);
        timer.onTimer = [this](Timer&) {
            ++ticks;
            if (onTick) onTick(ticks);
            tile.setLeft(tile.left() + 1);
            if (ticks == kTicks) main.close();
        };
    }

    Form main;
    Picture tile;
    Label label;
    Timer timer;
    int ticks = 0;
    std::function<void(int)> onTick;
};

}  // namespace platform::testing
