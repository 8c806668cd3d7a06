/*
 * Builds fixed-column lines for tests by overwriting a line of blanks, whose length never changes.
 * The numeric writers look up a field in the reader's own column functions and pass through
 * number, which checks the width, to text, which places the bytes. The finished lines are then
 * joined into the content of a file.
 */
#include "shared/shd/fixture.h"

#include <stdexcept>

namespace shared::shd {

LineBuilder::LineBuilder(std::size_t length) : line_(length, ' ') {}

LineBuilder& LineBuilder::text(int first, std::string_view s) {
    if (first < 1)
        return *this;
    auto at = static_cast<std::size_t>(first - 1);
    // Bytes past the end are dropped without an error, so a number whose field lies beyond a short
    // line is cut too.
    for (std::size_t i = 0; i < s.size() && at + i < line_.size(); ++i)
        line_[at + i] = s[i];
    return *this;
}

LineBuilder& LineBuilder::number(Field f, std::int32_t raw) {
    std::string digits = std::to_string(raw);
    // The minus sign takes a column as well. An item outside the tables comes with an empty field
    // and is refused here.
    if (f.width < 1 || digits.size() > static_cast<std::size_t>(f.width))
        throw std::out_of_range("shd fixture: " + digits + " does not fit a field of " +
                                std::to_string(f.width));
    // Blanks fill the whole field, so a second write leaves no digits of the first.
    std::string field(static_cast<std::size_t>(f.width) - digits.size(), ' ');
    return text(f.first, field + digits);
}

LineBuilder& LineBuilder::header(int station3, int month, int day, int days_in_month) {
    number(kStationField, station3);
    number(kMonthField, month);
    number(kDayField, day);
    return number(kDaysInMonthField, days_in_month);
}

LineBuilder& LineBuilder::obs(int block, int item, std::int32_t raw) {
    return number(obs_field(block, item), raw);
}

LineBuilder& LineBuilder::daily(int item, std::int32_t raw, int shift) {
    return number(daily_field(item, shift), raw);
}

LineBuilder& LineBuilder::summary_group(int k, int connective, int word, int shift) {
    Field g = summary_group_field(k, shift);
    if (g.width == 0 || connective < 0 || connective > 9 || word < 0 || word > 99)
        throw std::out_of_range("shd fixture: bad summary group");
    // Connective 3 and word 7 give "30070": the reader takes character 1 and characters 3-4.
    std::string s = std::to_string(connective) + "0" + (word < 10 ? "0" : "") + std::to_string(word) + "0";
    return text(g.first, s);
}

std::string text_file(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::string text_file(const std::vector<LineBuilder>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l.line();
        out += "\r\n";
    }
    return out;
}

std::string fixture_path(int year, std::string_view station) {
    std::string y = std::to_string(year);
    // A station shorter than three characters is used whole, since the subtraction would wrap
    // below zero.
    std::string ext(station.size() >= 3 ? station.substr(station.size() - 3) : station);
    return "surface/hourly_daily/" + y + "/shd" + y + "." + ext;
}

} // namespace shared::shd
