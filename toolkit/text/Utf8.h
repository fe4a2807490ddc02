#pragma once

#include <string>
#include <string_view>

// How the program keeps a text that must keep every letter: a folder the
// user names, such as the music folder, may hold letters of any language,
// which no ANSI code page spells all of. Such texts live in std::string as
// UTF-8, and become UTF-16 only where they meet Windows (the wide functions,
// through toolkit/win32/WideText.h). Every other text of the program (its own
// captions and messages, the temporary folder's paths) stays in the ANSI code
// page; each function that takes or gives UTF-8 says so.
//
// Windows names may hold a lone surrogate; it keeps its three-byte form here
// (as a code point of its own), so any UTF-16 text comes back from its UTF-8
// form exactly as it was.

std::string utf8FromUtf16(std::u16string_view text);
// Bytes that form no UTF-8 sequence (a stray continuation byte, a sequence
// cut short, an overlong form, a value beyond U+10FFFF) each become U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
