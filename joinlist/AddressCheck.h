#pragma once

#include <string_view>

// Whether the text looks enough like a full Internet e-mail address to send
// to the sign-up page: an "@" after the first character, a first "." after
// the first "@", no "<", ">", "?" or "&", and no "." at the end. Nothing
// else is asked of it, so blanks, a second "@" and any other byte pass.
bool isAcceptableAddress(std::string_view text);
