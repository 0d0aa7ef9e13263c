// The pictures as the windows' own images.
#pragma once

#include <memory>

#include "pictures/bitmap.h"
#include "platform/gfx/image.h"

namespace ui {

platform::Image ToImage(const pictures::Bitmap& bitmap);
std::shared_ptr<const platform::Image> ToSharedImage(const pictures::Bitmap& bitmap);

}  // namespace ui
