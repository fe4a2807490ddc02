// SSE2 is chosen at run time (a 32-bit build may meet a processor without
// it), so only these functions are compiled for it.
#include <emmintrin.h>

#include <cstring>

#include "toolkit/graphics/ResamplerPasses.h"

// The intrinsics need a function compiled for SSE2 around them, so the helper below carries the
// attribute as well as the two passes.
#define QV_SSE2 __attribute__((target("sse2")))

namespace gfx::resampling {

namespace {

// Two neighbouring taps' weights in every pair of 16-bit lanes.
QV_SSE2 __m128i weightPair(const std::int16_t* weights) {
    // Copying the bytes reads two weights at once without asking for 32-bit alignment. It relies
    // on the padding to an even count, or the last pair would run past the weights.
    std::uint32_t pair;
    std::memcpy(&pair, weights, sizeof pair);
    return _mm_set1_epi32(static_cast<int>(pair));
}

}  // namespace

// Takes four columns at a time and two taps at a time, with one 32-bit sum register for each of
// the four pixels.
QV_SSE2 void filterColumnsSse2(const Bitmap& source, const Resampler::Taps& taps, const std::int16_t* weights,
                               int from, int to, std::int16_t* middle) {
    const __m128i zero = _mm_setzero_si128();
    int x = from;
    for (; x + 4 <= to; x += 4) {
        __m128i sum0 = zero, sum1 = zero, sum2 = zero, sum3 = zero;
        for (int k = 0; k < taps.count; k += 2) {
            const int upper = taps.first + k;
            // The pad's weight is zero: any row in the picture will do.
            const int lower = k + 1 < taps.count ? upper + 1 : upper;
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source.row(upper) + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source.row(lower) + x));
            const __m128i w = weightPair(weights + k);
            const __m128i aLow = _mm_unpacklo_epi8(a, zero), bLow = _mm_unpacklo_epi8(b, zero);
            const __m128i aHigh = _mm_unpackhi_epi8(a, zero), bHigh = _mm_unpackhi_epi8(b, zero);
            // Interleaving puts the same channel of the upper and lower row side by side, so the
            // multiply-add gives upper * w[k] + lower * w[k + 1] for each channel in 32 bits.
            sum0 = _mm_add_epi32(sum0, _mm_madd_epi16(_mm_unpacklo_epi16(aLow, bLow), w));
            sum1 = _mm_add_epi32(sum1, _mm_madd_epi16(_mm_unpackhi_epi16(aLow, bLow), w));
            sum2 = _mm_add_epi32(sum2, _mm_madd_epi16(_mm_unpacklo_epi16(aHigh, bHigh), w));
            sum3 = _mm_add_epi32(sum3, _mm_madd_epi16(_mm_unpackhi_epi16(aHigh, bHigh), w));
        }
        // The shift is arithmetic, like the plain pass's on a negative sum. The source's fourth
        // byte is filtered along with the colours; filterRowSse2 masks it off at the end.
        const __m128i first = _mm_packs_epi32(_mm_srai_epi32(sum0, kFirstShift), _mm_srai_epi32(sum1, kFirstShift));
        const __m128i second = _mm_packs_epi32(_mm_srai_epi32(sum2, kFirstShift), _mm_srai_epi32(sum3, kFirstShift));
        auto* at = reinterpret_cast<__m128i*>(middle + static_cast<std::ptrdiff_t>(x - from) * 4);
        _mm_storeu_si128(at, first);
        _mm_storeu_si128(at + 1, second);
    }
    // Up to three columns are left, too few for a whole load of four pixels; the plain pass
    // finishes them, starting at x.
    filterColumnsPlain(source, taps, weights, x, to, middle + static_cast<std::ptrdiff_t>(x - from) * 4);
}

QV_SSE2 void filterRowSse2(const std::int16_t* middle, int middleFrom, const Resampler::Axis& columns, Pixel* out) {
    const __m128i rounding = _mm_set1_epi32(kSecondRounding);
    for (const Resampler::Taps& taps : columns.taps) {
        const std::int16_t* weights = columns.weights.data() + taps.weightsAt;
        const std::int16_t* m = middle + static_cast<std::ptrdiff_t>(taps.first - middleFrom) * 4;
        __m128i sum = _mm_setzero_si128();
        // With an odd number of taps the last load takes in one pixel beyond them. Its weight is
        // zero, but it must be readable, hence the spare pixel at the end of middle.
        for (int k = 0; k < taps.count; k += 2) {
            // Pixels k and k + 1, their channels side by side in pairs.
            const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + k * 4));
            // Turns b0 g0 r0 x0 b1 g1 r1 x1 into b0 b1 g0 g1 r0 r1 x0 x1, the order the
            // multiply-add needs.
            const __m128i paired = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(paired, weightPair(weights + k)));
        }
        const __m128i channels = _mm_srai_epi32(_mm_add_epi32(sum, rounding), kSecondShift);
        const __m128i words = _mm_packs_epi32(channels, channels);
        // Packing to unsigned bytes saturates to 0..255, which does the work of the clamp in
        // toChannel.
        const __m128i bytes = _mm_packus_epi16(words, words);
        *out++ = static_cast<Pixel>(_mm_cvtsi128_si32(bytes)) & 0x00FFFFFFu;
    }
}

}  // namespace gfx::resampling
