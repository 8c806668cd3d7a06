/*
 * Turns a month's register file and the station-year's statistics into plain values that the
 * display window's tables can index by day, hour and item. The whole-month reads work on a
 * register the caller has already opened, and several_days_note works on the vector that
 * register_days returns, so both count days from 1. The single-day read opens the file itself and
 * goes in a fixed order: length, then header, then the record.
 */
#include "apps/obsview/readers/register_reads.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace obsview {

using platform::text::cstr;
using platform::text::format_number;

std::vector<shared::sd::DayRecord> register_days(const shared::sd::RegisterFile& file, int day_count) {
    // A negative day count is taken as 0, which leaves the one unused element and a loop that does
    // not run.
    std::vector<shared::sd::DayRecord> days(static_cast<std::size_t>(std::max(day_count, 0)) + 1);
    for (int d = 1; d <= day_count; ++d)
        days[static_cast<std::size_t>(d)] = file.day(d);
    return days;
}

std::vector<RegisterHours> register_hours_by_day(const shared::sd::RegisterFile& file, int day_count) {
    std::vector<RegisterHours> hours(32); // zero
    for (int d = 1; d <= day_count; ++d) {
        shared::sd::DayRecord rec = file.day(d);
        // Only the last two digits count as the day, so a carried 315 is filed under 15. The range
        // test below keeps the index inside the 32 entries.
        int carried = rec.day_of_month() % 100;
        if (carried < 1 || carried > 31)
            continue;
        for (int h = 1; h <= 24; ++h)
            for (int i = 1; i <= shared::sd::kHourlyItems; ++i)
                hours[static_cast<std::size_t>(carried)][static_cast<std::size_t>(h)]
                     [static_cast<std::size_t>(i)] = rec.hourly(h, i);
    }
    return hours;
}

std::string several_days_note(const std::vector<shared::sd::DayRecord>& days, int day_count) {
    // The sum is kept wide: a month of large amounts overflows 16 bits.
    std::vector<int> note_days;
    long long sum = 0;
    for (int d = 1; d <= day_count; ++d) {
        const shared::sd::DayRecord& rec = days[static_cast<std::size_t>(d)];
        for (int n = 44; n <= 48; ++n) {
            if (rec.daily(n) != 71 || note_days.size() >= 31)
                continue;
            note_days.push_back(d);
            // Item 48 is the last one looked at, so a 71 there counts its day but adds no amount.
            // With 71 in item 44 and 125 in item 45 the sum grows by 125, shown as 12.5 mm.
            sum += n < 48 ? rec.daily(n + 1) : 0;
        }
    }
    if (note_days.empty())
        return {};
    std::string note = "※降水量の日量、";
    for (int d : note_days)
        note += cstr(d) + "日、";
    note += cstr(static_cast<int>(note_days.size())) + "日間で" + format_number(sum / 10.0, "###0.0") + "mm";
    return note;
}

std::optional<shared::s10dm::File> read_year_statistics(const std::string& data_path, const std::string& year,
                                                        const std::string& station) {
    auto f = shared::s10dm::File::read(shared::s10dm::statistics_path(data_path, year, station));
    if (!f.ok())
        return std::nullopt;
    return f;
}

RegisterDay read_register_day(const std::string& path, int day) {
    RegisterDay out;
    auto file = shared::sd::RegisterFile::open(path);
    if (!file) {
        out.error = file.error();
        return out;
    }
    // The day is counted with one record's length ahead of day 1, so day 3 needs four records of
    // bytes. The product is formed in 64 bits.
    out.whole = file->length() >= (static_cast<std::uint64_t>(day) + 1) * shared::sd::kRecordBytes &&
                day <= shared::sd::kMaxDays;
    if (!out.whole)
        return out;
    out.header_fits = header_fits(*file, path);
    if (out.header_fits)
        out.record = file->day(day);
    return out;
}

bool header_fits(const shared::sd::RegisterFile& file, const std::string& path) {
    auto parts = shared::sd::check_path(path);
    // With no year and month in the path, or no header to compare, nothing contradicts the file
    // and it passes.
    if (!parts || !file.has_header())
        return true;
    const shared::sd::Header h = file.header();
    return h.year == platform::text::val_integer<int>(parts->year) &&
           h.month == platform::text::val_integer<int>(parts->month);
}

} // namespace obsview
