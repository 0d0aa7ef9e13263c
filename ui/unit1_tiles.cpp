// Tile dragging: the 22 tiles share these handlers and are told apart by the sender.
#include "ui/unit1.h"

namespace ui {

game::Tile TForm1::TileOf(const platform::Control& sender) const {
    for (int i = 0; i < game::kTileCount; ++i)
        if (tiles_[i].get() == &sender) return static_cast<game::Tile>(i);
    return game::Tile::Image2;  // only tiles are bound to these handlers
}

// Any button picks a tile up; only the left one also captures the mouse (the layer's job).
void TForm1::TileMouseDown(platform::Control& sender, platform::MouseButton, platform::ShiftState, int, int) {
    game_.TileMouseDown(TileOf(sender));
}

void TForm1::TileMouseMove(platform::Control& sender, platform::ShiftState, int x, int y) {
    game_.TileMouseMove(TileOf(sender), x, y);
}

void TForm1::TileMouseUp(platform::Control& sender, platform::MouseButton, platform::ShiftState, int, int) {
    game_.TileMouseUp(TileOf(sender));
}

}  // namespace ui
