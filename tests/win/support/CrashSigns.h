#pragma once

namespace bench {

// Any visible dialog on the desktop, of whichever process: an error box, or
// the system's report of a crash.
bool aDialogShows();
// Whether Wine's debugger runs: a program crashed and is being reported.
bool aCrashReporterRuns();

}  // namespace bench
