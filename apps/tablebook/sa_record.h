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

} // namespace tablebook
