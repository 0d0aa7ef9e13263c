// The "that is right" window: green, with a smiling cat. The success sequence shows
// it for two seconds after a problem is solved.
#pragma once

#include "platform/gui/form.h"
#include "platform/gui/label.h"
#include "platform/gui/picture.h"

namespace ui {

class TForm2 : public platform::Form {
public:
    explicit TForm2(platform::Application& app);

private:
    platform::Label Label1_;
    platform::Picture Image1_;
};

}  // namespace ui
