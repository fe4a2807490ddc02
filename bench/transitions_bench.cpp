// Effects 1-16 per step, and picture preparation: decoding a stored
// photograph, stretching it to the screen, the flag.

#include <benchmark/benchmark.h>

#include "bench/EffectBenchSupport.h"
#include "saver/transitions/JpegPictureDecoder.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/graphics/JpegDecoder.h"

namespace {

const std::string kPhotograph = QV_RESOURCES_DIR "/IMAGE1.jpg";
const std::string kFlags = QV_RESOURCES_DIR "/FLAGS.bmp";

void decodePhotograph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gfx::decodeJpegFile(kPhotograph));
}
BENCHMARK(decodePhotograph)->Unit(benchmark::kMillisecond);

void stretchToScreen(benchmark::State& state) {
    const gfx::Bitmap photo = gfx::decodeJpegFile(kPhotograph);
    gfx::Bitmap screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        screen.stretchFrom(photo, screen.bounds());
        screen.clearDamage();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(stretchToScreen)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// The whole preparation as a start operation runs it: decode, stretch, flag.
void preparePicture(benchmark::State& state) {
    SaverPictures pictures;
    pictures.screen.resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    pictures.flags = gfx::loadBmpFile(kFlags);
    Settings settings;
    settings.StretchImagesToFit = 1;
    settings.ShowFlag = 1;
    ProcessRandom random;
    JpegPictureDecoder decoder;
    TransitionEngine engine(pictures, settings, random, decoder);
    engine.clearScreen();
    for (auto _ : state) {
        engine.preparePicture(kPhotograph);
        pictures.composed.clearDamage();
        pictures.source.clearDamage();
    }
}
BENCHMARK(preparePicture)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    effectbench::registerEffectBenchmarks(1, 16, {1, 2});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
