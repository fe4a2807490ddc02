#include "tools/mediagen/quantise/MedianCut.h"

#include <algorithm>
#include <array>
#include <map>

namespace mediagen {

namespace {

struct Entry {
    std::array<int, 3> c;
    long count;
};

struct Box {
    std::vector<Entry> entries;
    long population = 0;
    int widestAxis = 0;
    int range = 0;

    void measure() {
        population = 0;
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        for (const Entry& e : entries) {
            population += e.count;
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], e.c[a]);
                hi[a] = std::max(hi[a], e.c[a]);
            }
        }
        widestAxis = 0;
        range = -1;
        for (int a = 0; a < 3; ++a) {
            // Green weighs most and blue least, as the eye sees differences.
            static constexpr std::array<int, 3> kWeight{3, 4, 2};
            const int r = (hi[a] - lo[a]) * kWeight[a];
            if (r > range) {
                range = r;
                widestAxis = a;
            }
        }
    }
    bool splittable() const { return entries.size() > 1; }
    // Big, wide boxes first: they hide the most error.
    double priority() const { return static_cast<double>(range) * static_cast<double>(population); }
};

gfx::Pixel meanColour(const Box& box) {
    std::array<long, 3> sum{0, 0, 0};
    for (const Entry& e : box.entries)
        for (int a = 0; a < 3; ++a) sum[a] += e.c[a] * e.count;
    const long n = box.population;
    return gfx::rgb(static_cast<unsigned>((sum[0] + n / 2) / n),
                    static_cast<unsigned>((sum[1] + n / 2) / n),
                    static_cast<unsigned>((sum[2] + n / 2) / n));
}

std::pair<Box, Box> split(Box box) {
    const int axis = box.widestAxis;
    std::sort(box.entries.begin(), box.entries.end(), [axis](const Entry& a, const Entry& b) {
        return a.c[axis] != b.c[axis] ? a.c[axis] < b.c[axis] : a.c < b.c;
    });
    long seen = 0;
    std::size_t cut = 1;
    for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
        seen += box.entries[i].count;
        cut = i + 1;
        if (seen * 2 >= box.population) break;
    }
    Box a;
    Box b;
    a.entries.assign(box.entries.begin(), box.entries.begin() + static_cast<long>(cut));
    b.entries.assign(box.entries.begin() + static_cast<long>(cut), box.entries.end());
    a.measure();
    b.measure();
    return {std::move(a), std::move(b)};
}

}  // namespace

std::vector<gfx::Pixel> medianCutPalette(const std::vector<gfx::Pixel>& pixels, int maxColours) {
    std::map<gfx::Pixel, long> histogram;
    for (gfx::Pixel p : pixels) ++histogram[p & 0xFFFFFF];
    Box all;
    for (const auto& [p, count] : histogram)
        all.entries.push_back({{int(gfx::redOf(p)), int(gfx::greenOf(p)), int(gfx::blueOf(p))}, count});
    all.measure();
    std::vector<Box> boxes{std::move(all)};
    while (static_cast<int>(boxes.size()) < maxColours) {
        auto target = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->splittable() && (target == boxes.end() || it->priority() > target->priority()))
                target = it;
        if (target == boxes.end()) break;
        auto [a, b] = split(std::move(*target));
        *target = std::move(a);
        boxes.push_back(std::move(b));
    }
    std::vector<gfx::Pixel> palette;
    for (const Box& box : boxes) palette.push_back(meanColour(box));
    return palette;
}

}  // namespace mediagen
