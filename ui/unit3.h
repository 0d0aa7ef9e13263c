// The "that is wrong" window: maroon, asking for the number to be put back, with an
// OK button that closes it.
#pragma once

#include "platform/gui/button.h"
#include "platform/gui/form.h"
#include "platform/gui/label.h"

namespace ui {

class TForm3 : public platform::Form {
public:
    explicit TForm3(platform::Application& app);

    // Hides the window; the tile judged wrong stays where the child left it.
    void Button1Click();

    platform::Button& Button1() { return Button1_; }

private:
    platform::Label Label1_;
    platform::Label Label2_;
    platform::Label Label3_;
    platform::Button Button1_;
};

}  // namespace ui
