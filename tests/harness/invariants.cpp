#include "tests/harness/invariants.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/support/board_facts.h"
#include "ui/unit1.h"
#include "ui/unit3.h"

namespace harness {

namespace {

namespace facts = board_facts;
using platform::Rect;

// How much of a tile, each way, stays on the board wherever it was let go.
constexpr int kCornerInReach = 16;

bool IsFlag(int value) { return value == 0 || value == 1; }

bool IsTile(const platform::Control* control) {
    for (int i = 0; i < game::kTileCount; ++i)
        if (&ui::Form1->TileImage(static_cast<game::Tile>(i)) == control) return true;
    return false;
}

// The controls stacked over the tiles that would take a press, where they overlap `area`.
std::vector<Rect> CoversOf(Rect area) {
    std::vector<Rect> covers;
    for (const platform::Control* control : ui::Form1->controls()) {
        if (!control->visible() || !control->enabled() || IsTile(control)) continue;
        const Rect overlap = intersection(control->bounds(), area);
        if (!overlap.empty()) covers.push_back(overlap);
    }
    return covers;
}

// Whether the rectangles leave some pixel of `area` uncovered. Cuts the area along every
// edge of the covers; each cell is then covered all over or not at all.
bool LeavesAGap(Rect area, const std::vector<Rect>& covers) {
    std::vector<int> xs{area.x}, ys{area.y};
    for (const Rect& cover : covers) {
        xs.insert(xs.end(), {cover.x, cover.right()});
        ys.insert(ys.end(), {cover.y, cover.bottom()});
    }
    for (int x : xs) {
        if (x < area.x || x >= area.right()) continue;
        for (int y : ys) {
            if (y < area.y || y >= area.bottom()) continue;
            const platform::Point cell{x, y};
            if (std::none_of(covers.begin(), covers.end(), [&](const Rect& c) { return c.contains(cell); }))
                return true;
        }
    }
    return false;
}

std::string GameVariablesBroken(const game::GameState& s) {
    std::ostringstream why;
    if (s.AddendA < 1 || s.AddendB < 1 || s.AddendA + s.AddendB > 9)
        why << "addends " << s.AddendA << " + " << s.AddendB;
    else if (!IsFlag(s.Dragging) || !IsFlag(s.AllCorrect))
        why << "Dragging " << s.Dragging << ", AllCorrect " << s.AllCorrect;
    else if (!std::all_of(s.BoxDone.begin(), s.BoxDone.end(), IsFlag))
        why << "a BoxDone that is not 0 or 1";
    else if (s.SuccessTicks < 0 || s.SuccessTicks > 4)
        why << "SuccessTicks " << s.SuccessTicks;
    return why.str();
}

}  // namespace

bool WithinReach(game::Tile tile) {
    const Rect area = intersection(ui::Form1->TileImage(tile).bounds(), {0, 0, facts::kClientWidth, facts::kClientHeight});
    return area.width >= kCornerInReach && area.height >= kCornerInReach && LeavesAGap(area, CoversOf(area));
}

std::string BrokenInvariant(const HeadlessProgram& program) {
    if (std::string why = GameVariablesBroken(program.state()); !why.empty()) return why;
    if (ui::Form3->visible() != program.form3Expected())
        return program.form3Expected() ? "Form3 is hidden, though a wrong drop came after its last OK and close"
                                       : "Form3 is on screen, though no wrong drop came after its last OK or close";
    const game::GameState& state = program.state();
    for (int i = 0; i < game::kTileCount; ++i) {
        const auto tile = static_cast<game::Tile>(i);
        const platform::Picture& control = ui::Form1->TileImage(tile);
        const auto where = [&] {
            return "tile " + std::string(facts::kTiles[i].control) + " at (" + std::to_string(state.Left(tile)) + ", " +
                   std::to_string(state.Top(tile)) + ")";
        };
        if (control.left() != state.Left(tile) || control.top() != state.Top(tile)) return where() + " is shown elsewhere";
        // A tile may be carried anywhere while a button is held; once all are let go,
        // every tile must be where a hand can pick it up again.
        if (!program.holdsAny() && !WithinReach(tile)) return where() + " is out of reach";
    }
    return {};
}

}  // namespace harness
