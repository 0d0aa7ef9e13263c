// The main window: the green board with the counter slots, the answer boxes, the 22
// tiles, the timer, and the hidden controls whose click handlers are the game's operations.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/game.h"
#include "platform/gui/button.h"
#include "platform/gui/edit.h"
#include "platform/gui/form.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"

namespace ui {

class TForm1 : public platform::Form, public game::BoardView {
public:
    TForm1(platform::Application& app, game::RandomSource::Clock clock);

    // Lays out the first problem; runs at the end of the window's creation.
    void FormCreate();
    // Draws the boxes as soon as the board is on screen: the ones drawn at creation are
    // not seen, and the first tick is half a second away.
    void FormShow();

    // The board as the game logic sees it.
    void PlaceTile(game::Tile tile, int left, int top) override;
    void ShowSlot(game::Slot slot, game::Holder holder) override;
    void DrawGrid() override;
    void SetWindowVisible(game::FeedbackWindow window, game::Visibility visibility) override;
    void ShowStatus(game::StatusField field, const std::string& text) override;

    // One set of mouse handlers for all 22 tiles; the sender tells the tile.
    void TileMouseDown(platform::Control& sender, platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void TileMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void TileMouseUp(platform::Control& sender, platform::MouseButton button, platform::ShiftState shift, int x, int y);

    void Timer1Timer();

    const game::GameState& State() const { return state_; }
    platform::Picture& TileImage(game::Tile tile) { return *tiles_[static_cast<int>(tile)]; }
    platform::Picture& SlotImage(game::Slot slot) { return *slots_[static_cast<int>(slot)]; }
    platform::Picture& HolderImage(game::Holder holder) { return *holders_[static_cast<int>(holder)]; }
    const platform::Edit& Edit2() const { return *edits_[1]; }

private:
    void CreateFrame();
    void CreatePictures();
    void CreateHiddenControls();
    game::Tile TileOf(const platform::Control& sender) const;

    game::GameState state_;
    game::RandomSource random_;
    game::Game game_{state_, *this, random_};

    // Created in stacking order: tiles, then slots over them, then the holders.
    std::vector<std::unique_ptr<platform::Picture>> tiles_;
    std::vector<std::unique_ptr<platform::Picture>> slots_;
    std::vector<std::unique_ptr<platform::Picture>> holders_;
    std::vector<std::unique_ptr<platform::Button>> buttons_;
    std::vector<std::unique_ptr<platform::Edit>> edits_;
    platform::Timer Timer1_;
};

}  // namespace ui
