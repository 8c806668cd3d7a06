/*
 * Composes statistics lines in a row of code points, one per column, so that positions do not
 * depend on how many bytes a character needs. The number writers all pass through cell(), which
 * checks the width and hands padded digits to text(). A finished line becomes UTF-8 in line(), and
 * statistics_file encodes the lines for a file.
 */
#include "shared/s10dm/fixture.h"

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

#include <stdexcept>

namespace shared::s10dm {

// The blanks must exist first, because text() overwrites columns and never lengthens the line. A
// key too wide for its columns, such as station 1000, throws.
LineBuilder::LineBuilder(int station_index, int year, int month, int period, std::size_t length)
    : chars_(length, U' ') {
    cell(1, 3, station_index);
    cell(27, 30, year);
    cell(31, 32, month);
    cell(33, 34, period);
}

// A column below 1 or past the end writes nothing. The decoder moves `i` on by a whole character
// while `at` moves one column.
LineBuilder& LineBuilder::text(int first, std::string_view utf8) {
    if (first < 1)
        return *this;
    auto at = static_cast<std::size_t>(first - 1);
    for (std::size_t i = 0; i < utf8.size() && at < chars_.size(); ++at)
        chars_[at] = platform::text::next_code_point(utf8, i);
    return *this;
}

// The minus sign takes a column too: -12 fills columns 1-3, -123 throws. The padding blanks
// overwrite older digits, so a cell can be set again.
LineBuilder& LineBuilder::cell(int first, int last, std::int32_t value) {
    std::string digits = std::to_string(value);
    int width = last - first + 1;
    if (first < 1 || width < 1 || digits.size() > static_cast<std::size_t>(width))
        throw std::out_of_range("s10dm fixture: " + digits + " does not fit columns " +
                                std::to_string(first) + "-" + std::to_string(last));
    return text(first, std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits);
}

LineBuilder& LineBuilder::element(int element_case, std::int32_t value, int code) {
    auto c = case_columns(element_case);
    if (!c || code < 0 || code > 9)
        throw std::out_of_range("s10dm fixture: no element case " + std::to_string(element_case));
    cell(c->value_first, c->value_last, value);
    return cell(c->code, c->code, code);
}

// The code is tested before anything is written, so a bad code leaves the value's columns
// untouched.
LineBuilder& LineBuilder::field(Element e, std::int32_t raw, int code) {
    const ElementColumns& c = line_columns(e);
    if (code < 0 || code > 9)
        throw std::out_of_range(std::string("s10dm fixture: code of ") + c.name);
    cell(c.value_first, c.value_last, raw);
    return cell(c.code, c.code, code);
}

std::string LineBuilder::line() const {
    std::string out;
    for (char32_t c : chars_)
        platform::text::append_utf8(out, c);
    return out;
}

std::string statistics_file(const std::vector<LineBuilder>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += platform::text::utf8_to_cp932_lossy(l.line());
        out += "\r\n";
    }
    return out;
}

// Only the station's last three characters become the extension: "47662" gives ".662". A shorter
// name is used whole.
std::string fixture_path(int year, std::string_view station) {
    std::string y = std::to_string(year);
    std::string ext(station.size() >= 3 ? station.substr(station.size() - 3) : station);
    return "surface/10day_monthly/" + y + "/s10dm" + y + "." + ext;
}

} // namespace shared::s10dm
