#include "joinlist/SignUpUrl.h"

namespace {

constexpr char kScheme[] = "http://";
constexpr char kPathAndFirstKey[] = "/cgi-bin/sub.pl?email=";
constexpr char kFurtherKeys[] = "&list=svlist&saver=1";

bool keptAsItIs(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == '@';
}

}  // namespace

std::string percentEncoded(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsItIs(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0x0F];
        }
    }
    return encoded;
}

std::string signUpUrl(std::string_view host, std::string_view address) {
    return std::string(kScheme)
        .append(host)
        .append(kPathAndFirstKey)
        .append(percentEncoded(address))
        .append(kFurtherKeys);
}
