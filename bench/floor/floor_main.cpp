// The floor as a program of its own, for start-up, memory and idle measurements.
// Usage: sdl_floor [LEFT TOP]
#include <cstdlib>

#include "floor_board.h"

int main(int argc, char** argv) {
    floor_sdl::FloorBoard::Options options;
    if (argc == 3) {
        options.left = std::atoi(argv[1]);
        options.top = std::atoi(argv[2]);
    }
    floor_sdl::FloorBoard board(options);
    while (board.running()) board.waitAndHandle();
    return 0;
}
