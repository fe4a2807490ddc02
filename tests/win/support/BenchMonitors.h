#pragma once

namespace bench {

// The monitors of the --monitors bench (scripts/winebench), plugged in and
// out from the Linux side (scripts/monitor-output). Each waits until this
// process sees the new number of monitors; true when it came to be. Wine,
// like the system of a laptop being docked, sends no program a message.
bool plugMonitorIn(int number, int width, int height, int left);
bool unplugMonitor(int number);

}  // namespace bench
