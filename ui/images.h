// The pictures as the windows' own images.
#pragma once

#include <memory>

#include "pictures/bitmap.h"
#include "platform/gfx/image.h"

namespace ui {

platform::Image ToImage(const pictures::Bitmap& bitmap);
// The same image for every call with the same picture, kept for the whole run.
std::shared_ptr<const platform::Image> ToSharedImage(const pictures::Bitmap& bitmap);

}  // namespace ui
