/*
 * Turns a stream of bytes into mouse, clock and window actions and plays them on the headless
 * program. PlayOneAction draws the kind of action, the helpers draw its place, button or step from
 * the same stream, and the action is then carried out and described in the returned text. What a
 * given stream plays depends on the order of the draws, the bounds passed to them and the case
 * numbers, so changing one of these gives saved bytes another meaning. Places on tiles also depend
 * on where the game has them at that moment.
 */
#include "tests/harness/input_script.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "tests/support/board_facts.h"
#include "tests/harness/drag_path.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace harness {

namespace {

namespace facts = board_facts;
using platform::Clicks;

// ---------------------------------------------------------------------------------------
// Places: where on the screen an action happens.

Point OnForm(const platform::Form& form, int x, int y) { return form.clientOrigin() + Point{x, y}; }

// With home set, the point is taken from the tile's fixed home, even if the tile has since been
// carried elsewhere; otherwise it follows the tile's present position in the state.
Point OverTile(ByteStream& s, const HeadlessProgram& program, bool home) {
    const auto tile = static_cast<game::Tile>(s.below(game::kTileCount));
    const int left = home ? facts::kTiles[static_cast<std::size_t>(tile)].homeLeft : program.state().Left(tile);
    const int top = home ? facts::kTiles[static_cast<std::size_t>(tile)].homeTop : program.state().Top(tile);
    // Mostly on the tile, sometimes just beside it.
    return HeadlessProgram::OnBoard(left + s.between(-3, 36), top + s.between(-3, 36));
}

Point OverSlot(ByteStream& s) {
    constexpr int kSlots = static_cast<int>(facts::kSlots.size());
    const int slot = s.below(kSlots + 1);  // the last one is the visible holder Image34
    // Index kSlots lies one past the slots, so it must be turned into the holder here and never
    // used on the array.
    const Point corner = slot < kSlots ? Point{facts::kSlots[slot].left, facts::kSlots[slot].top}
                                       : Point{facts::kHolders[2].left, facts::kHolders[2].top};
    return HeadlessProgram::OnBoard(corner.x + s.between(-2, 34), corner.y + s.between(-2, 34));
}

// Where the pointer puts a carried tile's top-left corner into a box's drop zone, or
// just past its edges.
Point OverBox(ByteStream& s) {
    const facts::DropZone& zone = facts::kDropZones[s.below(static_cast<int>(facts::kDropZones.size()))];
    // A box takes a corner strictly between its limits, so leftMin itself is outside and leftMin +
    // 1 inside. Starting one pixel further out covers both sides of each edge.
    const int left = s.between(zone.leftMin - 1, zone.leftMax + 1);
    const int top = s.between(zone.topMin - 1, zone.topMax + 1);
    // A carried tile is centred under the pointer, so the pointer goes 16 pixels right of and
    // below the wanted corner: corner (80, 100) needs pointer (96, 116).
    return HeadlessProgram::OnBoard(left + 16, top + 16);
}

const platform::Form& FeedbackForm(ByteStream& s) {
    // The cast gives both branches the common type platform::Form.
    return s.below(2) ? static_cast<const platform::Form&>(*ui::Form3) : *ui::Form2;
}

Point OverOk(ByteStream& s) {
    const platform::Button& ok = ui::Form3->Button1();
    // The margin of 4 pixels lets some points miss the button. Whether Form3 is on screen is not
    // asked, so the point may fall on something else.
    return OnForm(*ui::Form3, ok.left() + s.between(-4, ok.width() + 4), ok.top() + s.between(-4, ok.height() + 4));
}

// The title bar's right end, where the close box sits: outside every client area.
Point OverCloseBox(ByteStream& s) {
    const platform::Form& form = s.below(3) == 0 ? *ui::Form1 : FeedbackForm(s);
    // The inner max keeps the range valid for a frame without a top inset, when it shrinks to 1 to
    // 1.
    return {form.left() + form.width() - s.between(2, 20), form.top() + s.between(1, std::max(1, form.frame().top))};
}

Point OverFeedbackWindow(ByteStream& s) {
    const platform::Form& form = FeedbackForm(s);
    return OnForm(form, s.between(-2, form.clientWidth() + 2), s.between(-2, form.clientHeight() + 2));
}

Point AtBoardEdge(ByteStream& s) {
    constexpr std::array xs{-40, -17, -1, 0, 1, 16, 447, 462, 463, 464, 480, 500};
    constexpr std::array ys{-40, -17, -1, 0, 1, 16, 264, 279, 280, 281, 297, 320};
    // A tile let go with its centre off the board goes home unjudged, so the points crowd around
    // the edges. The extra pixel either way turns 463 into 462, 463 or 464.
    return HeadlessProgram::OnBoard(xs[s.below(xs.size())] + s.between(-1, 1), ys[s.below(ys.size())] + s.between(-1, 1));
}

// Braces evaluate from left to right, so x is drawn before y.
Point FarAway(ByteStream& s) { return {s.word(), s.word()}; }

Point AnywhereOnBoard(ByteStream& s) {
    return HeadlessProgram::OnBoard(s.below(facts::kClientWidth), s.below(facts::kClientHeight));
}

Point SomePlace(ByteStream& s, const HeadlessProgram& program) {
    // Repeated cases are weights: tiles where they now are and boxes each get two values of the
    // twelve. Value 11 goes to default, so a new place needs a larger bound as well as a case.
    switch (s.below(12)) {
    case 0:
    case 1: return OverTile(s, program, false);
    case 2: return OverTile(s, program, true);
    case 3: return OverSlot(s);
    case 4:
    case 5: return OverBox(s);
    case 6: return OverOk(s);
    case 7: return OverCloseBox(s);
    case 8: return OverFeedbackWindow(s);
    case 9: return AtBoardEdge(s);
    case 10: return FarAway(s);
    default: return AnywhereOnBoard(s);
    }
}

MouseButton SomeButton(ByteStream& s) {
    // Mostly the left one, as children mostly use it.
    constexpr std::array buttons{MouseButton::Left, MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    return buttons[s.below(buttons.size())];
}

// ---------------------------------------------------------------------------------------
// Actions.

std::ostream& operator<<(std::ostream& out, MouseButton button) {
    // Indexed by the button's numeric value, so the names must stay in the order of the
    // MouseButton values.
    constexpr const char* kNames[] = {"none", "left", "right", "middle"};
    return out << kNames[static_cast<int>(button)];
}

// A far place in small steps costs more than it finds: after this many the rest is one leap.
constexpr std::size_t kStepsBeforeLeap = 64;

// Press at one place, move in steps of a hand's size to another, release there.
void Drag(ByteStream& s, HeadlessProgram& program, std::ostream& log) {
    // Three values of four mean the left button at once; the fourth draws again and may still give
    // left. With even draws that is 3/4 + 1/4 * 1/2, or 7/8.
    const MouseButton button = s.below(4) ? MouseButton::Left : SomeButton(s);
    const Point at = OverTile(s, program, false);
    const Point to = SomePlace(s, program);
    const int step = s.between(1, 40);
    log << "drag " << button << " " << at << "->" << to << " step " << step;
    program.press(at, button);
    std::vector<Point> path = harness::DragPath(at, to, step);
    // Keeps the first 64 points and the last one, so the pointer still reaches the target before
    // the release. A path of 100 loses points 64 to 98, counted from 0, and 65 remain; a path of
    // 65 has nothing to cut.
    if (path.size() > kStepsBeforeLeap + 1) path.erase(path.begin() + kStepsBeforeLeap, path.end() - 1);
    for (const Point p : path) program.move(p);
    program.release(to, button);
}

void DoubleClick(ByteStream& s, HeadlessProgram& program, std::ostream& log) {
    const Point at = SomePlace(s, program);
    const MouseButton button = SomeButton(s);
    log << "double click " << button << " " << at;
    program.press(at, button);
    program.release(at, button);
    // The place and button are drawn once, so all four events share them; only this second press
    // is marked Double.
    program.press(at, button, Clicks::Double);
    program.release(at, button);
}

void Tick(ByteStream& s, HeadlessProgram& program, std::ostream& log) {
    constexpr std::array<platform::Millis, 8> kSteps{1, 100, 499, 500, 501, 1000, 2500, 7000};
    const platform::Millis ms = kSteps[s.below(kSteps.size())];
    log << "advance " << ms << " ms";
    program.advance(ms);
}

platform::Form& AnyForm(ByteStream& s) {
    switch (s.below(3)) {
    case 0: return *ui::Form1;
    case 1: return *ui::Form2;
    default: return *ui::Form3;
    }
}

void CloseFeedbackWindow(ByteStream& s, HeadlessProgram& program, std::ostream& log) {
    platform::Form& form = s.below(2) ? static_cast<platform::Form&>(*ui::Form3) : *ui::Form2;
    log << "close box of " << form.caption();
    // Closing through the program rather than its driver also clears form3Expected when the form
    // is Form3.
    program.closeBox(form);
}

// Rare, since it ends the run: only one byte value in 32 goes through.
void CloseMainWindow(ByteStream& s, HeadlessProgram& program, MainWindow main, std::ostream& log) {
    // The draw comes first so that it uses up the stream even when the window must stay open; both
    // settings then read the following actions from the same bytes.
    if (s.below(32) != 0 || main == MainWindow::StaysOpen) {
        log << "(main window kept open)";
        return;
    }
    log << "close box of the main window";
    program.closeBox(*ui::Form1);
}

void Expose(ByteStream& s, HeadlessProgram& program, std::ostream& log) {
    platform::Form& form = AnyForm(s);
    log << "expose " << form.caption();
    // HeadlessProgram tracks the pointer and the expected Form3, which neither this nor the
    // modifier keys touch, so both go straight to the driver.
    program.driver().expose(form);
}

void Modifiers(ByteStream& s, HeadlessProgram& program, std::ostream& log) {
    // The eight values cover every combination of the three keys: 5 is Shift with Ctrl.
    const unsigned keys = s.below(8);  // Shift, Alt, Ctrl in the low bits
    log << "modifiers " << keys;
    program.driver().setModifiers(platform::ShiftState(keys));
}

}  // namespace

// Plays one action and returns its description. A press may leave its button held for later calls,
// and a release may come for a button that was not down. It does not ask program.ended(), so a
// caller that lets the main window close must ask between calls.
std::string PlayOneAction(ByteStream& s, HeadlessProgram& program, MainWindow main) {
    std::ostringstream log;
    // Repeated cases are weights out of sixteen: a drag has three values, while a press, a move, a
    // release and a clock step have two each. Value 15 reaches default.
    switch (s.below(16)) {
    case 0:
    case 1: {
        const Point at = SomePlace(s, program);
        const MouseButton button = SomeButton(s);
        log << "press " << button << " " << at;
        program.press(at, button);
        break;
    }
    case 2:
    case 3: {
        const Point at = SomePlace(s, program);
        log << "move " << at;
        program.move(at);
        break;
    }
    case 4:
    case 5: {
        const Point at = SomePlace(s, program);
        const MouseButton button = SomeButton(s);
        log << "release " << button << " " << at;
        program.release(at, button);
        break;
    }
    case 6:
    case 7:
    case 8: Drag(s, program, log); break;
    case 9: DoubleClick(s, program, log); break;
    case 10:
    case 11: Tick(s, program, log); break;
    case 12: CloseFeedbackWindow(s, program, log); break;
    case 13: CloseMainWindow(s, program, main, log); break;
    case 14: Expose(s, program, log); break;
    default: Modifiers(s, program, log); break;
    }
    return log.str();
}

}  // namespace harness
