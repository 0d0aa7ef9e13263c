// The whole program played headless from start to end: stretches of random play, each
// problem solved, wrong drops, then the main window closed. For memcheck and for runs in
// unusual surroundings (no fonts at all, none for Japanese), where a test process would
// not do. Says nothing unless something goes wrong; exits 0 when all went well.
#include <cstdio>
#include <random>
#include <vector>

#include "tests/support/board_facts.h"
#include "tests/harness/headless_program.h"
#include "tests/harness/input_script.h"
#include "tests/harness/invariants.h"
#include "tests/harness/scripted_player.h"
#include "ui/unit1.h"

namespace {

using harness::HeadlessProgram;

constexpr int kRounds = 4;
constexpr std::size_t kBytesPerRound = 1500;

std::string PlayARound(HeadlessProgram& program, std::mt19937& random) {
    std::vector<std::uint8_t> bytes(kBytesPerRound);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    harness::ByteStream script(bytes);
    while (!script.empty()) {
        harness::PlayOneAction(script, program, harness::MainWindow::StaysOpen);
        if (std::string why = harness::BrokenInvariant(program); !why.empty()) return why;
    }
    return harness::SolveCurrentProblem(program);
}

// A wrong tile in the first box brings up the maroon window with all its text.
void DropAWrongTile(HeadlessProgram& program) {
    const int wrong = program.state().AddendA == 9 ? 1 : program.state().AddendA + 1;
    const board_facts::Tile& tile = board_facts::kTiles[wrong];  // first row
    const board_facts::DropPoint& box = board_facts::kBoxDrops[0];
    program.drag(HeadlessProgram::OnBoard(tile.homeLeft + 16, tile.homeTop + 16),
                 HeadlessProgram::OnBoard(box.left + 16, box.top + 16));
}

}  // namespace

int main() {
    HeadlessProgram program;
    std::mt19937 random(7);
    for (int round = 0; round < kRounds; ++round) {
        if (std::string why = PlayARound(program, random); !why.empty()) {
            std::fprintf(stderr, "headless game: %s\n", why.c_str());
            return 1;
        }
    }
    DropAWrongTile(program);
    program.advance(1000);
    program.driver().closeBox(*ui::Form1);
    return program.ended() ? 0 : 1;
}
