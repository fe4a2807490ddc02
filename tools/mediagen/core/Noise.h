#pragma once

#include <cstdint>

namespace mediagen {

struct NoiseSample {
    double value;  // about -1 .. 1
    double dx;
    double dy;
};

// Seeded 2-D value noise with analytic derivatives, and the fractal sums
// built from it. Everything is a pure function of seed and position.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    NoiseSample sampled(double x, double y) const;
    double at(double x, double y) const { return sampled(x, y).value; }

    // Fractal Brownian motion: octaves of noise, each at double frequency and
    // gain times the amplitude, rotated against the last to hide the grid.
    double fbm(double x, double y, int octaves, double gain = 0.5) const;
    // Sharp crests: 1 - |noise|, squared and weighted by the octave above.
    double ridged(double x, double y, int octaves) const;
    // Eroded-looking terrain: octaves damped where the slope so far is steep.
    double eroded(double x, double y, int octaves) const;

private:
    double lattice(std::int64_t ix, std::int64_t iy) const;

    std::uint32_t seed_;
};

}  // namespace mediagen
