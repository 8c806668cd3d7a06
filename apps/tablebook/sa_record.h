#pragma once
// The annual statistics of one station and year (surface\annually\yyyy\sayyyy.nnn): one fixed-column line, an
// SaRecord, holding the year's values of the elements of the 10-day/monthly file. From column 37 on the line
// is a row of 7-character cells, a value in the first 6 and its RemarkCode in the 7th. Columns count
// characters of the decoded line.
#include "shared/s10dm/s10dm_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tablebook {

using shared::s10dm::Cell;
using shared::s10dm::Element;
using shared::s10dm::kElementCount;

struct SaColumns {
    int value_first; // the value in value_first .. value_first + 5, the code in value_first + 6
    bool tenths;
};
const SaColumns& sa_columns(Element e);

struct SaData {
    std::int32_t station_index = 0;
    std::int32_t year = 0;
    std::array<Cell, kElementCount> cells{};

    const Cell& at(Element e) const { return cells[static_cast<std::size_t>(e)]; }
    Cell& at(Element e) { return cells[static_cast<std::size_t>(e)]; }
    double value(Element e) const;
    std::int32_t rc(Element e) const { return at(e).rc; }
};

// Every line of the file (cp932 bytes) in turn overwrites every field, so the last line stands; an empty file
// gives an all-zero record. Cells past a line's end, and cells that do not begin with a number, read 0.
SaData sa_read(std::string_view cp932);

// Writes annual lines for tests and the demo disc from the same column table.
class SaLineBuilder {
  public:
    SaLineBuilder(int station_index, int year, std::size_t length = 820);
    // The stored whole number (tenths for a tenths cell) and its one-digit code; std::out_of_range when the
    // number does not fit its 6 columns.
    SaLineBuilder& field(Element e, std::int32_t raw, int code);
    SaLineBuilder& text(int first, std::string_view ascii);
    const std::string& line() const { return line_; }

  private:
    std::string line_;
};

// The lines in code page 932, each followed by CR LF.
std::string sa_file(const std::vector<SaLineBuilder>& lines);
// The file's place under a data root with "/" separators: surface/annually/1995/sa1995.662.
std::string sa_fixture_path(int year, int station_index);

} // namespace tablebook
