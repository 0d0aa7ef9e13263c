// Draws into an image through a translation and a clip rectangle, so that each
// control paints from its own (0,0) and never outside what is being repainted.
// Positions and sizes are layout pixels; the image may hold `scale` × `scale` of its
// own pixels for each of them (a high-density screen), and the painter magnifies
// what it draws to match: fills and pictures as solid blocks, never smoothed.
#pragma once

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"
#include "platform/gfx/image_runs.h"

namespace platform {

class Painter {
public:
    // `origin` is where (0,0) of the painter falls on the target and `clip` the part of
    // the target it may paint, both in layout pixels of the target.
    Painter(Image& target, int scale, Point origin, Rect clip);

    int scale() const { return scale_; }

    void fillRect(Rect rect, Color color);
    // Blends the image by its alpha (alpha 0 leaves the target as it is); each of its
    // pixels covers one layout pixel. `runs` are the image's, made beforehand.
    void drawImage(Point at, const Image& image, const ImageRuns& runs);
    // An image made at the target's own resolution (text rendered for the scale), drawn
    // pixel for pixel with its top-left `offset` image pixels right of and below `at`.
    void drawDeviceImage(Point at, const Image& image, Point offset = {});
    // A one-pixel rectangle outline inside `rect`.
    void drawFrame(Rect rect, Color color);

    // A painter whose (0,0) is the top-left of `area` (in this painter's coordinates) and
    // whose clip is narrowed to it.
    Painter within(Rect area) const;

private:
    // The clip in the target image's own pixels.
    Rect deviceClip() const;

    Image& target_;
    int scale_;
    Point origin_;
    Rect clip_;
};

}  // namespace platform
