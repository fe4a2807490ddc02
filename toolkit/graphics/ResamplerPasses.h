#pragma once

#include <cstdint>

#include "toolkit/graphics/Resampler.h"

// The two passes of the scaler, plain and with SSE2: each gives exactly the
// other's bytes, as both sum the same integer products.
namespace gfx::resampling {

constexpr int kFirstShift = Resampler::kWeightBits - Resampler::kMiddleBits;
constexpr int kSecondShift = Resampler::kWeightBits + Resampler::kMiddleBits;
constexpr int kSecondRounding = 1 << (kSecondShift - 1);

// Source columns [from, to) of the rows that taps name, into middle (four
// channels a column, from column `from` on).
void filterColumnsPlain(const Bitmap& source, const Resampler::Taps& taps, const std::int16_t* weights,
                        int from, int to, std::int16_t* middle);
void filterColumnsSse2(const Bitmap& source, const Resampler::Taps& taps, const std::int16_t* weights,
                       int from, int to, std::int16_t* middle);

// One output row from middle (which holds one spare zero pixel at its end).
void filterRowPlain(const std::int16_t* middle, int middleFrom, const Resampler::Axis& columns, Pixel* out);
void filterRowSse2(const std::int16_t* middle, int middleFrom, const Resampler::Axis& columns, Pixel* out);

}  // namespace gfx::resampling
