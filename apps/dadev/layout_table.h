#pragma once
// geppoidx.dat, the layout table beside the program: the grid headings of the statistics, snow and daily
// tables (sections 1 to 3) and the fixed texts of four prints (sections 4 to 7), in seven sections of
// four-item records between an opening -9999 and a closing -1 record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dadev {

struct LayoutEntry {
    // Sections 1 to 3: heading1, heading2. Sections 4 to 7: x, y (millimetres), font size and text.
    std::string heading1, heading2;
    std::int16_t x = 0, y = 0, font_size = 0;
    std::string text;
};

inline constexpr std::array<int, 7> kSectionCapacity{50, 15, 30, 200, 50, 70, 50};

struct LayoutTable {
    std::array<std::vector<LayoutEntry>, 7> sections;
    const std::vector<LayoutEntry>& section(int s) const { return sections[std::size_t(s - 1)]; }
    int count(int s) const { return static_cast<int>(section(s).size()); }
};

enum class LayoutProblem {
    none,
    missing,   // the file cannot be read
    cut_short, // the file ended inside a section that needs its closing record, or before a section
    too_many,  // a section held more entries than its capacity (the rest were passed over)
};

struct LayoutRead {
    LayoutTable table;
    LayoutProblem problem = LayoutProblem::none;
    int section = 0; // the section of the problem
};

// Reads the table from the file's text (decoded to UTF-8). Sections read before a problem stay; the sections
// after a cut stay empty.
LayoutRead read_layout_text(std::string text);
LayoutRead read_layout_file(const std::string& windows_path);

// The message of a problem, naming the file; empty for none.
std::string layout_message(const LayoutRead& r);

} // namespace dadev
