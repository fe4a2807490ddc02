#include "tools/mediagen/core/Noise.h"

#include <cmath>

namespace mediagen {

namespace {

// Rotation by about 37 degrees with a scale of 2: successive octaves never
// line up their lattices.
constexpr double kRotA = 1.6;
constexpr double kRotB = 1.2;

void nextOctave(double& x, double& y) {
    const double nx = kRotA * x - kRotB * y;
    const double ny = kRotB * x + kRotA * y;
    x = nx + 17.31;
    y = ny - 9.71;
}

}  // namespace

double Noise::lattice(std::int64_t ix, std::int64_t iy) const {
    std::uint64_t h = static_cast<std::uint64_t>(ix) * 0x9E3779B185EBCA87ull ^
                      static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full ^
                      (static_cast<std::uint64_t>(seed_) << 32 | seed_) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h >> 11) * 0x1.0p-52 - 1.0;
}

NoiseSample Noise::sampled(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    // Quintic fade keeps the derivative continuous across cells.
    const double u = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const double v = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double du = 30 * tx * tx * (tx * (tx - 2) + 1);
    const double dv = 30 * ty * ty * (ty * (ty - 2) + 1);
    const double a = lattice(ix, iy);
    const double b = lattice(ix + 1, iy);
    const double c = lattice(ix, iy + 1);
    const double d = lattice(ix + 1, iy + 1);
    const double k = a - b - c + d;
    return {a + (b - a) * u + (c - a) * v + k * u * v, du * ((b - a) + k * v),
            dv * ((c - a) + k * u)};
}

double Noise::fbm(double x, double y, int octaves, double gain) const {
    double sum = 0;
    double amplitude = 0.5;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * at(x, y);
        amplitude *= gain;
        nextOctave(x, y);
    }
    return sum;
}

double Noise::ridged(double x, double y, int octaves) const {
    double sum = 0;
    double amplitude = 0.5;
    double weight = 1;
    for (int i = 0; i < octaves; ++i) {
        double n = 1 - std::fabs(at(x, y));
        n *= n * weight;
        weight = n > 1 ? 1 : n;
        sum += amplitude * n;
        amplitude *= 0.5;
        nextOctave(x, y);
    }
    return sum;
}

double Noise::eroded(double x, double y, int octaves) const {
    double sum = 0;
    double amplitude = 0.5;
    double gx = 0;
    double gy = 0;
    for (int i = 0; i < octaves; ++i) {
        const NoiseSample n = sampled(x, y);
        gx += n.dx;
        gy += n.dy;
        sum += amplitude * n.value / (1 + gx * gx + gy * gy);
        amplitude *= 0.5;
        nextOctave(x, y);
    }
    return sum;
}

}  // namespace mediagen
