/*
 * Converts text between UTF-16 and UTF-8 in both directions, one code point at a time. Each
 * direction decodes a code point from its input, checking that units or bytes belong together, and
 * hands it to the append helper of the other encoding. Malformed input raises no error: a lone
 * surrogate is carried through, and a bad byte is replaced.
 */
#include "toolkit/text/Utf8.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        // For example 0x20AC is split into 4, 6 and 6 bits and gives the bytes E2 82 AC.
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t point) {
    if (point < 0x10000) {
        out += static_cast<char16_t>(point);
    } else {
        // The 20 bits left after the subtraction are shared between two units: 0x1F600 becomes
        // 0xF600, which gives D83D and DE00.
        point -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (point >> 10));
        out += static_cast<char16_t>(0xDC00 | (point & 0x3FF));
    }
}

// The length of the sequence a lead byte opens, and the smallest value such a
// sequence may carry (a smaller one is an overlong form); 0 for no lead byte.
struct Lead {
    std::size_t length;
    char32_t smallest;
    char32_t bits;
};

Lead leadOf(unsigned char byte) {
    // C0 and C1 could open only overlong forms, and F5 upwards only values beyond U+10FFFF, so
    // neither counts as a lead byte.
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, byte & 0x1Fu};
    if (byte >= 0xE0 && byte <= 0xEF) return {3, 0x800, byte & 0x0Fu};
    if (byte >= 0xF0 && byte <= 0xF4) return {4, 0x10000, byte & 0x07u};
    return {0, 0, 0};
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        // A surrogate without its partner fails this test and is encoded as it stands, in three
        // bytes.
        if (isHighSurrogate(point) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, point);
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit: four bytes make at most two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char16_t>(byte);
            ++i;
            continue;
        }
        const Lead lead = leadOf(byte);
        std::size_t taken = 1;
        char32_t point = lead.bits;
        // Stops at the end of the text or at the first byte that is no continuation, leaving taken
        // short of the length, which the test below rejects.
        while (lead.length && taken < lead.length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
            ++taken;
        }
        if (lead.length && taken == lead.length && point >= lead.smallest && point <= 0x10FFFF) {
            // A surrogate's three bytes give the lone surrogate back.
            appendUtf16(out, point);
            i += taken;
        } else {
            out += kReplacement;
            // Only one byte is skipped, so that a good character after a broken sequence survives:
            // E2 82 41 gives two replacements and then the letter A.
            ++i;
        }
    }
    return out;
}
