// Writes a PNG of the board as a child first sees it, made by the program's own windows
// running headless: no display needed. SCALE is the screen's scale, 1 by default.
// Usage: screenshot OUT.png [SCALE]
#include <cstdio>
#include <cstdlib>

#include "platform/gui/application.h"
#include "platform/testing/headless.h"
#include "tools/png_writer.h"
#include "ui/forms.h"
#include "ui/unit1.h"

int main(int argc, char** argv) {
    const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
    if (argc < 2 || argc > 3 || scale < 1) {
        std::fprintf(stderr, "usage: %s OUT.png [SCALE]\n", argv[0]);
        return 2;
    }
    platform::Headless headless(scale);
    // A fixed time of day, so the picture shows the same problem every time.
    ui::Forms forms(headless.app(), [] { return game::TimeOfDay{9, 30, 0, 0}; });
    ui::Form1->show();
    headless.advance(500);  // the first tick draws the boxes

    const platform::Image& board = ui::Form1->surface();
    const std::vector<std::uint32_t> pixels(board.data(), board.data() + board.width() * board.height());
    if (!tools::WritePng(argv[1], board.width(), board.height(), pixels)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
