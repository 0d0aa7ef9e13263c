// The program's entry: the application, its three windows, the event loop.
#include "ui/forms.h"
#include "platform/gui/application.h"

int main() {
    platform::Application app;  // without a display it says so and exits with status 1
    app.setWindowClass("io.github.piyopoko.piyopoko");  // the desktop id: menu entry, icons, metainfo
    app.setTitle("ぴよぽこ");
    ui::Forms forms(app);
    app.run();
    return 0;
}
