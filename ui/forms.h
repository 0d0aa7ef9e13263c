// The program's three windows, reached through process-wide references from their
// creation to the end of the run.
#pragma once

#include <memory>

#include "game/random_source.h"
#include "platform/gui/application.h"

namespace ui {

class TForm1;
class TForm2;
class TForm3;

extern TForm1* Form1;  // the board
extern TForm2* Form2;  // "that is right", with the cat
extern TForm3* Form3;  // "that is wrong", with an OK button

// Owns the three windows; the references above live exactly as long as it does.
class Forms {
public:
    // Installs the font aliases, creates the board (which lays out the first problem), then
    // the two feedback windows, hidden.
    explicit Forms(platform::Application& app, game::RandomSource::Clock clock = game::UtcTimeOfDay);
    ~Forms();

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
};

}  // namespace ui
