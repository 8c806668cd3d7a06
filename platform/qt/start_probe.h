#pragma once
// The start benchmark's probe. With SUITE_START_PROBE set in its environment, a program ends at its first
// rest with a window on show, once every window on show is on the screen and painted, writing one line to its
// standard output:
//
//   first-window NANOSECONDS RESIDENT_KIB
//
// the monotonic clock (the same for every process of the machine) and the process's resident memory then.
// Nothing of the program's ending is counted, and nothing is saved: it ends as if killed.
namespace platform::qt {

bool start_probe_wanted();
// True once a window is on show and every window on show is on the screen: a window the window manager has
// not mapped yet gets no paint, and a probe that ended then counted a start without its picture.
bool start_probe_ready();
// Delivers what is pending (the windows' first paint), writes the line and ends the process.
[[noreturn]] void start_probe_report();
// For a program of its own event loop (the floor): reports at the first rest at which the probe is ready.
void start_probe_when_ready();

} // namespace platform::qt
