#include "ui/forms.h"

#include "ui/fonts.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

Forms::Forms(platform::Application& app, game::RandomSource::Clock clock) {
    fonts::InstallAliases();  // here, so that every program and test that builds the windows has them
    form1_ = std::make_unique<TForm1>(app, std::move(clock));  // sets Form1 before its creation handler runs
    form2_ = std::make_unique<TForm2>(app);
    Form2 = form2_.get();
    form3_ = std::make_unique<TForm3>(app);
    Form3 = form3_.get();
}

Forms::~Forms() {
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

}  // namespace ui
