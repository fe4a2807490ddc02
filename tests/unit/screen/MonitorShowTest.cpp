// Several monitors' slideshows side by side on one Timer1: each shows
// exactly what a lone monitor of its size shows given the same draws and
// pictures, and small screens stretch in their own show alone.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/screen/MonitorShow.h"
#include "saver/screen/MonitorShows.h"
#include "saver/transitions/ProcessRandom.h"
#include "tests/unit/screen/ScreenFakes.h"

namespace {

// Photograph n: every pixel tells its place and the picture's number.
class PlacedDecoder : public PictureDecoder {
public:
    gfx::Bitmap decode(const std::string& path) override {
        const unsigned n = static_cast<unsigned>(std::stoi(path));
        gfx::Bitmap photo(kSourceWidth, kSourceHeight);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y,
                               gfx::rgb(static_cast<unsigned>(x) * 7u + n,
                                        static_cast<unsigned>(y) * 3u + n, n * 11u));
        return photo;
    }
};

std::uint64_t fingerprint(const gfx::Bitmap& picture) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            hash = (hash ^ picture.pixel(x, y)) * 1099511628211ull;
    return hash;
}

gfx::Bitmap flagStrip() {
    gfx::Bitmap strip(kFlagFrameWidth * kFlagFrameCount, kFlagFrameHeight);
    for (int x = 0; x < strip.width(); ++x)
        strip.fill({x, 0, x + 1, strip.height()}, gfx::rgb(200, static_cast<unsigned>(x), 9));
    return strip;
}

Settings everyEffect() {
    Settings settings;
    settings.TransEffects = std::string(30, '1');
    settings.ShowPictures = std::string(20, '1');
    settings.StretchImagesToFit = 1;
    settings.ShowFlag = 1;
    settings.WaitBetweenFrames = 0;
    return settings;
}

std::string pathOf(int n) { return std::to_string(n); }

// Tells the test each time its monitor's screen is presented.
class PresentedView : public ScreenView {
public:
    explicit PresentedView(std::function<void()> onPresent) : onPresent_(std::move(onPresent)) {}
    void present() override { onPresent_(); }

private:
    std::function<void()> onPresent_;
};

// Views that call presented(monitor).
MonitorShows::Place viewsCalling(const std::function<void(std::size_t)>& presented) {
    return [presented](std::size_t monitor, MonitorShow&) {
        return std::make_unique<PresentedView>([presented, monitor] { presented(monitor); });
    };
}

// What one show did: its screen after each of its ticks, and what it was
// told the other monitors showed in each of its steps (its first advance,
// then each tick).
struct Record {
    std::vector<std::uint64_t> screens;
    std::vector<std::vector<int>> elsewhere;
};

struct Size {
    int width, height;
};

constexpr Size kSizes[] = {{200, 150}, {120, 160}};
constexpr std::uint32_t kSeed = 11;
constexpr int kTicksEach = 400;

// The monitors side by side, left to right.
std::vector<gfx::Rect> sideBySide() {
    std::vector<gfx::Rect> areas;
    int left = 0;
    for (const Size& s : kSizes) {
        areas.push_back({left, 0, left + s.width, s.height});
        left += s.width;
    }
    return areas;
}

// Both shows as the saver runs them, each step costing the clock a little.
std::vector<Record> runSideBySide() {
    std::uint32_t now = 0;
    FakeSlideTimer real;
    ProcessRandom first;
    PlacedDecoder decoder;
    MonitorShows shows(
        real, [&] { return now; }, first, decoder, pathOf,
        [] { ADD_FAILURE() << "a picture failed"; });
    std::vector<Record> records(std::size(kSizes));
    // What a monitor is told changes only in another's step, and every step
    // is presented: what a show saw in its step is what it was told last.
    std::vector<std::vector<int>> told(std::size(kSizes));
    bool ticking = false;
    shows.start(sideBySide(), everyEffect(), flagStrip(), kSeed, viewsCalling([&](std::size_t k) {
                    records[k].elsewhere.push_back(told[k]);
                    for (std::size_t other = 0; other < told.size(); ++other)
                        told[other] = shows.picturesElsewhere(other);
                    if (!ticking) return;
                    records[k].screens.push_back(fingerprint(shows.show(k).screen()));
                    now += 3 * static_cast<std::uint32_t>(k + 1);
                }));
    for (std::size_t k = 0; k < told.size(); ++k) told[k] = shows.picturesElsewhere(k);
    shows.advance();
    ticking = true;
    while (records[0].screens.size() < kTicksEach || records[1].screens.size() < kTicksEach) {
        now += static_cast<std::uint32_t>(real.milliseconds);
        shows.Timer1Timer();
        // The next pictures are prepared ahead here, as the window does;
        // alone, each show prepares them on the spot.
        shows.prepareAheadSlice();
    }
    return records;
}

TEST(MonitorShow, EachOfTwoSideBySideShowsExactlyWhatALoneMonitorOfItsSizeShows) {
    const std::vector<Record> together = runSideBySide();
    for (std::size_t k = 0; k < std::size(kSizes); ++k) {
        SCOPED_TRACE(k);
        FakeSlideTimer timer;
        PlacedDecoder decoder;
        ProcessRandom random(monitorSeed(kSeed, k));
        MonitorShow alone(everyEffect(), kSizes[k].width, kSizes[k].height, random, decoder, timer,
                          pathOf, [] { ADD_FAILURE() << "a picture failed"; });
        std::size_t step = 0;
        std::size_t choices = 0;
        alone.slideshow().picturesElsewhere = [&] {
            ++choices;
            return together[k].elsewhere.at(step);
        };
        alone.begin(flagStrip());
        alone.advance();
        for (std::size_t tick = 0; tick < kTicksEach; ++tick) {
            step = tick + 1;
            alone.Timer1Timer();
            ASSERT_EQ(fingerprint(alone.screen()), together[k].screens[tick]) << "tick " << tick;
        }
        ASSERT_GE(choices, 3u) << "too few pictures to tell";
    }
}

TEST(MonitorShow, ASmallScreenStretchesInItsOwnShowOnly) {
    Settings settings = everyEffect();
    settings.StretchImagesToFit = 0;
    settings.RandomImagePosition = 1;
    FakeSlideTimer timer;
    PlacedDecoder decoder;
    ProcessRandom random;
    const MonitorShow large(settings, 1024, 768, random, decoder, timer, pathOf, [] {});
    const MonitorShow portrait(settings, 768, 1024, random, decoder, timer, pathOf, [] {});
    EXPECT_EQ(large.settings().StretchImagesToFit, 0);
    EXPECT_EQ(large.settings().RandomImagePosition, 1);
    EXPECT_EQ(portrait.settings().StretchImagesToFit, 1);
    EXPECT_EQ(portrait.settings().RandomImagePosition, 0);
}

// Started afresh, the monitors take the first photographs in turn; after a
// change of desktop each goes on after the one it had, and none takes a
// photograph another has on show or on the way.
TEST(MonitorShows, StartAfreshOrGoOnAfterThePicturesTheyHad) {
    const struct {
        bool resume;
        std::vector<int> expected;
    } cases[] = {{false, {1, 2}}, {true, {3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resume);
        FakeSlideTimer real;
        ProcessRandom first;
        PlacedDecoder decoder;
        MonitorShows shows(
            real, [] { return 0u; }, first, decoder, pathOf, [] {});
        const MonitorShows::Place unseen = viewsCalling([](std::size_t) {});
        shows.start(sideBySide(), everyEffect(), flagStrip(), kSeed, unseen);
        shows.advance();
        if (c.resume) {
            shows.resume(sideBySide(), everyEffect(), flagStrip(), kSeed, unseen);
            shows.advance();
        }
        EXPECT_EQ((std::vector<int>{shows.show(0).slideshow().currentPicture(),
                                    shows.show(1).slideshow().currentPicture()}),
                  c.expected);
    }
}

// A photograph that cannot be shown ends every monitor's show: the failure
// is reported once and no screen is presented after it.
TEST(MonitorShows, APhotographThatCannotBeShownEndsThemAll) {
    FakeSlideTimer real;
    ProcessRandom first;
    PlacedDecoder decoder;
    int failures = 0;
    MonitorShows shows(
        real, [] { return 0u; }, first, decoder,
        [](int n) -> std::string {
            if (n == 2) throw std::runtime_error("no such photograph");
            return pathOf(n);
        },
        [&] { ++failures; });
    std::vector<std::size_t> presented;
    shows.start(sideBySide(), everyEffect(), flagStrip(), kSeed,
                viewsCalling([&](std::size_t k) { presented.push_back(k); }));
    shows.advance();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(presented, (std::vector<std::size_t>{0}));
}

}  // namespace
