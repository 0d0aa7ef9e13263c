// The timer tick: keeps the grid on screen, and after a solved problem shows Form2,
// starts the next problem on ticks 4 and 5 and hides Form2 again on tick 5.
#include <string>

#include "game/game.h"

namespace game {

void Game::Timer1Timer() {
    view_.ShowStatus(StatusField::Edit1, std::to_string(state_.AllCorrect));
    view_.DrawGrid();
    if (state_.AllCorrect == 1) ++state_.SuccessTicks;
    if (state_.SuccessTicks > 0) view_.SetWindowVisible(FeedbackWindow::Form2, Visibility::Shown);
    if (state_.SuccessTicks > 3) Button3Click();
    if (state_.SuccessTicks > 4) {
        view_.SetWindowVisible(FeedbackWindow::Form2, Visibility::Hidden);
        state_.AllCorrect = 0;
        state_.SuccessTicks = 0;
    }
    view_.ShowStatus(StatusField::Edit2, std::to_string(state_.SuccessTicks));
}

void Game::Button3Click() { BitBtn2Click(); }

}  // namespace game
