#pragma once

// Per-step cost of a transition effect, measured against the cost of copying
// just the pixels each step changes (the memory-bandwidth limit) and against
// the effect's shortest frame interval. Shared by the effect benchmarks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "saver/transitions/EffectTable.h"
#include "saver/transitions/ProcessRandom.h"
#include "saver/transitions/TransitionEngine.h"

namespace effectbench {

// Never asked to decode: the benchmarks prepare an empty path and then lay
// their own picture into the composed bitmap.
class NoDecoder : public PictureDecoder {
public:
    gfx::Bitmap decode(const std::string&) override { return {}; }
};

// Every pixel differs from its neighbours and from the old screen, so each
// copy a step makes changes what it covers (sliding pictures included).
inline gfx::Bitmap noisePicture(int width, int height) {
    gfx::Bitmap picture(width, height);
    std::uint32_t state = 0x9E3779B9u;
    for (int y = 0; y < height; ++y) {
        gfx::Pixel* row = picture.row(y);
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            row[x] = (state & 0x00FFFFFFu) | 0x010101u;
        }
    }
    return picture;
}

inline constexpr gfx::Pixel kOldScreen = 0;

// One run of changed pixels on one row: [left, right).
struct Run {
    int y;
    int left;
    int right;
};

class EffectBench {
public:
    EffectBench(int effect, int width, int height, unsigned seed)
        : effect_(effect), seed_(seed), picture_(noisePicture(width, height)) {
        settings_.StretchImagesToFit = 1;
        pictures_.screen.resize(width, height);
        engine_.clearScreen();
    }

    // Runs the effect once and keeps, for every step, the runs of pixels it changed.
    void record() {
        restart();
        parameter_ = engine_.state().amountPerTick;
        gfx::Bitmap before = pictures_.screen;
        while (engine_.running()) {
            pictures_.screen.clearDamage();
            engine_.step();
            std::vector<Run> runs;
            for (const gfx::Rect& r : pictures_.screen.damage()) collectChanges(before, r, runs);
            steps_.push_back(merged(std::move(runs)));
        }
    }

    // Seconds for the whole transition, every step including the closing one.
    double timeSteps() {
        restart();
        const auto start = std::chrono::steady_clock::now();
        stepThrough();
        return seconds(start);
    }

    // Seconds to copy just the changed runs of every step.
    double timeChangedCopies() {
        pictures_.screen.fill(pictures_.screen.bounds(), kOldScreen);
        const auto start = std::chrono::steady_clock::now();
        copyChanges();
        return seconds(start);
    }

    // What the two time, never inlined, so that a profiler can count each
    // on its own (bench/effect-profile).
    [[gnu::noinline]] void stepThrough() {
        while (engine_.running()) {
            engine_.step();
            pictures_.screen.clearDamage();
        }
    }
    [[gnu::noinline]] void copyChanges() {
        for (const std::vector<Run>& runs : steps_) {
            for (const Run& run : runs)
                std::memcpy(pictures_.screen.row(run.y) + run.left,
                            pictures_.composed.row(run.y) + run.left,
                            static_cast<std::size_t>(run.right - run.left) * sizeof(gfx::Pixel));
            benchmark::ClobberMemory();
        }
    }

    int steps() const { return static_cast<int>(steps_.size()); }
    // The pitch, step or line count the seed gave the effect.
    int parameter() const { return parameter_; }
    double changedPixels() const {
        double total = 0;
        for (const auto& runs : steps_)
            for (const Run& run : runs) total += run.right - run.left;
        return total;
    }
    int shortestFrameInterval() const {
        return kEffectTable[static_cast<std::size_t>(effect_ - 1)].minFrameInterval;
    }

private:
    void restart() {
        pictures_.screen.fill(pictures_.screen.bounds(), kOldScreen);
        random_.seed(seed_);
        engine_.startEffect(effect_, "");
        pictures_.composed = picture_;
        pictures_.screen.clearDamage();
    }

    void collectChanges(gfx::Bitmap& before, gfx::Rect r, std::vector<Run>& runs) const {
        const gfx::Bitmap& screen = pictures_.screen;
        r = r.normalized().intersected(screen.bounds());
        for (int y = r.top; y < r.bottom; ++y) {
            const gfx::Pixel* now = screen.row(y);
            gfx::Pixel* old = before.row(y);
            const std::size_t bytes = static_cast<std::size_t>(r.width()) * sizeof(gfx::Pixel);
            if (std::memcmp(now + r.left, old + r.left, bytes) == 0) continue;
            for (int x = r.left; x < r.right;) {
                if (now[x] == old[x]) {
                    ++x;
                    continue;
                }
                const int left = x;
                while (x < r.right && now[x] != old[x]) ++x;
                runs.push_back({y, left, x});
            }
            std::memcpy(old + r.left, now + r.left, bytes);
        }
    }

    static std::vector<Run> merged(std::vector<Run> runs) {
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
            return a.y != b.y ? a.y < b.y : a.left < b.left;
        });
        std::vector<Run> out;
        for (const Run& run : runs) {
            if (!out.empty() && out.back().y == run.y && out.back().right >= run.left)
                out.back().right = std::max(out.back().right, run.right);
            else
                out.push_back(run);
        }
        return out;
    }

    static double seconds(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int effect_;
    unsigned seed_;
    gfx::Bitmap picture_;
    SaverPictures pictures_;
    Settings settings_;
    ProcessRandom random_;
    NoDecoder decoder_;
    TransitionEngine engine_{pictures_, settings_, random_, decoder_};
    std::vector<std::vector<Run>> steps_;
    int parameter_ = 0;
};

// Iteration time is the effect's steps; counters: per-step microseconds of the
// effect and of the plain copy of what changed, their ratio, and the step's
// share of the shortest frame interval.
inline void benchmarkEffect(benchmark::State& state, int effect, int width, int height,
                            unsigned seed) {
    EffectBench bench(effect, width, height, seed);
    bench.record();
    double effectSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        const double t = bench.timeSteps();
        state.SetIterationTime(t);
        effectSeconds += t;
        copySeconds += bench.timeChangedCopies();
    }
    const double iterations = static_cast<double>(state.iterations());
    const double steps = bench.steps();
    const double stepMicros = effectSeconds / iterations / steps * 1e6;
    const double copyMicros = copySeconds / iterations / steps * 1e6;
    state.counters["steps"] = steps;
    state.counters["amount"] = bench.parameter();
    state.counters["changed_Mpx"] = bench.changedPixels() / 1e6;
    state.counters["step_us"] = stepMicros;
    state.counters["copy_us"] = copyMicros;
    state.counters["vs_copy"] = copyMicros > 0 ? stepMicros / copyMicros : 0;
    state.counters["of_interval"] = stepMicros / 1000.0 / bench.shortestFrameInterval();
}

// Registers effects first..last at 1920x1080, 3840x2160 and 7680x4320 (for
// information: the largest screen the saver supports), each with a few seeds
// so that small and large parameters are seen.
inline void registerEffectBenchmarks(int first, int last, std::initializer_list<unsigned> seeds) {
    struct Size {
        int width;
        int height;
    };
    for (int effect = first; effect <= last; ++effect)
        for (const Size size : {Size{1920, 1080}, Size{3840, 2160}, Size{7680, 4320}})
            for (const unsigned seed : seeds) {
                const std::string name = "effect" + std::to_string(effect) + "/" +
                                         std::to_string(size.width) + "x" +
                                         std::to_string(size.height) + "/seed" + std::to_string(seed);
                benchmark::RegisterBenchmark(name.c_str(), benchmarkEffect, effect, size.width,
                                             size.height, seed)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.2);
            }
}

}  // namespace effectbench
