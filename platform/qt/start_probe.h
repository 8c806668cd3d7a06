#pragma once
// The start benchmark's probe. With SUITE_START_PROBE set in its environment, a program ends at its first
// rest with a window on show, once that window has been painted, writing one line to its standard output:
//
//   first-window NANOSECONDS RESIDENT_KIB
//
// the monotonic clock (the same for every process of the machine) and the process's resident memory then.
// Nothing of the program's ending is counted, and nothing is saved: it ends as if killed.
namespace platform::qt {

bool start_probe_wanted();
// Delivers what is pending (the window's first paint), writes the line and ends the process.
[[noreturn]] void start_probe_report();

} // namespace platform::qt
