#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// What this start of the program does; the values are the ones the rest of
// the saver stores and compares.
enum class RunMode : std::uint8_t {
    PasswordChange = 0,
    Preview = 1,
    Setup = 2,
    Saver = 3,
};

// Switches are matched without regard to case, so both parameters are kept
// in upper case (ASCII letters only; other bytes stay as they are).
std::string upperCaseParameter(std::string_view argument);

// Chooses the mode from the first parameter (already upper case): "/X", "-X"
// or a first character X, for A (password change), P (preview) and
// C (setup, also for an empty parameter); anything else runs the saver.
RunMode runModeFor(std::string_view firstParameter);

// Whether the mode draws the photographs pixel for pixel on the screen (the
// saver and the preview), so Windows must not scale its drawing; the setup
// dialog, laid out in 96-dpi pixels, keeps the system's scaling.
bool drawsScreenPixels(RunMode mode);

// A parameter that is not a whole number where one is required.
class InvalidIntegerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The window handle that follows /P and /A: a decimal 32-bit integer with an
// optional sign, blanks (spaces, tabs) allowed around it. Anything else raises
// InvalidIntegerError "'<text>' is not a valid integer value".
std::int32_t parseInteger(const std::string& text);
