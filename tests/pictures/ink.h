// Small questions the picture tests ask of a bitmap: where is there ink, and
// how thick is it.
#pragma once

#include <cstdint>

#include "pictures/bitmap.h"

namespace pictures_test {

using pictures::Bitmap;

inline bool IsInk(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && (bitmap.at(x, y) >> 24) != 0;
}

// The smallest rectangle holding every inked pixel, edges included.
struct InkBox {
    int left, top, right, bottom;
    friend bool operator==(const InkBox&, const InkBox&) = default;
};

inline InkBox InkBounds(const Bitmap& bitmap) {
    InkBox box{bitmap.width, bitmap.height, -1, -1};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!IsInk(bitmap, x, y)) continue;
            if (x < box.left) box.left = x;
            if (x > box.right) box.right = x;
            if (y < box.top) box.top = y;
            if (y > box.bottom) box.bottom = y;
        }
    }
    return box;
}

inline bool SquareIsInked(const Bitmap& bitmap, int left, int top, int size) {
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            if (!IsInk(bitmap, x, y)) return false;
        }
    }
    return true;
}

// A stroke at most 3 pixels wide cannot hold a 4 x 4 square of ink.
inline bool HasInkedSquare(const Bitmap& bitmap, int size) {
    for (int y = 0; y + size <= bitmap.height; ++y) {
        for (int x = 0; x + size <= bitmap.width; ++x) {
            if (SquareIsInked(bitmap, x, y, size)) return true;
        }
    }
    return false;
}

// A stroke at least 2 pixels wide puts every inked pixel in some 2 x 2 square of ink.
inline bool InkIsAtLeastTwoWide(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (IsInk(bitmap, x, y) && !SquareIsInked(bitmap, x - 1, y - 1, 2) &&
                !SquareIsInked(bitmap, x, y - 1, 2) && !SquareIsInked(bitmap, x - 1, y, 2) &&
                !SquareIsInked(bitmap, x, y, 2)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace pictures_test
