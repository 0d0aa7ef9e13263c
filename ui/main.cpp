// The program's entry: the application, its three windows, the event loop.
#include "ui/forms.h"
#include "platform/base/messages.h"
#include "platform/gui/application.h"

int main() {
    // Started from a menu, a failure has no terminal to be read in: it is shown in a box too.
    platform::setFailureNotice("ぴよぽこ", "ぴよぽこを はじめられませんでした。");
    platform::Application app;  // without a display it says so and exits with status 1
    app.setWindowClass("io.github.piyopoko.piyopoko");  // the desktop id: menu entry, icons, metainfo
    if (!app.becomeOnlyInstance()) return 0;  // the board already up has come to the front
    app.setTitle("ぴよぽこ");
    ui::Forms forms(app);
    app.run();
    return 0;
}
