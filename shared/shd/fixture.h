#pragma once
// Writes lines and files of the older daily text format for tests and the demo disc, from the reader's own
// column tables: a test says which field holds which number and gets exactly those bytes.
#include "shared/shd/shd_text_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace shared::shd {

class LineBuilder {
  public:
    // A line of blanks of the given length (520, 550, 1520 or 1550; any length for a test of a bad one).
    explicit LineBuilder(std::size_t length = 520);

    // Columns 1-3 (the station's last three digits), 19-20, 21-22 and 23-24.
    LineBuilder& header(int station3, int month, int day, int days_in_month);
    // A raw field number, right-aligned in its field. A number that does not fit its field is a fault of the
    // test: std::out_of_range.
    LineBuilder& obs(int block, int item, std::int32_t raw);
    LineBuilder& daily(int item, std::int32_t raw, int shift = 0);
    // The same from a value and its RemarkCode.
    LineBuilder& obs_value(int block, int item, std::int32_t value, int code) {
        return obs(block, item, join(value, code));
    }
    LineBuilder& daily_value(int item, std::int32_t value, int code, int shift = 0) {
        return daily(item, join(value, code), shift);
    }
    // Group k (1 to 8): the connective in character 1, the word in 3-4, the spare characters "0".
    LineBuilder& summary_group(int k, int connective, int word, int shift = 0);
    // Any text at a column (1-based), cut at the end of the line.
    LineBuilder& text(int first, std::string_view s);
    // A field right-aligned at any place.
    LineBuilder& number(Field f, std::int32_t raw);

    const std::string& line() const { return line_; }

  private:
    std::string line_;
};

// The lines joined, each followed by CR LF.
std::string text_file(const std::vector<std::string>& lines);
std::string text_file(const std::vector<LineBuilder>& lines);

// The file's place under a data root with "/" separators: surface/hourly_daily/1975/shd1975.662.
std::string fixture_path(int year, std::string_view station);

} // namespace shared::shd
