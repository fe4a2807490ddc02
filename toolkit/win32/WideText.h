#pragma once

#include <optional>
#include <string>

// Where the program's texts meet the wide functions of Windows. UTF-8 texts
// keep every letter (toolkit/text/Utf8.h says which texts are UTF-8); ANSI
// texts are in the code page of the ANSI functions.
namespace win {

std::wstring wideFromUtf8(const std::string& text);
std::string utf8FromWide(const std::wstring& text);

std::wstring wideFromAnsi(const std::string& text);
std::string utf8FromAnsi(const std::string& text);
// For messages only: a letter the code page lacks becomes '?'.
std::string ansiFromUtf8(const std::string& text);
// The ANSI spelling of a text, or nothing when the code page cannot spell
// every letter of it.
std::optional<std::string> exactAnsiFromWide(const std::wstring& text);

}  // namespace win
