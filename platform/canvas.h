// Line drawing straight onto a form's surface, shown at once and remembered nowhere:
// the next repaint of an area erases whatever lines were drawn there.
#pragma once

#include "geometry.h"
#include "image.h"

namespace platform {

class Form;

struct Pen {
    Color color = kBlack;
    int width = 1;
};

// Lines follow a Windows-style pen: the end point is not drawn, and a line of width w
// covers, across its direction, the pixels from c - w/2 to c - w/2 + w - 1 around the
// coordinate c. So a width-2 vertical line at x = 70 covers x = 69 and 70, and a
// width-2 horizontal one at y = 80 covers y = 79 and 80.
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
