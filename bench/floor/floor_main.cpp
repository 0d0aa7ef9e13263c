// The floor as a program of its own, for start-up, memory and idle measurements.
// Usage: sdl_floor [--scale S] [LEFT TOP]
// LEFT and TOP are in board pixels, multiplied by S like everything else; S defaults to 1.
#include <cstdlib>
#include <string>

#include "bench/floor/floor_board.h"

int main(int argc, char** argv) {
    floor_sdl::FloorBoard::Options options;
    int first = 1;
    if (argc >= 3 && std::string(argv[1]) == "--scale") {
        options.scale = std::atoi(argv[2]);
        first = 3;
    }
    if (argc == first + 2) {
        options.left = std::atoi(argv[first]);
        options.top = std::atoi(argv[first + 1]);
    }
    floor_sdl::FloorBoard board(options);
    while (board.running()) board.waitAndHandle();
    return 0;
}
