#include "tests/harness/scripted_player.h"

#include <optional>

#include "tests/support/board_facts.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace harness {

namespace {

namespace facts = board_facts;
using game::Tile;
using platform::Rect;

// The player reads the board from the facts, not from the code's tables, so that it
// picks the tiles and judges the result as a child would even when a table slips.
constexpr Rect kBoard{0, 0, facts::kClientWidth, facts::kClientHeight};

const facts::Tile& FactsOf(Tile tile) { return facts::kTiles[static_cast<std::size_t>(tile)]; }

constexpr Point kGrip{16, 16};
// Enough to let a whole success sequence run: five ticks.
constexpr platform::Millis kSuccessSequence = 2500;

bool OnAFeedbackWindow(Point screen) {
    for (const platform::Form* form : {static_cast<const platform::Form*>(ui::Form2), static_cast<const platform::Form*>(ui::Form3)}) {
        const Point origin = form->clientOrigin();
        if (form->visible() && Rect{origin.x, origin.y, form->clientWidth(), form->clientHeight()}.contains(screen))
            return true;
    }
    return false;
}

// A screen point where a press lands on the tile itself.
std::optional<Point> GripOn(Tile tile) {
    const platform::Picture& control = ui::Form1->TileImage(tile);
    const Rect area = intersection(control.bounds(), kBoard);
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x) {
            const Point screen = HeadlessProgram::OnBoard(x, y);
            if (ui::Form1->controlAt({x, y}) == &control && !OnAFeedbackWindow(screen)) return screen;
        }
    return std::nullopt;
}

// The tile lying over `tile` at its first uncovered pixel, to be moved out of the way.
std::optional<Tile> TileOver(Tile tile) {
    const Rect area = intersection(ui::Form1->TileImage(tile).bounds(), kBoard);
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            for (int i = 0; i < game::kTileCount; ++i)
                if (ui::Form1->controlAt({x, y}) == &ui::Form1->TileImage(static_cast<Tile>(i))) return static_cast<Tile>(i);
    return std::nullopt;
}

// Carries the tile, gripped at `from`, so that its top-left corner lands on `corner`.
void Carry(HeadlessProgram& program, Point from, Point corner) {
    program.drag(from, HeadlessProgram::OnBoard(corner.x, corner.y) + kGrip);
}

std::vector<Tile> TilesShowing(char symbol) {
    std::vector<Tile> tiles;
    for (std::size_t i = 0; i < facts::kTiles.size(); ++i)
        if (facts::kTiles[i].symbol == symbol) tiles.push_back(static_cast<Tile>(i));
    return tiles;
}

char Wanted(const game::GameState& state, int box) {
    return harness::ExpectedSymbol(facts::kDropZones[box].expects, state.AddendA, state.AddendB);
}

// Finds a tile of the symbol that a press can reach, moving the tiles that lie over it
// home one by one.
std::optional<std::pair<Tile, Point>> ReachableTile(HeadlessProgram& program, char symbol) {
    for (int attempt = 0; attempt < game::kTileCount; ++attempt) {
        for (Tile tile : TilesShowing(symbol))
            if (auto grip = GripOn(tile)) return std::pair{tile, *grip};
        const std::optional<Tile> cover = TileOver(TilesShowing(symbol).front());
        const std::optional<Point> coverGrip = cover ? GripOn(*cover) : std::nullopt;
        if (!coverGrip) return std::nullopt;
        Carry(program, *coverGrip, {FactsOf(*cover).homeLeft, FactsOf(*cover).homeTop});
    }
    return std::nullopt;
}

std::string DismissTheMaroonWindow(HeadlessProgram& program) {
    if (!ui::Form3->visible()) return {};
    const platform::Button& ok = ui::Form3->Button1();
    const Point at = ui::Form3->clientOrigin() + Point{ok.left() + ok.width() / 2, ok.top() + ok.height() / 2};
    program.press(at, MouseButton::Left);
    program.release(at, MouseButton::Left);
    return ui::Form3->visible() ? "the OK button did not take the maroon window away" : "";
}

std::string FillTheBoxes(HeadlessProgram& program) {
    for (int box = 0; box < static_cast<int>(facts::kDropZones.size()); ++box) {
        if (program.state().BoxDone[box] == 1) continue;
        const char symbol = Wanted(program.state(), box);
        const auto found = ReachableTile(program, symbol);
        if (!found) return "no tile for box " + std::to_string(box + 1) + " can be picked up";
        Carry(program, found->second, {facts::kBoxDrops[box].left, facts::kBoxDrops[box].top});
        if (program.state().BoxDone[box] != 1) return "the right tile did not complete box " + std::to_string(box + 1);
        if (std::string why = DismissTheMaroonWindow(program); !why.empty()) return why;
    }
    return program.state().AllCorrect == 1 ? "" : "five right tiles did not solve the problem";
}

}  // namespace

std::string SolveCurrentProblem(HeadlessProgram& program) {
    if (program.ended()) return "the program has ended";
    program.releaseAll();
    if (std::string why = DismissTheMaroonWindow(program); !why.empty()) return why;
    if (program.state().AllCorrect != 1) {
        if (std::string why = FillTheBoxes(program); !why.empty()) return why;
    }
    program.advance(kSuccessSequence);
    const game::GameState& state = program.state();
    if (state.AllCorrect != 0 || state.SuccessTicks != 0 || ui::Form2->visible())
        return "the success sequence did not end";
    for (std::size_t i = 0; i < facts::kTiles.size(); ++i)
        if (state.TileLeft[i] != facts::kTiles[i].homeLeft || state.TileTop[i] != facts::kTiles[i].homeTop)
            return "the next problem did not put " + std::string(facts::kTiles[i].control) + " home";
    return {};
}

}  // namespace harness
