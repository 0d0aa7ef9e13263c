#include "tests/harness/headless_program.h"

#include <algorithm>
#include <iterator>

#include "tests/support/board_facts.h"
#include "tests/harness/drag_path.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace harness {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// The time of day `ms` after midnight UTC, wrapping at midnight as the real clock does.
game::TimeOfDay TimeOfDayAt(std::int64_t ms) {
    ms %= kMsPerDay;
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

// A frame like a window manager's, so that title bars and close boxes lie outside the
// client areas as they do on a desktop.
constexpr platform::FrameInsets kFrame{1, 24, 1, 1};

char Digit(int value) { return static_cast<char>('0' + value); }

// Whether a tile showing `symbol`, let go with its top-left corner at `corner` in the
// problem a + b, is judged wrong. The judge goes by the tile's symbol, not by which tiles
// share its Left; a tile whose centre lies off the board goes home first, and no home
// lies in a box.
bool JudgedWrong(char symbol, Point corner, int a, int b) {
    namespace facts = board_facts;
    const Point centre = corner + Point{facts::kControlSize / 2, facts::kControlSize / 2};
    if (!platform::Rect{0, 0, facts::kClientWidth, facts::kClientHeight}.contains(centre)) return false;
    for (const facts::DropZone& zone : facts::kDropZones) {
        if (zone.leftMin < corner.x && corner.x < zone.leftMax && zone.topMin < corner.y && corner.y < zone.topMax)
            return symbol != ExpectedSymbol(zone.expects, a, b);
    }
    return false;
}

}  // namespace

char ExpectedSymbol(std::string_view expects, int a, int b) {
    if (expects == "AddendA") return Digit(a);
    if (expects == "AddendB") return Digit(b);
    if (expects == "Sum") return Digit(a + b);
    return expects.front();  // the plus or the equals sign
}

HeadlessProgram::HeadlessProgram(std::uint32_t clockStart)
    : clockStart_(clockStart), forms_(headless_.app(), [this] { return TimeOfDayAt(clockStart_ + driver().now()); }) {
    driver().setFrame(kFrame);
    WatchTheGame();
    ui::Form1->show();
    driver().settle();
}

// Each wrapper runs the program's own handler first, so the game sees every event as it
// would without the harness.
void HeadlessProgram::WatchTheGame() {
    for (int i = 0; i < game::kTileCount; ++i) {
        platform::Picture& tile = ui::Form1->TileImage(static_cast<game::Tile>(i));
        tile.onMouseUp = [this, symbol = board_facts::kTiles[i].symbol, handler = std::move(tile.onMouseUp)](
                             platform::Control& sender, MouseButton button, platform::ShiftState shift, int x, int y) {
            const bool wrong = JudgedWrong(symbol, {sender.left(), sender.top()}, state().AddendA, state().AddendB);
            handler(sender, button, shift, x, y);
            if (wrong) form3Expected_ = true;
        };
    }
    platform::Button& ok = ui::Form3->Button1();
    ok.onClick = [this, handler = std::move(ok.onClick)](platform::Control& sender) {
        handler(sender);
        form3Expected_ = false;
    };
}

HeadlessProgram::~HeadlessProgram() = default;

const game::GameState& HeadlessProgram::state() const { return ui::Form1->State(); }

Point HeadlessProgram::OnBoard(int x, int y) { return ui::Form1->clientOrigin() + Point{x, y}; }

void HeadlessProgram::press(Point screen, MouseButton button, platform::Clicks clicks) {
    pointer_ = screen;
    driver().press(screen, button, clicks);
}

void HeadlessProgram::move(Point screen) {
    pointer_ = screen;
    driver().move(screen);
}

void HeadlessProgram::release(Point screen, MouseButton button) {
    pointer_ = screen;
    driver().release(screen, button);
}

void HeadlessProgram::drag(Point from, Point to, MouseButton button) {
    press(from, button);
    for (const Point at : DragPath(from, to, 8)) move(at);
    release(to, button);
}

void HeadlessProgram::closeBox(platform::Form& form) {
    driver().closeBox(form);
    if (&form == ui::Form3) form3Expected_ = false;
}

constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

bool HeadlessProgram::holdsAny() const {
    return std::any_of(std::begin(kButtons), std::end(kButtons), [this](MouseButton b) { return holds(b); });
}

void HeadlessProgram::releaseAll() {
    for (MouseButton button : kButtons)
        if (holds(button)) release(pointer_, button);
}

}  // namespace harness
