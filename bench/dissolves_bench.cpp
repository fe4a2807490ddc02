// Effects 17-30: the mean step against copying what it changes (shared
// effect bench), the costliest single tick against the same floor and the
// frame interval, and the start operations on large screens.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/EffectBenchSupport.h"
#include "saver/transitions/RandomOrder.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One screen with a noise picture composed over it, as the shared bench uses.
class DissolveScreen {
public:
    DissolveScreen(int width, int height) : picture_(effectbench::noisePicture(width, height)) {
        settings_.StretchImagesToFit = 1;
        pictures_.screen.resize(width, height);
        engine_.clearScreen();
    }

    void start(int effect, unsigned seed) {
        pictures_.screen.fill(pictures_.screen.bounds(), effectbench::kOldScreen);
        random_.seed(seed);
        engine_.startEffect(effect, "");
        pictures_.composed = picture_;
        pictures_.screen.clearDamage();
    }

    TransitionEngine& engine() { return engine_; }
    SaverPictures& pictures() { return pictures_; }

private:
    gfx::Bitmap picture_;
    SaverPictures pictures_;
    Settings settings_;
    ProcessRandom random_;
    effectbench::NoDecoder decoder_;
    TransitionEngine engine_{pictures_, settings_, random_, decoder_};
};

// The rows a tick changed, in memory order, each pixel once.
std::vector<effectbench::Run> rowRuns(const std::vector<gfx::Rect>& rects) {
    std::vector<effectbench::Run> runs;
    for (const gfx::Rect& r : rects)
        for (int y = r.top; y < r.bottom; ++y) runs.push_back({y, r.left, r.right});
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    });
    std::vector<effectbench::Run> joined;
    for (const effectbench::Run& run : runs) {
        if (!joined.empty() && joined.back().y == run.y && joined.back().right >= run.left)
            joined.back().right = std::max(joined.back().right, run.right);
        else
            joined.push_back(run);
    }
    return joined;
}

void copyRuns(const gfx::Bitmap& from, gfx::Bitmap& to, const std::vector<effectbench::Run>& runs) {
    // A call per pixel would make the floor of single columns look high.
    constexpr int kShortRun = 8;
    for (const effectbench::Run& run : runs) {
        const gfx::Pixel* source = from.row(run.y);
        gfx::Pixel* target = to.row(run.y);
        if (run.right - run.left <= kShortRun) {
            for (int x = run.left; x < run.right; ++x) target[x] = source[x];
        } else {
            std::memcpy(target + run.left, source + run.left,
                        static_cast<std::size_t>(run.right - run.left) * sizeof(gfx::Pixel));
        }
    }
    benchmark::ClobberMemory();
}

// Each tick timed on its own, the best of several identical runs so that a
// preempted tick does not count; its floor is the plain copy of its rows.
void costliestTick(benchmark::State& state, int effect, int width, int height, unsigned seed) {
    constexpr int kRuns = 5;
    DissolveScreen screen(width, height);
    // The floor copies between pictures of its own, so neither it nor the
    // step finds the other's pixels already in the cache.
    const gfx::Bitmap floorFrom = effectbench::noisePicture(width, height);
    gfx::Bitmap floorTo(width, height);
    std::vector<double> tick;
    std::vector<double> floor;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            screen.start(effect, seed);
            for (std::size_t t = 0; screen.engine().running(); ++t) {
                const Clock::time_point start = Clock::now();
                screen.engine().step();
                const double stepSeconds = secondsSince(start);
                if (!screen.engine().running()) break;
                if (t == tick.size()) {
                    tick.push_back(std::numeric_limits<double>::max());
                    floor.push_back(std::numeric_limits<double>::max());
                }
                tick[t] = std::min(tick[t], stepSeconds);

                const auto runs = rowRuns(screen.pictures().screen.damage());
                const Clock::time_point copyStart = Clock::now();
                copyRuns(floorFrom, floorTo, runs);
                floor[t] = std::min(floor[t], secondsSince(copyStart));
                screen.pictures().screen.clearDamage();
            }
        }
        const auto worst = std::max_element(tick.begin(), tick.end());
        state.SetIterationTime(*worst);
    }
    const std::size_t worst = static_cast<std::size_t>(
        std::max_element(tick.begin(), tick.end()) - tick.begin());
    // Ticks that change next to nothing (the band beyond the screen's edge)
    // cost only their draws; a ratio against their floor says nothing.
    const double largestFloor = *std::max_element(floor.begin(), floor.end());
    std::size_t worstRatioTick = worst;
    for (std::size_t t = 0; t < tick.size(); ++t)
        if (floor[t] >= largestFloor / 10 &&
            tick[t] / floor[t] > tick[worstRatioTick] / floor[worstRatioTick])
            worstRatioTick = t;
    const int interval = kEffectTable[static_cast<std::size_t>(effect - 1)].minFrameInterval;
    state.counters["tick"] = static_cast<double>(worst + 1);
    state.counters["tick_us"] = tick[worst] * 1e6;
    state.counters["copy_us"] = floor[worst] * 1e6;
    state.counters["of_interval"] = tick[worst] * 1e3 / interval;
    state.counters["worst_vs_copy"] = tick[worstRatioTick] / floor[worstRatioTick];
    state.counters["at_tick"] = static_cast<double>(worstRatioTick + 1);
    state.counters["at_tick_us"] = tick[worstRatioTick] * 1e6;
}

// A whole start without a photograph: the black composed picture plus the
// effect's own order table or marks, with the picture prepared on the spot
// (ahead 0, as before) or during the pause (ahead 1: only the effect's part
// is left for the tick).
void startOperation(benchmark::State& state) {
    const int effect = static_cast<int>(state.range(0));
    const bool ahead = state.range(3) != 0;
    DissolveScreen screen(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    TransitionEngine& engine = screen.engine();
    for (auto _ : state) {
        engine.finish();
        if (ahead) {
            engine.prepareAhead("");
            while (engine.prepareAheadSlice()) {
            }
        }
        const Clock::time_point start = Clock::now();
        engine.startEffect(effect, "");
        state.SetIterationTime(secondsSince(start));
    }
    state.counters["interval_ms"] =
        kEffectTable[static_cast<std::size_t>(effect - 1)].minFrameInterval;
}
BENCHMARK(startOperation)
    ->ArgsProduct({{17, 18, 19, 20, 22, 23, 27}, {3840}, {2160}, {0, 1}})
    ->ArgsProduct({{17, 18, 19, 20, 22, 23, 27}, {7680}, {4320}, {0, 1}})
    ->ArgNames({"effect", "w", "h", "ahead"})
    // Manual time counts the tick alone: a time budget would run the
    // untimed preparation thousands of times.
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What every start shares, to tell the effect's own part.
void blackPicture(benchmark::State& state) {
    DissolveScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) screen.engine().preparePicture("");
}
BENCHMARK(blackPicture)->Args({3840, 2160})->Args({7680, 4320})->Unit(benchmark::kMillisecond);

void orderTable(benchmark::State& state) {
    ProcessRandom random(1);
    std::vector<int> order;
    for (auto _ : state) {
        buildRandomOrder(order, static_cast<int>(state.range(0)), random);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(orderTable)->Arg(2160)->Arg(3840)->Arg(4320)->Arg(7680)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    effectbench::registerEffectBenchmarks(17, 30, {1, 2});
    for (int effect = 17; effect <= 30; ++effect)
        for (const unsigned seed : {1u, 2u}) {
            const std::string name = "costliestTick/effect" + std::to_string(effect) +
                                     "/3840x2160/seed" + std::to_string(seed);
            benchmark::RegisterBenchmark(name.c_str(), costliestTick, effect, 3840, 2160, seed)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
