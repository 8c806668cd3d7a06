#pragma once
// The start benchmark's twin: with SUITE_START_TWIN naming a file, the start probe writes there, at its
// moment, what the program shows: each window on show (place, size, whether maximised, title) and each
// visible control in it (kind, place and size in the window, face and size, colours, picture file, caption or
// texts), one line each. The benchmark's twin program shows the same in plain Qt widgets, so that a program's
// start is measured against what the same picture costs Qt alone.
//
//   W  ID X Y WIDTH HEIGHT MAXIMISED BACK TITLE
//   C  WINDOW KIND X Y WIDTH HEIGHT FAMILY POINTS BOLD FORE BACK PICTURE TEXT
//
// fields tab-separated, colours "#rrggbb" or "-", texts with tabs and line ends escaped; a list's items, a
// combo's and a grid's cells apart by control characters (0x1f between items or cells, 0x1e between rows,
// 0x1d between parts).
namespace platform::qt {

void write_start_twin();

} // namespace platform::qt
