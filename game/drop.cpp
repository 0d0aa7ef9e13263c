// Judging a drop: find the box whose drop zone holds the released tile's top-left
// corner and decide by the tile's symbol whether it belongs there.
#include "game/game.h"

namespace game {

namespace {

std::optional<Symbol> DigitIn(int digit, int lowest, int highest) {
    if (digit < lowest || digit > highest) return std::nullopt;
    return DigitSymbol(digit);
}

}  // namespace

std::optional<Symbol> Game::Expected(const AnswerBox& box) const {
    switch (box.expects) {
        case Expects::AddendA: return DigitIn(state_.AddendA, 1, 8);
        case Expects::Plus: return Symbol::Plus;
        case Expects::AddendB: return DigitIn(state_.AddendB, 1, 8);
        case Expects::Equals: return Symbol::Equals;
        case Expects::Sum: return DigitIn(state_.AddendA + state_.AddendB, 2, 9);
    }
    return std::nullopt;
}

void Game::BitBtn3Click() {
    view_.DrawGrid();
    const int box = BoxAt(state_.DropLeft, state_.DropTop);
    if (box == 0) return;
    state_.DropBox = box;
    const std::optional<Symbol> expected = Expected(kBoxes[box - 1]);
    if (expected && Entry(state_.DropTile).symbol == *expected)
        Button1Click();
    else
        Button2Click();
}

void Game::Button1Click() {
    state_.BoxDone[state_.DropBox - 1] = 1;
    bool allDone = true;
    for (int done : state_.BoxDone) allDone = allDone && done == 1;
    if (allDone) state_.AllCorrect = 1;
}

void Game::Button2Click() { view_.SetWindowVisible(FeedbackWindow::Form3, Visibility::Shown); }

}  // namespace game
