// Starting a problem: clear the boxes, put the tiles home, draw two addends whose sum
// is at most 9 and show them as red and green apples in the counter slots.
#include "game/game.h"

namespace game {

void Game::BitBtn2Click() {
    state_.BoxDone.fill(0);
    BitBtn1Click();
    view_.DrawGrid();
    random_.SeedFromClock();
    for (int slot = 1; slot <= kSlotCount; ++slot) SetSlot(slot, Holder::Image34);

    // Both draws happen in every pass, so AddendB always depends on this pass's AddendA.
    do {
        state_.AddendA = random_.Draw(8) + 1;
        state_.AddendB = random_.Draw(9 - state_.AddendA) + 1;
    } while (state_.AddendA == state_.LastA || state_.AddendB == state_.LastB);
    state_.LastA = state_.AddendA;
    state_.LastB = state_.AddendB;

    for (int slot = 1; slot <= state_.AddendA; ++slot) SetSlot(slot, Holder::Image32);
    for (int slot = state_.AddendA + 1; slot <= state_.AddendA + state_.AddendB; ++slot)
        SetSlot(slot, Holder::Image33);
}

void Game::BitBtn1Click() {
    for (Tile tile : kHomeOrder) MoveTile(tile, Entry(tile).homeLeft, Entry(tile).homeTop);
}

void Game::MoveTile(Tile tile, int left, int top) {
    state_.Left(tile) = left;
    state_.Top(tile) = top;
    view_.PlaceTile(tile, left, top);
}

void Game::SetSlot(int slot, Holder holder) {
    state_.SlotPicture[slot - 1] = holder;
    view_.ShowSlot(static_cast<Slot>(slot - 1), holder);
}

}  // namespace game
