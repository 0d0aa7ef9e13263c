// Each promise of backend.h that the seam itself can show, for whichever backend the
// program was instantiated with (backend_contract.h).
#include "tests/backend/backend_contract.h"

#include <functional>
#include <string>

namespace platform::contract {

std::vector<Event> BackendContract::drain() {
    std::vector<Event> events;
    while (auto event = backend.waitEvent(0)) {
        const bool mouse = event->type == EventType::MouseDown || event->type == EventType::MouseMove ||
                           event->type == EventType::MouseUp;
        if (mouse) {
            EXPECT_EQ(event->window, -1) << "a mouse event names no window";
        } else if (event->window >= 0) {
            EXPECT_TRUE(made.contains(event->window)) << "an event names window " << event->window << ", never made";
        }
        events.push_back(*event);
    }
    return events;
}

int BackendContract::create(Rect client, BorderStyle style) {
    const int window = backend.createWindow("ぴよぽこ", client, style);
    EXPECT_FALSE(made.contains(window)) << "handle " << window << " given twice";
    made.insert(window);
    return window;
}

namespace {

TEST_P(BackendContract, HandlesAreNewForEveryWindowAndNeverNameAGoneOne) {
    const int first = create(), second = create();
    backend.destroyWindow(second);
    const int third = create();
    for (const int handle : {first, second, third}) EXPECT_GE(handle, 0);  // -1 means none
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

// Every setting is taken before the first show and after it, and a window may be hidden,
// raised and shown again, any number of times.
TEST_P(BackendContract, AWindowTakesEverySettingShownOrNot) {
    backend.setWindowClass("io.github.piyopoko.contract");
    backend.setApplicationName("ぴよぽこ");
    const int owner = create(), window = create({300, 200, 164, 81}, BorderStyle::Sizeable);
    const auto setEverything = [&](const std::string& caption, Rect client) {
        backend.setCaption(window, caption);
        backend.setClientRect(window, client);
        backend.setBorderStyle(window, BorderStyle::Single);
        backend.setBorderStyle(window, BorderStyle::Sizeable);
        backend.setIcon(window, Image(16, 16, kMaroon.pixel()));
        backend.setOwner(window, owner);
        backend.setOwner(window, -1);
        backend.setOwner(window, owner);
    };
    backend.hide(window);  // nothing on the screen yet: nothing to do
    backend.raise(window);
    setEverything("もどる", {310, 210, 164, 81});
    backend.show(owner);
    backend.show(window);
    drain();
    setEverything("おしまい", {320, 220, 200, 120});
    backend.raise(window);
    backend.hide(window);
    backend.show(window);
    drain();
    backend.destroyWindow(window);
    backend.destroyWindow(owner);
    drain();
}

TEST_P(BackendContract, TheFrameShowReturnsHasNoSideBelowNothing) {
    for (const BorderStyle style : {BorderStyle::Single, BorderStyle::Sizeable}) {
        const FrameInsets frame = backend.show(create({120, 90, 200, 100}, style));
        EXPECT_GE(frame.left, 0);
        EXPECT_GE(frame.top, 0);
        EXPECT_GE(frame.right, 0);
        EXPECT_GE(frame.bottom, 0);
    }
    drain();
}

// The whole surface, a few rectangles of it, none at all, and again after a new size.
TEST_P(BackendContract, PresentTakesAnyRectanglesOfTheSurface) {
    const Rect client{120, 90, 200, 100};
    const int window = create(client);
    backend.show(window);
    Image surface(client.width, client.height, kGreen.pixel());
    const Rect all[] = {{0, 0, client.width, client.height}};
    const Rect two[] = {{0, 0, 1, 1}, {client.width - 20, client.height - 10, 20, 10}};
    backend.present(window, surface, all);
    backend.present(window, surface, two);
    backend.present(window, surface, {});
    const Rect larger{120, 90, 300, 150};
    backend.setClientRect(window, larger);
    Image grown(larger.width, larger.height, kMaroon.pixel());
    const Rect allOfIt[] = {{0, 0, larger.width, larger.height}};
    backend.present(window, grown, allOfIt);
    drain();
}

// An event the window system had queued for a window may still come after it is
// destroyed; it names that window, whose handle no new window is given.
TEST_P(BackendContract, AGoneWindowsHandleIsNeverGivenAgain) {
    const int kept = create(), gone = create({400, 300, 100, 100});
    backend.show(kept);
    backend.show(gone);
    backend.setClientRect(gone, {420, 320, 120, 100});
    backend.destroyWindow(gone);
    drain();
    const int next = create();
    backend.show(next);
    backend.setClientRect(kept, {140, 100, 200, 100});
    drain();
}

TEST_P(BackendContract, CaptureStartsAndEndsWithNoEventOfItsOwn) {
    backend.show(create());
    drain();
    backend.captureMouse(true);
    backend.captureMouse(false);
    for (const Event& event : drain()) {
        EXPECT_NE(event.type, EventType::MouseUp) << "no button was pressed to be released";
        EXPECT_NE(event.type, EventType::CaptureLost) << "the layer ended it itself";
    }
}

TEST_P(BackendContract, TheDisplaysAnswersAreOnesTheLayerCanUse) {
    EXPECT_GE(backend.preferredScale(), 1);
    const Rect screen = backend.screenArea();
    if (!screen.empty()) {
        EXPECT_GT(screen.width, 0);
        EXPECT_GT(screen.height, 0);
    }
    backend.setScale(backend.preferredScale());
    backend.show(create());
    drain();
}

// A wait with no time left returns at once; one that gets nothing has lasted its time on
// the backend's clock, which never goes back.
TEST_P(BackendContract, AWaitThatGetsNothingHasLastedItsTime) {
    backend.show(create());
    drain();
    constexpr Millis kWait = 25;
    for (int tries = 0; tries < 100; ++tries) {  // whatever else the window system has to say first
        const Millis before = backend.clock().now();
        const std::optional<Event> event = backend.waitEvent(kWait);
        const Millis after = backend.clock().now();
        EXPECT_GE(after, before);
        if (!event) {
            EXPECT_GE(after - before, kWait);
            return;
        }
    }
    ADD_FAILURE() << "every wait brought an event";
}

// A handle that names no live window stops the program, in every method that takes one.
struct DeadHandleCase {
    const char* name;
    std::function<void(Backend&, int)> call;
};

const DeadHandleCase kDeadHandleCases[] = {
    {"destroyWindow", [](Backend& b, int w) { b.destroyWindow(w); }},
    {"setCaption", [](Backend& b, int w) { b.setCaption(w, "x"); }},
    {"setClientRect", [](Backend& b, int w) { b.setClientRect(w, {0, 0, 10, 10}); }},
    {"setBorderStyle", [](Backend& b, int w) { b.setBorderStyle(w, BorderStyle::Sizeable); }},
    {"setIcon", [](Backend& b, int w) { b.setIcon(w, Image(16, 16, kMaroon.pixel())); }},
    {"setOwner", [](Backend& b, int w) { b.setOwner(w, -1); }},
    {"show", [](Backend& b, int w) { b.show(w); }},
    {"hide", [](Backend& b, int w) { b.hide(w); }},
    {"raise", [](Backend& b, int w) { b.raise(w); }},
    {"present", [](Backend& b, int w) {
         const Rect all[] = {{0, 0, 10, 10}};
         b.present(w, Image(10, 10, kGreen.pixel()), all);
     }},
};

TEST_P(BackendContractDeathTest, AHandleThatNamesNoWindowStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto make = GetParam().make;
    for (const DeadHandleCase& c : kDeadHandleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                const std::unique_ptr<Backend> fresh = make();
                const int window = fresh->createWindow("gone", {0, 0, 10, 10}, BorderStyle::Single);
                fresh->destroyWindow(window);
                c.call(*fresh, window);
            },
            "no window with handle");
        EXPECT_DEATH(c.call(*make(), 12345), "no window with handle");  // never made at all
    }
}

}  // namespace

}  // namespace platform::contract
