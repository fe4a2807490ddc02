// joinlist's address check and the sign-up URL over any typed text.
//
// Checked: the check answers as its rules say; the encoding keeps the
// safe bytes, writes every other one as %XX and decodes back to the text;
// and whatever the text, the URL asks the sign-up page for exactly its three
// keys, the address among them as typed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "joinlist/AddressCheck.h"
#include "joinlist/SignUpUrl.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr std::string_view kHost = "www.example.com";

// The rules as a user reads them: some "@" that is neither first nor last
// with some "." after it that is neither right after it nor last; no "<",
// ">", "?" or "&"; neither "@" nor "." first; no "." last.
bool expectedAcceptance(std::string_view text) {
    if (text.empty() || text[0] == '@' || text[0] == '.' || text.back() == '.') return false;
    if (text.find_first_of("<>?&") != text.npos) return false;
    const std::size_t last = text.size() - 1;
    for (std::size_t at = 1; at < last; ++at) {
        if (text[at] != '@') continue;
        for (std::size_t dot = at + 2; dot < last; ++dot)
            if (text[dot] == '.') return true;
    }
    return false;
}

bool isSafe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~@").find(static_cast<char>(c)) != std::string_view::npos;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // lower case is not what we write
}

// The text back from its encoding; the check fails on anything else.
std::string decoded(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            require(isSafe(static_cast<unsigned char>(encoded[i])));
            text += encoded[i];
            continue;
        }
        require(i + 2 < encoded.size());
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        require(high >= 0 && low >= 0);
        const auto byte = static_cast<unsigned char>(high * 16 + low);
        require(!isSafe(byte));  // safe bytes are never encoded
        text += static_cast<char>(byte);
        i += 2;
    }
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find(separator, from);
        parts.push_back(text.substr(from, to == text.npos ? text.npos : to - from));
        if (to == text.npos) return parts;
        from = to + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    require(isAcceptableAddress(text) == expectedAcceptance(text));

    const std::string encoded = percentEncoded(text);
    require(decoded(encoded) == text);

    const std::string url = signUpUrl(kHost, text);
    const std::string prefix = "http://" + std::string(kHost) + "/cgi-bin/sub.pl?";
    require(url.rfind(prefix, 0) == 0);
    const std::string_view query = std::string_view(url).substr(prefix.size());
    require(query.find_first_of("#? ") == query.npos);
    const std::vector<std::string_view> keys = split(query, '&');
    require(keys.size() == 3);
    require(keys[0].substr(0, 6) == "email=" && decoded(keys[0].substr(6)) == text);
    require(keys[1] == "list=svlist" && keys[2] == "saver=1");
    return 0;
}
