// A form put where a test wants it: its client area at a place on the screen, in layout
// pixels, and a caption where the test finds its window by title.
#pragma once

#include "platform/base/geometry.h"
#include "platform/gui/form.h"

namespace platform::testing {

inline Form& placeForm(Form& form, Rect client) {
    form.setLeft(client.x);
    form.setTop(client.y);
    form.setClientWidth(client.width);
    form.setClientHeight(client.height);
    return form;
}

inline Form& placeForm(Form& form, const char* caption, Rect client) {
    form.setCaption(caption);
    return placeForm(form, client);
}

}  // namespace platform::testing
