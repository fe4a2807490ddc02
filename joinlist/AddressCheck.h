#pragma once

#include <string_view>

// Whether the text looks enough like a full Internet e-mail address to send
// to the sign-up page: an "@" that is neither first nor last, and a "."
// somewhere after it that is neither right after the "@" nor last; no "<",
// ">", "?" or "&", and no "@" or "." first. Nothing else is asked of it, so
// dots before the "@", blanks, a second "@" and any other byte pass.
bool isAcceptableAddress(std::string_view text);
