/*
 * Copies the lines of a daily text file into zeroed arrays of fixed size, indexed by day, hour and
 * item. Each reader reads the file anew, fills what matching lines give and sets the state last,
 * so a caller must look at the state before taking zeros for observations. The one-day read uses
 * the file's own search, while the month reads walk the records and rely on their order to stop
 * early.
 */
#include "apps/obsview/readers/text_file_reads.h"

#include <algorithm>

namespace obsview {

namespace {

ShdReadState state_of(const shd::TextFile& file, int station, int month) {
    return {file.error(), file.ok() ? file.missing_day(station, month) : 0};
}

void read_hours(const shd::DayLine& line, ShdHours& hours) {
    // Blocks are placed by their hour, not their number, so the hours between observations stay
    // zero.
    for (int b = 1; b <= shd::kObsBlocks; ++b) {
        shd::ObsBlock block = line.block(b);
        for (int i = 1; i <= shd::kObsItems; ++i)
            hours[static_cast<std::size_t>(shd::block_hour(b))][static_cast<std::size_t>(i)] = block.item(i);
    }
}

} // namespace

ShdDay read_shd_day(const std::string& path, int station, int month, int day) {
    ShdDay out;
    shd::TextFile file = shd::TextFile::read(path);
    // The search runs only on a file that read; otherwise the day stays zero and days_in_month
    // empty.
    if (auto line = file.ok() ? file.find_day(station, month, day) : std::nullopt) {
        read_hours(*line, out.hours);
        out.days_in_month = line->days_in_month();
        for (int n = 1; n <= shd::kDailyItems; ++n)
            out.daily[static_cast<std::size_t>(n)] = line->daily_item(n);
    }
    out.state = state_of(file, station, month);
    return out;
}

ShdMonthDaily read_shd_month_daily(const std::string& path, int station, int month) {
    ShdMonthDaily out;
    shd::TextFile file = shd::TextFile::read(path);
    for (std::size_t i = 0; i < file.record_count(); ++i) {
        shd::DayLine line = file.line(i);
        int line_station = line.station();
        if (line_station != station) {
            if (line_station > station)
                break;
            continue;
        }
        if (line.month() != month)
            continue;
        int d = line.day();
        // The day is used as an index into 32 entries, so a line outside 1 to 31 is passed over
        // before it can set the day count.
        if (d < 1 || d > 31)
            continue;
        out.day_count = std::clamp(line.days_in_month(), 0, 31);
        for (int n = 1; n <= shd::kDailyItems; ++n)
            out.days[static_cast<std::size_t>(d)][static_cast<std::size_t>(n)] = line.daily_item(n);
    }
    out.state = state_of(file, station, month);
    return out;
}

ShdMonthHourly read_shd_month_hourly(const std::string& path, int station, int month) {
    ShdMonthHourly out;
    shd::TextFile file = shd::TextFile::read(path);
    for (std::size_t i = 0; i < file.record_count(); ++i) {
        shd::DayLine line = file.line(i);
        int line_station = line.station();
        if (line_station == station && line.month() == month) {
            int d = line.day();
            if (d < 1 || d > 31)
                continue;
            read_hours(line, out.days[static_cast<std::size_t>(d)]);
            out.day_count = std::clamp(line.days_in_month(), 0, 31);
        }
        // Months ascend within a station, so nothing wanted follows a later month. An earlier
        // month falls through and the walk goes on.
        if (line_station == station && line.month() > month)
            break;
        if (line_station > station)
            break;
    }
    out.state = state_of(file, station, month);
    return out;
}

} // namespace obsview
