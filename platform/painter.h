// Draws into an image through a translation and a clip rectangle, so that each
// control paints from its own (0,0) and never outside what is being repainted.
#pragma once

#include "geometry.h"
#include "image.h"
#include "image_runs.h"

namespace platform {

class Painter {
public:
    // `origin` is where (0,0) of the painter falls on the target; `clip` is in target coordinates.
    Painter(Image& target, Point origin, Rect clip);

    // The clip in the painter's own coordinates.
    Rect clip() const { return clip_.translated(Point{} - origin_); }

    void fillRect(Rect rect, Color color);
    // Blends the image by its alpha: alpha 0 leaves the target as it is.
    void drawImage(Point at, const Image& image);
    // The same, faster, with the image's runs made beforehand.
    void drawImage(Point at, const Image& image, const ImageRuns& runs);
    // A one-pixel rectangle outline inside `rect`.
    void drawFrame(Rect rect, Color color);

    // A painter whose (0,0) is the top-left of `area` (in this painter's coordinates) and
    // whose clip is narrowed to it.
    Painter within(Rect area) const;

private:
    Image& target_;
    Point origin_;
    Rect clip_;
};

}  // namespace platform
