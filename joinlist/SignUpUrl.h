#pragma once

#include <string>
#include <string_view>

// Each byte that is an ASCII letter or digit, or one of "-._~@", as it is;
// every other byte as "%" and two upper-case hexadecimal digits.
std::string percentEncoded(std::string_view text);

// The sign-up page on the given web server with the address as the value of
// its key "email", for the list SVLIST and this product.
std::string signUpUrl(std::string_view host, std::string_view address);
