// The web page's fonts keep only the characters of web/page_text.txt: every text the
// program's windows can show must be among them, or the page would show a stand-in there.
// The page's own texts are checked as its fonts are made (tools/web_fonts.py).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/gui/button.h"
#include "platform/gui/edit.h"
#include "platform/gfx/font_text.h"
#include "platform/gui/form.h"
#include "platform/testing/headless.h"
#include "platform/gui/label.h"
#include "ui/forms.h"

namespace {

// The list's characters, its notes (lines starting with #) left out.
std::set<char32_t> PageCharacters() {
    std::ifstream list(PIYOPOKO_PAGE_TEXT);
    EXPECT_TRUE(list) << "cannot read " << PIYOPOKO_PAGE_TEXT;
    std::set<char32_t> characters;
    for (std::string line; std::getline(list, line);)
        if (!line.starts_with('#'))
            for (char32_t c : platform::decodeUtf8(line)) characters.insert(c);
    return characters;
}

// Every caption and text of every window and control, shown or not: a hidden control
// still holds a text a change could bring up.
void AddWindowTexts(const platform::Application& app, std::set<std::string>& texts) {
    for (const platform::Form* form : app.forms()) {
        texts.insert(form->caption());
        for (const platform::Control* control : form->controls()) {
            if (auto* label = dynamic_cast<const platform::Label*>(control)) texts.insert(label->caption());
            if (auto* button = dynamic_cast<const platform::Button*>(control)) texts.insert(button->caption());
            if (auto* edit = dynamic_cast<const platform::Edit*>(control)) texts.insert(edit->text());
        }
    }
}

TEST(PageText, HoldsEveryTextOfTheWindows) {
    const std::set<char32_t> page = PageCharacters();
    platform::Headless headless;
    ui::Forms forms(headless.app());
    std::set<std::string> texts;
    AddWindowTexts(headless.app(), texts);
    headless.advance(1000);  // the ticks write the game's counters into the hidden fields
    AddWindowTexts(headless.app(), texts);
    ASSERT_GT(texts.size(), 10u);
    for (const std::string& text : texts)
        for (char32_t c : platform::decodeUtf8(text))
            EXPECT_TRUE(page.contains(c)) << "U+" << std::hex << static_cast<unsigned>(c) << " of \"" << text << '"';
}

}  // namespace
