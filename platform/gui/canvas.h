// Line drawing straight onto a form's surface, remembered nowhere: the next repaint of an
// area erases whatever lines were drawn there. The lines a handler draws are shown as
// it returns, all in one present.
#pragma once

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform {

class Form;

struct Pen {
    Color color = kBlack;
    int width = 1;
};

// Lines follow a Windows-style pen, kept simple: the one-pixel line from the start to
// the end point, end point excluded, is stamped with a w × w square whose top-left is
// w/2 up and left of each pixel. So a width-2 line covers c - 1 and c across its
// direction: from (70,80) to (70,150) it covers x = 69..70, y = 79..149.
class Canvas {
public:
    explicit Canvas(Form& form) : form_(form) {}

    Pen& pen() { return pen_; }
    const Pen& pen() const { return pen_; }

    void moveTo(int x, int y) { position_ = {x, y}; }
    // Draws from the current position to (x, y), excluding (x, y), and moves there.
    void lineTo(int x, int y);
    Point penPosition() const { return position_; }

private:
    Form& form_;
    Pen pen_;
    Point position_;
};

}  // namespace platform
