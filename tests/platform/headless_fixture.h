// A headless application with one main form at a known place on the screen, and the
// small helpers the platform tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/testing/headless.h"
#include "platform/gui/picture.h"
#include "tests/platform/place_form.h"

namespace platform::testing {

inline constexpr Color kBoard{0, 128, 0};
inline constexpr Point kMainOrigin{200, 100};  // client origin of the main form on the screen

inline std::shared_ptr<const Image> solidImage(int width, int height, Color color) {
    return std::make_shared<const Image>(width, height, color.pixel());
}

class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() {
        placeForm(main, {kMainOrigin.x, kMainOrigin.y, 464, 281}).setColor(kBoard);
        main.show();
        driver().settle();
    }

    Headless& driver() { return headless; }
    // A screen point from a point in the main form's client area.
    static Point onMain(int x, int y) { return kMainOrigin + Point{x, y}; }

    Picture& addPicture(Form& form, Rect bounds, Color color) {
        auto& picture = *pictures_.emplace_back(std::make_unique<Picture>(form));
        picture.setBounds(bounds);
        picture.setPicture(solidImage(bounds.width, bounds.height, color));
        return picture;
    }

    // A further form, hidden, that lives as long as the test.
    Form& makeForm() { return *forms_.emplace_back(std::make_unique<Form>(app)); }

    // A further shown form with its client area at `client` on the screen.
    Form& addForm(Rect client, Color color) {
        Form& form = placeForm(makeForm(), client);
        form.setColor(color);
        form.show();
        driver().settle();
        return form;
    }

    Headless headless;
    Application& app = headless.app();
    Form main{app};

private:
    // Controls go before the forms they sit on: declared after them.
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Picture>> pictures_;
};

}  // namespace platform::testing
