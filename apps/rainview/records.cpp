/*
 * Reads fixed-length records by number and turns their fields into the texts on show. A RecordFile
 * loads the whole file once; the functions for daily, monthly and rank records work out a record
 * number and return its decoded or raw bytes, and the format functions make text of one value. A
 * record that cannot be read comes out as zeros or blanks, which the format functions show as
 * slashes. The last functions find station indexes and the areas that have files.
 */
#include "apps/rainview/records.h"

#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/network/files.h"

#include <cmath>

namespace rainview {

namespace text = platform::text;

namespace {
// A position past the end gives an empty view and a field cut by the end gives what is left, so
// callers need no length check and substr cannot throw.
std::string_view at(const std::string& raw, std::size_t pos, std::size_t len) {
    return pos >= raw.size() ? std::string_view() : std::string_view(raw).substr(pos, len);
}
// Accepts digits with one leading sign; a blank field or a decimal point is refused, since the
// values are whole tenths.
bool numeric(std::string_view s) {
    std::string_view t = text::trim_view(s);
    if (t.empty())
        return false;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            return false;
    return true;
}
// Put together byte by byte, so the result does not depend on the machine's byte order; the casts
// to unsigned char stop a byte above 127 from spreading its sign.
std::int16_t le16(const char* p) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8));
}
// Tenths shown in whole millimetres, halves away from zero.
std::string millimetres(double tenths) {
    return text::format_number(tenths / 10.0, "0");
}
// Keeps the last n digits without the sign, padded with zeros: at width 4, 930 gives 0930 and
// 12345 gives 2345.
std::string digits(long v, int n) {
    std::string s = std::to_string(std::labs(v));
    if (static_cast<int>(s.size()) < n)
        s = std::string(static_cast<std::size_t>(n) - s.size(), '0') + s;
    return s.substr(s.size() - static_cast<std::size_t>(n));
}
} // namespace

int RainMonthlyRecord::month() const {
    std::string_view m = at(raw, 11, 2);
    return numeric(m) ? static_cast<int>(text::val(m)) : 0;
}
// Slot 1 starts at 14 and slot 8 at 168. Slot 0 wraps to a huge offset, so at gives an empty view
// and the value reads as missing.
std::string_view RainMonthlyRecord::item(int slot) const {
    return at(raw, static_cast<std::size_t>(14 + 22 * (slot - 1)), 22);
}
std::string_view RainRankRecord::start_year() const {
    return at(raw, 12, 4);
}
std::string_view RainRankRecord::start_month() const {
    return at(raw, 17, 2);
}
std::string_view RainRankRecord::place(int r) const {
    return at(raw, static_cast<std::size_t>(28 + 24 * (r - 1)), 24);
}

RainDailyRecord decode_daily(std::string_view b) {
    RainDailyRecord r;
    // A short record returns as zeros; code 0 is not one that format_daily knows, so its values
    // show as missing.
    if (b.size() < static_cast<std::size_t>(kDailyBytes))
        return r;
    for (int s = 1; s <= 10; ++s) {
        const char* p = b.data() + 12 + 8 * (s - 1);
        DailyValue& v = r.slot[static_cast<std::size_t>(s)];
        v.value = le16(p), v.code = le16(p + 2), v.time = le16(p + 4), v.spare = le16(p + 6);
    }
    return r;
}

// Counting in a leap year keeps a date at the same record in every year: 1 March is 31 + 29 + 1 =
// 61.
int day_of_leap_year(int month, int day) {
    static constexpr int kDays[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month])
        return -1;
    int n = day;
    for (int m = 1; m < month; ++m)
        n += kDays[m];
    return n;
}

RecordFile::RecordFile(const std::string& path, int record_bytes, int records, bool text)
    : size_(record_bytes) {
    auto f = platform::files::open_read(path);
    if (!f) {
        error_ = f.error();
        return;
    }
    if (f->length() > kMaxRecordFileBytes) {
        error_ = platform::files::FileError::too_large;
        return;
    }
    auto bytes = f->read_all();
    if (!bytes) {
        error_ = bytes.error();
        return;
    }
    data_ = std::move(*bytes);
    open_ = true;
    expected_ = static_cast<std::size_t>(record_bytes) * static_cast<std::size_t>(records);
    // A quality code the formatters do not know reads as missing where it stands: it tells nothing of the
    // file.
    damaged_ = text && shared::no_text(data_);
}

std::string RecordFile::record(long n) const {
    // n is tested before the cast to an unsigned type, where 0 or less would become a huge offset.
    if (!open_ || damaged_ || n < 1)
        return {};
    std::size_t off = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(size_);
    if (off + static_cast<std::size_t>(size_) > data_.size())
        return {};
    return data_.substr(off, static_cast<std::size_t>(size_));
}

RainDailyRecord daily_record(const RecordFile& f, int month, int day) {
    int n = day_of_leap_year(month, day);
    if (n < 0)
        return {};
    return decode_daily(f.record(n));
}

RainMonthlyRecord monthly_record(const RecordFile& f, int month) {
    RainMonthlyRecord r;
    std::string b = f.record(month);
    // raw is replaced only by a whole record and otherwise keeps its blanks, so the fixed
    // positions still exist.
    if (!b.empty())
        r.raw = b;
    return r;
}

RainRankRecord rank_record(const RecordFile& f, int kind, int month) {
    RainRankRecord r;
    // A kind takes 13 records, the months and then the year: kind 2, month 1 is record 14 and kind
    // 8, month 13 is record 104. A month above 13 would run into the next kind.
    std::string b = f.record(static_cast<long>(kind - 1) * 13 + month);
    if (!b.empty())
        r.raw = b;
    return r;
}

// Column 2, the 2-hour value, lies in slot 8 behind the others; a column outside 1 to 8 gives 0, a
// slot that holds no value.
int slot_of_column(int column) {
    static constexpr int kSlots[] = {0, 1, 8, 2, 3, 4, 5, 6, 7};
    return column >= 1 && column <= 8 ? kSlots[column] : 0;
}

// Value 125, code 8 and time 930 give "13 (09:30)"; code 1 puts a bracket in place of the blank. A
// zero value has no time to show.
std::string format_daily(const DailyValue& v) {
    const char* mark = v.code == 1 ? "](" : v.code == 8 ? " (" : nullptr;
    if (!mark)
        return "///(--:--)";
    if (v.value == 0)
        return std::string("0") + mark + "--:--)";
    std::string t = digits(v.time, 4);
    return millimetres(v.value) + mark + t.substr(0, 2) + ":" + t.substr(2) + ")";
}

// The value is at 0, the code at 9 and the time at 11. Month 13 reads the time with its month, so
// 7151430 becomes 07/15 14:30; other months read 151430 as day 15, 14:30. Without a readable time
// the value is not shown either.
std::string format_monthly(std::string_view item, int month) {
    std::string_view code = item.size() > 9 ? item.substr(9, 1) : std::string_view();
    const char* mark = code == "1" ? "]" : code == "5" ? ")" : code == "8" ? " " : nullptr;
    std::string_view value = item.substr(0, std::min<std::size_t>(8, item.size()));
    std::string_view when = item.size() > 11 ? item.substr(11, 8) : std::string_view();
    if (!mark || !numeric(value) || !numeric(when))
        return "///(--日 --:--)";
    long n = static_cast<long>(text::val(when));
    std::string dt;
    if (month == 13) {
        std::string d = digits(n, 8);
        dt = d.substr(0, 2) + "/" + d.substr(2, 2) + " " + d.substr(4, 2) + ":" + d.substr(6, 2);
    } else {
        std::string d = digits(n, 6);
        dt = d.substr(0, 2) + "日 " + d.substr(2, 2) + ":" + d.substr(4, 2);
    }
    return millimetres(text::val(value)) + mark + "(" + dt + ")";
}

// Unlike in the monthly text, a good value with an unreadable date is kept and shows dashes for
// the date.
std::string format_rank(std::string_view place) {
    std::string_view code = place.size() > 6 ? place.substr(6, 1) : std::string_view();
    const char* mark = code == "1" ? "]" : code == "5" ? ")" : code == "8" ? " " : nullptr;
    std::string_view value = place.substr(0, std::min<std::size_t>(5, place.size()));
    if (!mark || !numeric(value))
        return "///(----/--/--)";
    std::string_view y = place.size() > 8 ? place.substr(8, 4) : std::string_view();
    std::string_view m = place.size() > 13 ? place.substr(13, 2) : std::string_view();
    std::string_view d = place.size() > 16 ? place.substr(16, 2) : std::string_view();
    std::string date = "(----/--/--)";
    if (numeric(y) && numeric(m) && numeric(d))
        date = "(" + digits(static_cast<long>(text::val(y)), 4) + "/" +
               digits(static_cast<long>(text::val(m)), 2) + "/" + digits(static_cast<long>(text::val(d)), 2) +
               ")";
    return millimetres(text::val(value)) + mark + date;
}

namespace {
std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}
} // namespace

std::string station_index_file(const std::string& data_path, int year, int month) {
    return shared::network::index_path(data_path, std::to_string(year) + two(month));
}

// Steps back month by month, from January to December of the year before, and stops below 1976, so
// the loop ends even when no index exists.
std::string newest_station_index(const std::string& data_path, int year, int month) {
    for (int y = year, m = month; y >= 1976;) {
        const std::string path = station_index_file(data_path, y, m);
        if (platform::files::file_exists(path) || platform::files::folder_exists(path))
            return path;
        if (--m == 0) {
            m = 12;
            --y;
        }
    }
    return {};
}

bool area_on_map(const std::string& data_path, int job, int year, int area) {
    const std::string root = shared::network::data_subpath(data_path, "vovezo\\");
    const std::string y = std::to_string(year), kk = two(area);
    std::string pattern;
    // For area 44 in 2006, job 1 looks for area44\rnhd2006.* under that year's folder; the
    // extremes have no year in their path, so year plays no part there.
    if (job == 1)
        pattern = root + "rainview_daily\\" + y + "\\area" + kk + "\\rnhd" + y + ".*";
    else if (job == 2)
        pattern = root + "rainview_monthly_annually\\" + y + "\\area" + kk + "\\rnhma*_" + y + ".csv";
    else
        pattern = root + "rainview_rank\\area" + kk + "\\rnhr*.csv";
    auto hits = platform::files::list_matching(pattern);
    return (hits && !hits->empty()) || (!hits && !shared::absent(hits.error()));
}

} // namespace rainview
