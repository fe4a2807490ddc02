// Effects 1-16 per step, and picture preparation: decoding a stored
// photograph, stretching it to the screen, the flag.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

// A screen of this size showing scaled photographs with the flag, as the
// saver's defaults have them.
struct ScaledScreen {
    SaverPictures pictures;
    Settings settings;
    ProcessRandom random;
    JpegPictureDecoder decoder;
    TransitionEngine engine{pictures, settings, random, decoder};

    ScaledScreen(std::int64_t width, std::int64_t height,
                 ScaleMode mode = ScaleMode::ToScreenShape) {
        pictures.screen.resize(static_cast<int>(width), static_cast<int>(height));
        pictures.flags = gfx::loadBmpFile(kFlags);
        settings.StretchImagesToFit = 1;
        settings.StretchMode = mode;
        settings.ShowFlag = 1;
        engine.clearScreen();
    }
};

// The whole preparation as a start operation runs it: decode, stretch, flag.
void preparePicture(benchmark::State& state) {
    ScaledScreen screen(state.range(0), state.range(1));
    TransitionEngine& engine = screen.engine;
    for (auto _ : state) {
        engine.preparePicture(kPhotograph);
        screen.pictures.composed.clearDamage();
        screen.pictures.source.clearDamage();
    }
}
BENCHMARK(preparePicture)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Prepares the photograph ahead as the pause hands out its slices; counts
// them and keeps the longest. Returns the seconds they took together.
double prepareAheadInSlices(TransitionEngine& engine, double& slices, double& longestSlice) {
    engine.prepareAhead(kPhotograph);
    double whole = 0;
    for (bool more = true; more;) {
        const Clock::time_point start = Clock::now();
        more = engine.prepareAheadSlice();
        const double t = secondsSince(start);
        slices += 1;
        longestSlice = std::max(longestSlice, t);
        whole += t;
    }
    return whole;
}

// The tick that starts a transition to a stretched photograph with the flag
// (a wipe, whose own start is a few fields): with the picture prepared on
// the spot (arg 0), as before, or ahead during the pause (arg 1). Counters
// for the latter (0 for the former): the slices the pause hands out, the
// longest, and their sum.
void startTick(benchmark::State& state) {
    const bool ahead = state.range(2) != 0;
    ScaledScreen screen(state.range(0), state.range(1));
    TransitionEngine& engine = screen.engine;
    double slices = 0;
    double longestSlice = 0;
    double sliceSeconds = 0;
    for (auto _ : state) {
        engine.finish();
        if (ahead) {
            sliceSeconds += prepareAheadInSlices(engine, slices, longestSlice);
        }
        const Clock::time_point start = Clock::now();
        engine.startEffect(13, kPhotograph);
        state.SetIterationTime(secondsSince(start));
    }
    // Every run has every counter, as the CSV output needs.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["slices"] = slices / iterations;
    state.counters["longest_slice_ms"] = longestSlice * 1e3;
    state.counters["all_slices_ms"] = sliceSeconds / iterations * 1e3;
}
BENCHMARK(startTick)
    ->ArgsProduct({{1920}, {1080}, {0, 1}})
    ->ArgsProduct({{3840}, {2160}, {0, 1}})
    ->ArgsProduct({{7680}, {4320}, {0, 1}})
    ->ArgNames({"w", "h", "ahead"})
    // Manual time counts the tick alone: a time budget would run the
    // untimed preparation thousands of times.
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One photograph prepared ahead with the flag, in the slices the pause hands
// out, in each scaling mode: the whole time, the slices and the longest.
void preparationAhead(benchmark::State& state) {
    ScaledScreen screen(state.range(0), state.range(1), static_cast<ScaleMode>(state.range(2)));
    TransitionEngine& engine = screen.engine;
    double slices = 0;
    double longestSlice = 0;
    for (auto _ : state) {
        state.SetIterationTime(prepareAheadInSlices(engine, slices, longestSlice));
    }
    state.counters["slices"] = slices / static_cast<double>(state.iterations());
    state.counters["longest_slice_ms"] = longestSlice * 1e3;
}
BENCHMARK(preparationAhead)
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}})
    ->ArgsProduct({{3840}, {2160}, {0, 1, 2}})
    ->ArgsProduct({{7680}, {4320}, {0, 1, 2}})
    ->ArgNames({"w", "h", "mode"})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    effectbench::registerEffectBenchmarks(1, 16, {1, 2});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
