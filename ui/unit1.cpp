#include "ui/unit1.h"

#include "ui/fonts.h"
#include "ui/forms.h"
#include "ui/images.h"
#include "pictures/pictures.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace ui {

using game::kControlSize;
using platform::Rect;

namespace {

// Where the board's window first comes up on the screen, as the forms' own settings have it.
constexpr platform::Point kForm1Place{233, 107};

struct HolderLayout {
    int left, top;
    const pictures::Bitmap& (*picture)();
    bool visible;
};
const HolderLayout kHolders[] = {
    {320, 152, pictures::RedApple, false},   // Image32
    {360, 152, pictures::GreenApple, false}, // Image33
    {424, 16, pictures::Empty, true},        // Image34: shows nothing all the same
};

// The hidden buttons whose click handlers are the game's operations. Never shown, so
// no click reaches them; the game calls the operations directly.
struct HiddenButton {
    const char* caption;
    Rect bounds;
    const char* fontFamily;  // null: the window's font
    int fontHeight;
    void (game::Game::*onClick)();
};
const HiddenButton kHiddenButtons[] = {
    {"1", {80, 152, 33, 33}, fonts::kHeavyGothic, 21, &game::Game::BitBtn1Click},   // BitBtn1
    {"ＧＯ", {400, 152, 49, 33}, fonts::kRounded, 19, &game::Game::BitBtn2Click},   // BitBtn2
    {"3", {120, 152, 33, 33}, fonts::kRounded, 19, &game::Game::BitBtn3Click},      // BitBtn3
    {"Button1", {160, 152, 49, 17}, nullptr, 0, &game::Game::Button1Click},
    {"Button2", {160, 168, 49, 17}, nullptr, 0, &game::Game::Button2Click},
    {"Button3", {216, 152, 49, 17}, nullptr, 0, &game::Game::Button3Click},
    {"Button4", {216, 168, 49, 17}, nullptr, 0, nullptr},
};

struct HiddenEdit {
    const char* text;
    Rect bounds;
};
const HiddenEdit kEdits[] = {
    {"Edit1", {392, 112, 57, 20}},  // receives AllCorrect on every tick
    {"Edit2", {392, 88, 57, 20}},   // receives SuccessTicks on every tick
};

const pictures::Bitmap& SymbolPicture(game::Symbol symbol) {
    if (symbol == game::Symbol::Plus) return pictures::Plus();
    if (symbol == game::Symbol::Equals) return pictures::Equals();
    return pictures::Digit(static_cast<int>(symbol));
}

}  // namespace

TForm1::TForm1(platform::Application& app, game::RandomSource::Clock clock)
    : platform::Form(app), random_(std::move(clock)), Timer1_(*this) {
    Form1 = this;
    CreateFrame();
    CreatePictures();
    CreateHiddenControls();
    Timer1_.setInterval(game::kTickMillis);
    Timer1_.onTimer = [this](platform::Timer&) { Timer1Timer(); };
    onShow = [this](platform::Form&) { FormShow(); };
    FormCreate();
}

void TForm1::CreateFrame() {
    setCaption("ぴよぽこ");
    setBorderStyle(platform::BorderStyle::Single);
    setClientWidth(game::kClientWidth);
    setClientHeight(game::kClientHeight);
    setColor(platform::kGreen);
    setFont(fonts::WindowFont());
    setLeft(kForm1Place.x);
    setTop(kForm1Place.y);
    setIcon(ToImage(pictures::Form1Icon()));
}

void TForm1::CreatePictures() {
    for (const game::TileLayout& entry : game::kTiles) {
        auto& tile = *tiles_.emplace_back(std::make_unique<platform::Picture>(*this));
        tile.setBounds({entry.homeLeft, entry.homeTop, kControlSize, kControlSize});
        tile.setPicture(ToSharedImage(SymbolPicture(entry.symbol)));
        if (entry.symbol <= game::Symbol::Digit9) tile.setHint(std::to_string(static_cast<int>(entry.symbol)));
        tile.onMouseDown = [this](auto& sender, auto button, auto shift, int x, int y) {
            TileMouseDown(sender, button, shift, x, y);
        };
        tile.onMouseMove = [this](auto& sender, auto, auto shift, int x, int y) { TileMouseMove(sender, shift, x, y); };
        tile.onMouseUp = [this](auto& sender, auto button, auto shift, int x, int y) {
            TileMouseUp(sender, button, shift, x, y);
        };
    }
    // Slots and holders only show pictures. They lie over the tiles, so a tile dropped
    // right under one could never be picked up again if they took the presses.
    for (int left : game::kSlotLeft) {
        auto& slot = *slots_.emplace_back(std::make_unique<platform::Picture>(*this));
        slot.setBounds({left, game::kSlotTop, kControlSize, kControlSize});
        slot.setEnabled(false);
    }
    for (const HolderLayout& entry : kHolders) {
        auto& holder = *holders_.emplace_back(std::make_unique<platform::Picture>(*this));
        holder.setBounds({entry.left, entry.top, kControlSize, kControlSize});
        holder.setPicture(ToSharedImage(entry.picture()));
        holder.setVisible(entry.visible);
        holder.setEnabled(false);
    }
}

void TForm1::CreateHiddenControls() {
    for (const HiddenButton& entry : kHiddenButtons) {
        auto& button = *buttons_.emplace_back(std::make_unique<platform::Button>(*this));
        button.setVisible(false);
        button.setBounds(entry.bounds);
        button.setCaption(entry.caption);
        if (entry.fontFamily) button.setFont({entry.fontFamily, entry.fontHeight, platform::FontWeight::Regular});
        if (entry.onClick) button.onClick = [this, op = entry.onClick](platform::Control&) { (game_.*op)(); };
    }
    for (const HiddenEdit& entry : kEdits) {
        auto& edit = *edits_.emplace_back(std::make_unique<platform::Edit>(*this));
        edit.setVisible(false);
        edit.setBounds(entry.bounds);
        edit.setText(entry.text);
    }
}

void TForm1::FormCreate() { game_.BitBtn2Click(); }

void TForm1::FormShow() { DrawGrid(); }

void TForm1::PlaceTile(game::Tile tile, int left, int top) {
    // One move rather than Top then Left: the same end, and only the two rectangles
    // the tile left and entered are repainted.
    TileImage(tile).setBounds({left, top, kControlSize, kControlSize});
}

void TForm1::ShowSlot(game::Slot slot, game::Holder holder) {
    SlotImage(slot).setPicture(HolderImage(holder).picture());
}

void TForm1::DrawGrid() {
    platform::Canvas& pen = canvas();
    pen.pen() = {platform::kWhite, game::kGridPenWidth};
    for (const game::Line& line : game::kGridLines) {
        pen.moveTo(line.x1, line.y1);
        pen.lineTo(line.x2, line.y2);
    }
}

void TForm1::SetWindowVisible(game::FeedbackWindow window, game::Visibility visibility) {
    platform::Form& form = window == game::FeedbackWindow::Form2 ? static_cast<platform::Form&>(*Form2) : *Form3;
    form.setVisible(visibility == game::Visibility::Shown);
}

void TForm1::ShowStatus(game::StatusField field, const std::string& text) {
    edits_[field == game::StatusField::Edit1 ? 0 : 1]->setText(text);
}

void TForm1::Timer1Timer() { game_.Timer1Timer(); }

}  // namespace ui
