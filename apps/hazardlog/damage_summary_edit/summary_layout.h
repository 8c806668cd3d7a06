#pragma once
// The summary screen's column logic, free of windows: the stored summary is 25 lines of 78 columns (a
// double-byte character takes two), with no line breaks once this screen has saved it.
#include <string>

namespace hazardlog {

inline constexpr int kSummaryColumns = 78, kSummaryLines = 25;

// The text the summary box shows: the whole stored summary (its LFs as CR LF, its padding blanks left out),
// with a blank added where a stored line's 79th column is a blank after a letter, so that the re-flow gives
// the same lines back.
std::string summary_layout(const std::string& summary_text);

// The box's text re-flowed into 78-column lines (a line ended by the user's break filled with blanks, a blank
// that would begin a line after a word dropped, no double-byte character across two lines), at most 25
// lines, blank-filled to 2048 characters.
struct Reflow {
    std::string text;
    bool text_dropped = false; // something other than blanks lay past the 25th line
};
Reflow gaikyou_reflow(const std::string& box_text);

} // namespace hazardlog
