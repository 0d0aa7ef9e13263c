/*
 * Builds the maroon window from three text labels and a button whose click hides it.
 */
#include "ui/unit3.h"

#include "ui/feedback_window.h"
#include "ui/fonts.h"
#include "ui/forms.h"
#include "ui/images.h"
#include "pictures/pictures.h"

namespace ui {

TForm3::TForm3(platform::Application& app)
    : platform::Form(app), Label1_(*this), Label2_(*this), Label3_(*this), Button1_(*this) {
    SetUpFeedbackWindow(*this, {"Form3", {90, 238, 160, 196}, platform::kMaroon, ToImage(pictures::Form3Icon())});
    SetUpLabel(Label1_, {16, 8, 116, 29}, "ちがうよ", {fonts::kRounded, 29, platform::FontWeight::Regular});
    SetUpLabel(Label2_, {16, 56, 120, 16}, "すうじをもとに", {fonts::kGothic, 16, platform::FontWeight::Bold});
    SetUpLabel(Label3_, {32, 88, 96, 16}, "もどしてね。", {fonts::kGothic, 16, platform::FontWeight::Regular});
    Button1_.setBounds({40, 120, 73, 33});
    Button1_.setFont({fonts::kGothic, 16, platform::FontWeight::Bold});
    Button1_.setFontColor(platform::kBlack);
    Button1_.setCaption("ＯＫ");
    // Captures nothing and reads Form3 at click time, so Form3 must point to a live window by
    // then.
    Button1_.onClick = [](platform::Control&) { Form3->Button1Click(); };
}

// Hides whatever Form3 points to, not this object, so a second TForm3 would not close itself.
void TForm3::Button1Click() { Form3->hide(); }

}  // namespace ui
