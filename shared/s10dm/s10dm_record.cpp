/*
 * Turns the bytes of a statistics file into decoded lines and cuts numbers out of them by column.
 * File::read fetches the bytes and hands them to from_bytes, which makes a Record of each line.
 * The Record reads its four key cells at once, and the two searches compare those stored keys. A
 * caller then asks the Record it found for an element: the case table gives the columns and cell
 * does the cutting.
 */
#include "shared/s10dm/s10dm_record.h"

#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <limits>

namespace shared::s10dm {

namespace {

struct CaseEntry {
    int element_case;
    CaseColumns columns;
};

// A row is a case, the first and last column of its value, and the column of its code: case 5 has
// its value in 57-60 and its code in 61. The array size must match the number of rows, since a
// spare row would be all zeros and answer to case 0.
constexpr std::array<CaseEntry, 21> kCases{{
    {2, {43, 47, 48}},     {5, {57, 60, 61}},     {6, {62, 65, 66}},     {7, {67, 70, 71}},
    {8, {72, 75, 76}},     {10, {80, 83, 84}},    {16, {100, 102, 103}}, {17, {104, 106, 107}},
    {18, {108, 110, 111}}, {20, {115, 117, 118}}, {21, {119, 122, 123}}, {24, {130, 133, 134}},
    {45, {213, 215, 216}}, {48, {223, 226, 227}}, {51, {235, 237, 238}}, {54, {247, 251, 252}},
    {55, {253, 257, 258}}, {57, {262, 266, 267}}, {59, {271, 274, 275}}, {65, {291, 294, 295}},
    {66, {296, 299, 300}},
}};

// A lookup that found no file may have met one that is there but cannot be reached (a link in a loop, a
// folder that may not be looked into): that file is unreadable, not missing.
bool is_missing(std::string_view path, platform::files::FileError e) {
    using platform::files::FileError;
    return (e == FileError::file_not_found || e == FileError::path_not_found ||
            e == FileError::disk_not_ready || e == FileError::bad_file_name_or_number ||
            e == FileError::bad_file_name || e == FileError::device_unavailable) &&
           !platform::files::read_refusal(path).there;
}

} // namespace

std::optional<CaseColumns> case_columns(int element_case) {
    for (const auto& e : kCases)
        if (e.element_case == element_case)
            return e.columns;
    return std::nullopt;
}

// ascii_ is worked out from text_, so text_ must stay declared before it in the class. The keys
// are read in the body because cell needs both.
Record::Record(std::string utf8_line)
    : text_(std::move(utf8_line)), ascii_(platform::text::first_multibyte(text_) == text_.size()) {
    station_index_ = cell(1, 3);
    year_ = cell(27, 30);
    month_ = cell(31, 32);
    period_ = cell(33, 34);
}

std::int32_t Record::cell(int first, int last) const {
    // Checked before the casts, where a negative column would wrap to a huge offset.
    if (first < 1 || last < first)
        return 0;
    auto start = static_cast<std::size_t>(first), len = static_cast<std::size_t>(last - first + 1);
    // A one-character field of a single-byte line (every remark code): Val of one character is its digit, and
    // 0 for anything else.
    if (ascii_ && len == 1) {
        const char c = start <= text_.size() ? text_[start - 1] : ' ';
        return c >= '0' && c <= '9' ? c - '0' : 0;
    }
    long n = ascii_ ? platform::text::field_int(text_, start, len)
                    : platform::text::field_int_chars(text_, start, len);
    if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(n);
}

// True means that the case is in the table, not that the cell is filled: a blank cell gives value
// 0 and code 0.
bool Record::element(int element_case, std::int32_t& value, std::int32_t& code) const {
    auto c = case_columns(element_case);
    if (!c)
        return false;
    value = cell(c->value_first, c->value_last);
    code = cell(c->code, c->code);
    return true;
}

File File::read(std::string_view windows_path) {
    auto bytes = platform::files::read_file(windows_path, kMaxFileBytes);
    if (!bytes) {
        File f;
        f.file_error_ = bytes.error();
        f.error_ = is_missing(windows_path, bytes.error()) ? Error::missing : Error::unreadable;
        return f;
    }
    File f = from_bytes(*bytes);
    // Judged on the raw bytes, and error_ is left alone: a file with damaged text is still ok().
    f.damage_ = shared::text_damage(*bytes);
    return f;
}

File File::from_bytes(std::string_view cp932) {
    File f;
    f.error_ = Error::none;
    // Splitting before decoding cannot cut a character in two: the second byte of a code page 932
    // character is never CR or LF.
    platform::text::for_each_line(cp932, [&f](std::string_view line) {
        f.lines_.emplace_back(platform::text::cp932_to_utf8(line));
        return true;
    });
    return f;
}

// Runs to the end without stopping, so a later match replaces an earlier one. The pointer goes
// into lines_ and must not outlive it.
const Record* File::find_last(int station_index, int month, int period) const {
    const Record* found = nullptr;
    for (const auto& r : lines_)
        if (r.station_index() == station_index && r.month() == month && r.period() == period)
            found = &r;
    return found;
}

const Record* File::find(int month, int period) const {
    for (const auto& r : lines_)
        if (r.month() == month && r.period() == period)
            return &r;
    return nullptr;
}

std::string statistics_path(std::string_view data_path, std::string_view year, std::string_view station) {
    std::string p(data_path);
    if (p.empty() || p.back() != '\\')
        p += '\\';
    std::string y = platform::text::trim(year);
    p += "surface\\10day_monthly\\";
    p += y;
    p += "\\s10dm";
    p += y;
    p += '.';
    p += platform::text::right_view(station, 3);
    return p;
}

} // namespace shared::s10dm
