// A BoardView that only remembers the calls made to it, in order, as readable text,
// and a fixture that plays against it with a clock the test sets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"

namespace game::testing {

inline const char* Name(FeedbackWindow window) { return window == FeedbackWindow::Form2 ? "Form2" : "Form3"; }
inline const char* Name(Visibility visibility) { return visibility == Visibility::Shown ? "Shown" : "Hidden"; }
inline const char* Name(StatusField field) { return field == StatusField::Edit1 ? "Edit1" : "Edit2"; }
inline const char* Name(Holder holder) {
    switch (holder) {
        case Holder::Image32: return "Image32";
        case Holder::Image33: return "Image33";
        case Holder::Image34: return "Image34";
    }
    return "?";
}

class RecordingBoardView : public BoardView {
public:
    void PlaceTile(Tile tile, int left, int top) override {
        calls.push_back("PlaceTile(" + std::to_string(static_cast<int>(tile) + 2) + "," + std::to_string(left) + "," +
                        std::to_string(top) + ")");
    }
    void ShowSlot(Slot slot, Holder holder) override {
        calls.push_back("ShowSlot(" + std::to_string(static_cast<int>(slot) + 1) + "," + Name(holder) + ")");
    }
    void DrawGrid() override { calls.push_back("DrawGrid"); }
    void SetWindowVisible(FeedbackWindow window, Visibility visibility) override {
        calls.push_back(std::string("SetWindowVisible(") + Name(window) + "," + Name(visibility) + ")");
    }
    void ShowStatus(StatusField field, const std::string& text) override {
        calls.push_back(std::string("ShowStatus(") + Name(field) + "," + text + ")");
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    bool Form3Shown() const { return Count("SetWindowVisible(Form3,Shown)") > 0; }

    std::vector<std::string> calls;
};

inline TimeOfDay FromMilliseconds(int ms) { return {ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000}; }

// The first time of day whose first draw gives a + b, so tests can ask for a problem.
inline TimeOfDay ClockFor(int a, int b) {
    for (int ms = 0;; ++ms) {
        RandomSource random([&] { return FromMilliseconds(ms); });
        random.SeedFromClock();
        const int drawnA = random.Draw(8) + 1;
        if (drawnA == a && random.Draw(9 - drawnA) + 1 == b) return FromMilliseconds(ms);
    }
}

class GameTest : public ::testing::Test {
protected:
    // Starts a new problem a + b and forgets the calls that made it.
    void StartProblem(int a, int b) {
        now = ClockFor(a, b);
        state.LastA = state.LastB = 0;
        game.BitBtn2Click();
        view.calls.clear();
    }

    // Presses the tile, carries it so that its top-left corner lands on (left, top), releases it.
    void DropAt(Tile tile, int left, int top) {
        game.TileMouseDown(tile);
        game.TileMouseMove(tile, left - state.Left(tile) + 16, top - state.Top(tile) + 16);
        game.TileMouseUp(tile);
    }

    static Tile FirstRow(int digit) { return static_cast<Tile>(digit); }
    static Tile SecondRow(int digit) { return static_cast<Tile>(10 + digit); }

    TimeOfDay now{0, 0, 0, 0};
    GameState state;
    RecordingBoardView view;
    RandomSource random{[this] { return now; }};
    Game game{state, view, random};
};

}  // namespace game::testing
