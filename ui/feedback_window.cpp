/*
 * Gives a form or a label made by the caller the look the feedback windows share. Form1 is read
 * during the call, so the board must exist before it can become the owner.
 */
#include "ui/feedback_window.h"

#include "ui/fonts.h"
#include "ui/forms.h"
#include "ui/unit1.h"

namespace ui {

void SetUpFeedbackWindow(platform::Form& form, const FeedbackFrame& frame) {
    form.setCaption(frame.caption);
    form.setBorderStyle(platform::BorderStyle::Sizeable);
    form.setLeft(frame.outer.x);
    form.setTop(frame.outer.y);
    form.setWidth(frame.outer.width);
    form.setHeight(frame.outer.height);
    form.setColor(frame.color);
    form.setFont(fonts::WindowFont());
    form.setIcon(frame.icon);
    // Like a dialog of the board: never buried behind it, never modal.
    form.setOwner(Form1);
}

// `caption` and `font` are this function's own copies, so they can be moved from.
void SetUpLabel(platform::Label& label, platform::Rect bounds, std::string caption, platform::FontRequest font) {
    label.setBounds(bounds);
    label.setFont(std::move(font));
    label.setFontColor(platform::kWhite);
    label.setCaption(std::move(caption));
}

}  // namespace ui
