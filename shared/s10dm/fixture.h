#pragma once
// Writes lines and files of the 10-day and monthly statistics for tests and the demo disc, from the reader's
// own column table.
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace shared::s10dm {

class LineBuilder {
  public:
    // A line of blanks of `length` characters with its key: station index (columns 1-3), year (27-30), month
    // (31-32) and period (33-34).
    LineBuilder(int station_index, int year, int month, int period, std::size_t length = 450);

    // A whole number right-aligned in columns first to last. A number that does not fit is a fault of the
    // test: std::out_of_range.
    LineBuilder& cell(int first, int last, std::int32_t value);
    // An element case's value and its one-digit code (std::out_of_range for a case outside the table).
    LineBuilder& element(int element_case, std::int32_t value, int code);
    // An element's stored whole number (tenths for a tenths cell) and its one-digit RemarkCode, at the
    // element's columns (std::out_of_range when it does not fit).
    LineBuilder& field(Element e, std::int32_t raw, int code);
    // Any text (UTF-8) at a column, cut at the end of the line; each character takes one column.
    LineBuilder& text(int first, std::string_view utf8);

    // The line as UTF-8 text, without a line end.
    std::string line() const;

  private:
    std::u32string chars_;
};

// The lines encoded to code page 932, each followed by CR LF.
std::string statistics_file(const std::vector<LineBuilder>& lines);

// The file's place under a data root with "/" separators: surface/10day_monthly/1995/s10dm1995.662.
std::string fixture_path(int year, std::string_view station);

} // namespace shared::s10dm
