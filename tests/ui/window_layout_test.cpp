// The three windows as start-up leaves them, held against the layout written out in
// board_facts.h: each window's frame, caption, colour, font and icon, and every control
// with its kind, place, size, text, font, visibility, picture and hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/board_facts.h"
#include "tests/support/param_name.h"
#include "pictures/pictures.h"
#include "platform/gui/button.h"
#include "platform/gui/edit.h"
#include "platform/testing/headless.h"
#include "platform/gui/label.h"
#include "platform/gui/picture.h"
#include "ui/forms.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {
namespace {

namespace facts = board_facts;

// The program as start-up leaves it: the three windows built and the board shown, inside
// the frame a window manager puts around the windows it shows.
struct Program {
    // The members below are already built when this body runs, so the form pointers can be used
    // here. Only Form1 is shown; the other two stay as building leaves them.
    explicit Program(platform::FrameInsets frame = {}) {
        // Set ahead of the show, so that the window goes up with its frame already known and one
        // settle is enough.
        headless.setFrame(frame);
        Form1->show();
        headless.settle();
    }

    // Must stay declared before forms: members are built in this order and destroyed in reverse,
    // and forms is given this object's app.
    platform::Headless headless;
    // A fixed time of day, 9:30, so that what start-up leaves does not depend on when the test
    // runs.
    Forms forms{headless.app(), [] { return game::TimeOfDay{9, 30, 0, 0}; }};
};

// Used only once a Program has been built, since it dereferences the form pointers. Every name but
// the first two gives Form3, so a further window would need its own line here.
platform::Form& FormNamed(std::string_view name) {
    if (name == "Form1") return *Form1;
    if (name == "Form2") return *Form2;
    return *Form3;
}

// Drops the top byte so that alpha takes no part in a comparison: 0xFF800000 becomes 0x800000.
std::uint32_t Rgb(platform::Color colour) { return colour.pixel() & 0xFFFFFF; }

// Expectations rather than assertions, so that one run reports every difference. Weight is
// compared only as bold or not bold.
void ExpectFont(const platform::FontRequest& font, const facts::Font& expected) {
    EXPECT_EQ(font.family, expected.family);
    EXPECT_EQ(font.pixelHeight, expected.pixelHeight);
    EXPECT_EQ(font.weight == platform::FontWeight::Bold, expected.bold) << "bold";
}

// Turns a picture's name in the layout tables into the picture itself. An unknown name records a
// failure and still returns the empty picture, because the caller needs a reference to something.
const pictures::Bitmap& PictureNamed(std::string_view name) {
    if (name == "red apple") return pictures::RedApple();
    if (name == "green apple") return pictures::GreenApple();
    if (name == "cat") return pictures::Cat();
    if (name == "+") return pictures::Plus();
    if (name == "=") return pictures::Equals();
    // The length is tested first, so name[0] is read only from a name of one character; "7" gives
    // '7' - '0' = 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return pictures::Digit(name[0] - '0');
    if (name != "empty") ADD_FAILURE() << "no picture called " << name;
    return pictures::Empty();
}

// The sizes are compared before the pixels because std::equal is given only the start of the
// image's data and would read past the end of a smaller image.
bool Shows(const platform::Image& image, const pictures::Bitmap& bitmap) {
    return image.width() == bitmap.width && image.height() == bitmap.height &&
           std::equal(bitmap.pixels.begin(), bitmap.pixels.end(), image.data());
}

// ---------------------------------------------------------------------------------
// The controls, one row each.

enum class Kind { Picture, Label, Button, Edit };

// One expected control, flattened from whichever table it came from. Only the name is owned, being
// put together here; the views must point at text that outlives the row, such as the tables or
// literals.
struct ControlCase {
    std::string name;  // window and control, e.g. "Form1_Image2"
    std::string_view window;
    Kind kind;
    // Text controls carry -1, which Find never uses as an index.
    int stackIndex;  // pictures: place among the window's pictures, bottom first
    platform::Rect bounds;
    bool visible;
    std::string_view text;  // text controls: caption or text, by which they are found
    facts::Font font;
    // Left empty where the layout gives no colour; the test then skips that check.
    std::optional<std::uint32_t> fontColour;
    std::optional<std::string_view> picture;  // none for the slots: theirs follows the problem
    std::string_view hint;
};

std::ostream& operator<<(std::ostream& out, const ControlCase& c) { return out << c.name; }

Kind KindOf(facts::Kind kind) {
    switch (kind) {
    case facts::Kind::Label: return Kind::Label;
    case facts::Kind::Edit: return Kind::Edit;
    default: return Kind::Button;  // a button with a glyph draws none: it is the push button
    }
}

// Flattens the layout tables into rows. ControlLayout takes each row as a test of its own, and
// WindowLayout counts the rows of a window to know how many controls it should have.
std::vector<ControlCase> ControlCases() {
    using facts::kControlSize;
    std::vector<ControlCase> cases;
    // Runs on through the tile, slot and holder loops without a reset, so the order of those loops
    // is the stacking expected in Form1, bottom first.
    int stack = 0;
    // By reference on purpose: the symbol view below points into the table's own entry, and a copy
    // would be gone before the row is used.
    for (const facts::Tile& tile : facts::kTiles) {
        const std::string_view symbol(&tile.symbol, 1);
        const bool digit = tile.symbol >= '0' && tile.symbol <= '9';
        cases.push_back({"Form1_" + std::string(tile.control), "Form1", Kind::Picture, stack++,
                         {tile.homeLeft, tile.homeTop, kControlSize, kControlSize}, true, {}, {}, {}, symbol,
                         digit ? symbol : ""});
    }
    for (const facts::Slot& slot : facts::kSlots)
        cases.push_back({"Form1_" + std::string(slot.control), "Form1", Kind::Picture, stack++,
                         {slot.left, slot.top, kControlSize, kControlSize}, true, {}, {}, {}, std::nullopt, ""});
    for (const facts::Holder& holder : facts::kHolders)
        cases.push_back({"Form1_" + std::string(holder.control), "Form1", Kind::Picture, stack++,
                         {holder.left, holder.top, kControlSize, kControlSize}, holder.visible, {}, {}, {},
                         holder.picture, ""});
    // Each row expects its picture at place 0, the lowest in its window, so a second picture in a
    // feedback window would need an index of its own.
    for (const facts::Picture& picture : facts::kFeedbackPictures)
        cases.push_back({std::string(picture.window) + "_" + std::string(picture.control), picture.window,
                         Kind::Picture, 0, {picture.left, picture.top, picture.width, picture.height}, true, {}, {},
                         {}, picture.picture, ""});
    // Generic, so that one lambda serves both tables even if their array types differ.
    const auto addTexts = [&cases](const auto& table) {
        for (const facts::TextControl& text : table)
            cases.push_back({std::string(text.window) + "_" + std::string(text.control), text.window,
                             KindOf(text.kind), -1, {text.left, text.top, text.width, text.height}, text.visible,
                             text.text, text.font, text.fontColour, std::nullopt, ""});
    };
    addTexts(facts::kHiddenControls);
    addTexts(facts::kFeedbackTexts);
    return cases;
}

// Whatever is not a label, button or edit counts as a picture; the cast to Picture in the layout
// test rests on this.
Kind KindOf(const platform::Control& control) {
    if (dynamic_cast<const platform::Label*>(&control)) return Kind::Label;
    if (dynamic_cast<const platform::Button*>(&control)) return Kind::Button;
    if (dynamic_cast<const platform::Edit*>(&control)) return Kind::Edit;
    return Kind::Picture;
}

std::string_view TextOf(const platform::Control& control) {
    if (const auto* label = dynamic_cast<const platform::Label*>(&control)) return label->caption();
    if (const auto* button = dynamic_cast<const platform::Button*>(&control)) return button->caption();
    if (const auto* edit = dynamic_cast<const platform::Edit*>(&control)) return edit->text();
    return {};
}

// Pictures by their place in the stacking, which the layout fixes; the others by their
// kind and text, since only the pictures' stacking is laid down.
const platform::Control* Find(const ControlCase& c) {
    // Gathers the controls of the wanted kind in the form's order. With a label, picture A, a
    // button and picture B, the stack is A, B, and index 1 gives B. A text control returns at its
    // first match, so kind and text together have to be unique within a window.
    std::vector<const platform::Control*> stack;
    for (const platform::Control* control : FormNamed(c.window).controls()) {
        if (KindOf(*control) != c.kind) continue;
        if (c.kind != Kind::Picture && TextOf(*control) == c.text) return control;
        stack.push_back(control);
    }
    // A text control that gets this far was not found, and an index past the end means too few
    // pictures; both give null for the test to report.
    if (c.kind != Kind::Picture || c.stackIndex >= static_cast<int>(stack.size())) return nullptr;
    return stack[c.stackIndex];
}

// Google Test makes a new fixture for each row, so every control is examined in a freshly started
// program.
class ControlLayout : public ::testing::TestWithParam<ControlCase> {
protected:
    Program program_;
};

TEST_P(ControlLayout, MatchesTheLayout) {
    const ControlCase& c = GetParam();
    const platform::Control* control = Find(c);
    // An assertion, since everything after it dereferences the control.
    ASSERT_NE(control, nullptr) << (c.kind == Kind::Picture ? "too few pictures" : "no control of its kind showing ")
                                << c.text;
    EXPECT_EQ(control->bounds(), c.bounds);
    EXPECT_EQ(control->visible(), c.visible);
    EXPECT_EQ(control->hint(), c.hint);  // digit tiles carry their digit; nothing else has one
    if (const auto* text = dynamic_cast<const platform::TextControl*>(control)) {
        ExpectFont(text->font(), c.font);
        if (c.fontColour) {
            EXPECT_EQ(Rgb(text->fontColor()), *c.fontColour);
        }
    }
    if (c.picture) {
        // The static cast holds because only picture rows name a picture, and Find returns only
        // controls of the row's kind.
        const auto& shown = static_cast<const platform::Picture*>(control)->picture();
        // A control with no picture set is compared as a default Image instead of being
        // dereferenced.
        EXPECT_TRUE(Shows(shown ? *shown : platform::Image(), PictureNamed(*c.picture))) << "should show " << *c.picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlLayout, ::testing::ValuesIn(ControlCases()), test_support::ParamName{});

// ---------------------------------------------------------------------------------
// The windows, each with no frame (headless) and inside a window manager's frame.

constexpr platform::FrameInsets kNoFrame{};
// Left, top, right, bottom: 2 pixels of width and 25 of height in all. It has to stay thin enough
// for the feedback windows to hold their controls without growing, or their outer sizes would no
// longer be the layout's.
constexpr platform::FrameInsets kManagerFrame{1, 24, 1, 1};

struct WindowCase {
    const char* name;
    facts::Window window;
    platform::FrameInsets frame;
};

std::ostream& operator<<(std::ostream& out, const WindowCase& c) { return out << c.name; }

class WindowLayout : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowLayout, MatchesTheLayout) {
    const auto& [name, window, frame] = GetParam();
    Program program(frame);
    platform::Form& form = FormNamed(window.name);
    // Checked before the show below, which would make any window visible. Form1 is already up,
    // shown by Program.
    EXPECT_EQ(form.visible(), !window.startsHidden);
    form.show();
    program.headless.settle();

    EXPECT_EQ(form.caption(), window.caption);
    EXPECT_EQ(form.left(), window.left);
    EXPECT_EQ(form.top(), window.top);
    // The layout fixes one size; the frame adds to it or is taken from it.
    const int frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
    // Says which size the table gives. With the manager's frame, 200 by 100 as an outer size
    // leaves a client area of 198 by 75; as a client size it makes a window of 202 by 125. With no
    // frame the two agree.
    const bool outer = window.sizeOf == facts::SizeOf::Outer;
    EXPECT_EQ(form.width(), window.width + (outer ? 0 : frameWidth));
    EXPECT_EQ(form.height(), window.height + (outer ? 0 : frameHeight));
    EXPECT_EQ(form.clientWidth(), window.width - (outer ? frameWidth : 0));
    EXPECT_EQ(form.clientHeight(), window.height - (outer ? frameHeight : 0));
    EXPECT_EQ(form.borderStyle(),
              window.border == facts::Border::Single ? platform::BorderStyle::Single : platform::BorderStyle::Sizeable);
    EXPECT_EQ(Rgb(form.color()), window.colour);
    ExpectFont(form.font(), window.font);
    EXPECT_TRUE(Shows(form.icon(), PictureNamed(window.icon))) << "icon should be the " << window.icon;

    // ControlLayout looks only for controls the tables list, so one too many would pass there;
    // comparing the totals catches it.
    const std::vector<ControlCase> cases = ControlCases();
    EXPECT_EQ(form.controls().size(),
              std::count_if(cases.begin(), cases.end(), [&](const ControlCase& c) { return c.window == window.name; }))
        << "controls beyond the layout, or missing from it";
}

// Each window runs twice, since without a frame the outer and client sizes are equal and a mix-up
// of the two would not show.
INSTANTIATE_TEST_SUITE_P(Windows, WindowLayout,
                         ::testing::Values(WindowCase{"Form1", facts::kMainWindow, kNoFrame},
                                           WindowCase{"Form2", facts::kFeedbackWindows[0], kNoFrame},
                                           WindowCase{"Form3", facts::kFeedbackWindows[1], kNoFrame},
                                           WindowCase{"Form1_framed", facts::kMainWindow, kManagerFrame},
                                           WindowCase{"Form2_framed", facts::kFeedbackWindows[0], kManagerFrame},
                                           WindowCase{"Form3_framed", facts::kFeedbackWindows[1], kManagerFrame}),
                         test_support::ParamName{});

}  // namespace
}  // namespace ui
