// Moving a 33 x 33 picture control across the board, as a dragged tile moves: each move
// invalidates the old and new place, repaints them and presents them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/testing/headless.h"
#include "platform/gui/picture.h"

namespace {

using namespace platform;

// 22 tiles and 9 slots on the board, as the game has, so the repaint has neighbours to draw.
struct Board {
    explicit Board(Application& app) : form(app) {
        form.setClientWidth(464);
        form.setClientHeight(281);
        form.setColor(kGreen);
        auto image = std::make_shared<Image>(32, 32, kWhite.pixel());
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x) image->at(x, y) = 0;  // a transparent hole, as digits have
        for (int i = 0; i < 31; ++i) {
            auto& picture = *pictures.emplace_back(std::make_unique<Picture>(form));
            picture.setBounds({16 + 40 * (i % 11), 24 + 40 * (i / 11), 33, 33});
            picture.setPicture(image);
        }
        form.show();
    }
    Form form;
    std::vector<std::unique_ptr<Picture>> pictures;
};

void moveAcross(benchmark::State& state, Application& app, const std::function<void()>& paint) {
    Board board(app);
    Picture& tile = *board.pictures.front();
    paint();
    int x = 0;
    for (auto _ : state) {
        x = (x + 1) % 400;
        tile.setLeft(x);
        tile.setTop(150 + x % 50);
        paint();
    }
    benchmark::DoNotOptimize(board.form.surface().data());
}

void BM_MovePictureHeadless(benchmark::State& state) {
    Headless headless;
    moveAcross(state, headless.app(), [&] { headless.settle(); });
}
BENCHMARK(BM_MovePictureHeadless);

// Over SDL's offscreen driver, presenting included.
void BM_MovePictureOffscreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application app(makeSdlBackend());
    moveAcross(state, app, [&] { app.processMessages(); });
}
BENCHMARK(BM_MovePictureOffscreen);

}  // namespace

BENCHMARK_MAIN();
