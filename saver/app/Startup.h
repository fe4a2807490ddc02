#pragma once

#include <string>

// The whole life of the program for the switches Windows gives a screensaver
// (/S, /C, /P handle, /A handle); returns the exit code.
int runSaverProgram(const std::string& firstArgument, const std::string& secondArgument);
