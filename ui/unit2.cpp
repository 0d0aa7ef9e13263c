/*
 * Builds the whole feedback window in its constructor: frame first, then label and picture.
 */
#include "ui/unit2.h"

#include "ui/feedback_window.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "pictures/pictures.h"

namespace ui {

TForm2::TForm2(platform::Application& app) : platform::Form(app), Label1_(*this), Image1_(*this) {
    SetUpFeedbackWindow(*this, {"Form2", {90, 82, 167, 153}, platform::kGreen, ToImage(pictures::Form2Icon())});
    SetUpLabel(Label1_, {8, 8, 145, 29}, "あってるよ", {fonts::kRounded, 29, platform::FontWeight::Regular});
    // Starts at y 40, just under the label, which ends at 8 + 29 = 37.
    Image1_.setBounds({32, 40, 89, 73});
    Image1_.setPicture(ToSharedImage(pictures::Cat()));
}

}  // namespace ui
