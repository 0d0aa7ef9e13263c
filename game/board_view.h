// The operations through which the game logic changes what the windows show.
// The windows implement them; the game never touches a window otherwise.
#pragma once

#include <string>

#include "game/board.h"

namespace game {

enum class FeedbackWindow {
    Form2,  // "that is right", with the cat
    Form3,  // "that is wrong", with an OK button
};

enum class Visibility { Hidden, Shown };

// The main window's two hidden text fields.
enum class StatusField { Edit1, Edit2 };

class BoardView {
public:
    virtual ~BoardView() = default;

    // Shows the tile with its top-left corner at (left, top) of the main window.
    virtual void PlaceTile(Tile tile, int left, int top) = 0;
    // Shows the holder's picture in the counter slot.
    virtual void ShowSlot(Slot slot, Holder holder) = 0;
    // Draws the lines of the five answer boxes straight onto the main window.
    virtual void DrawGrid() = 0;
    // Shows or hides a feedback window; repeating either changes nothing.
    virtual void SetWindowVisible(FeedbackWindow window, Visibility visibility) = 0;
    // Puts the text into one of the main window's hidden text fields.
    virtual void ShowStatus(StatusField field, const std::string& text) = 0;
};

}  // namespace game
