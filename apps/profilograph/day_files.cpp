#include "apps/profilograph/day_files.h"

#include "platform/files/binary.h"
#include "platform/files/operations.h"

#include <algorithm>
#include <cstdio>

namespace profilograph {

namespace files = platform::files;

ProfileDay::ProfileDay() {
    for (auto* a : {&LevelHeight, &WindDir, &WindSpeed, &VertSpeed, &SnRatio, &SpecWidth})
        for (auto& slot : *a)
            for (auto& step : slot)
                step.fill(kMissing);
    for (auto& slot : LevelFlag)
        for (auto& step : slot)
            step.fill(2);
}

void ProfileDay::reset_slots(int first) {
    for (int k = std::max(first, 0); k < kSlotCount; ++k)
        for (int m = 1; m <= kStepCount; ++m) {
            LevelCount[k][m] = 0;
            for (int n = 1; n <= kLevelMax; ++n) {
                for (auto* a : {&LevelHeight, &WindDir, &WindSpeed, &VertSpeed, &SnRatio, &SpecWidth})
                    (*a)[k][m][n] = kMissing;
                LevelFlag[k][m][n] = 2;
                for (int c = 1; c <= kCategoryCount; ++c)
                    QcClass[k][m][n][c] = 0;
            }
        }
}

namespace {

// Days since 1 March of year 0 (Howard Hinnant's civil calendar), for the proleptic Gregorian calendar.
long days_from_civil(long y, long m, long d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

Date civil_from_days(long z) {
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

} // namespace

Date add_days(Date d, int days) {
    long y = d.year, m = d.month - 1;
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m = ((m % 12) + 12) % 12 + 1;
    return civil_from_days(days_from_civil(y, m, 1) + d.day - 1 + days);
}

int days_in_month(int year, int month) {
    // February by the four-year rule alone, as the day list has always counted it.
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return add_days({2001, month + 1, 1}, -1).day;
}

void set_hour_slots(ProfileDay& p, Date chosen, int x) {
    Date before = add_days(chosen, -1);
    for (int k = 0; k < kSlotCount; ++k) {
        const bool today = x + k >= 24;
        const Date& d = today ? chosen : before;
        p.SlotYear[k] = static_cast<std::int16_t>(d.year);
        p.SlotMonth[k] = static_cast<std::int16_t>(d.month);
        p.SlotDay[k] = static_cast<std::int16_t>(d.day);
        p.SlotHour[k] = static_cast<std::int16_t>(today ? x + k - 24 : x + k);
    }
    p.SlotHour[24] = static_cast<std::int16_t>(x);
}

void qc_classes(std::int16_t word, std::array<std::int8_t, kCategoryCount + 1>& out) {
    struct Bit {
        int category, value;
    };
    static constexpr Bit kBits[13] = {{8, 1}, {7, 1}, {6, 1}, {5, 1}, {5, 2}, {4, 1}, {4, 2},
                                      {3, 1}, {3, 2}, {2, 1}, {2, 2}, {1, 1}, {1, 2}};
    if (word < 0)
        return;
    for (int b = 0; b < 13; ++b)
        if ((word >> b) & 1)
            out[static_cast<std::size_t>(kBits[b].category)] = static_cast<std::int8_t>(kBits[b].value);
}

std::int16_t spectral_width(const std::array<std::uint8_t, 5>& groups) {
    int sum = 0, count = 0;
    for (std::size_t g = 1; g < 5; ++g)
        if (groups[g] < 255)
            sum += groups[g], ++count;
    if (count == 0)
        return kMissing;
    return static_cast<std::int16_t>(static_cast<double>(sum) / count + 0.5);
}

std::string day_file_path(const std::string& folder, const char* prefix, Date day, int station_no) {
    char b[64];
    std::snprintf(b, sizeof b, "\\%04d%02d\\%s%04d%02d%02d.%03d", day.year, day.month, prefix, day.year, day.month,
                  day.day, station_no);
    return folder + b;
}

namespace {

// Walks the level records of one day file, hour by hour, for the slots of one pass: each level of a matched
// hour goes to on_level(k, m, n, record). A count above 100 reads the first 100 levels and skips the rest; a
// count of 0 or less has no records. A file that ends before its counts say stops there, with the levels read.
// Returns the counts stored for each matched (slot, step) through on_count.
template <class OnLevel, class OnCount>
void walk_day_file(files::BinaryReader& r, std::size_t record_size, const ProfileDay& p, int pass_day,
                   OnLevel on_level, OnCount on_count) {
    std::array<std::array<std::int16_t, kStepCount + 1>, kSlotCount> counts{};
    r.seek(16);
    for (int h = 0; h < kSlotCount; ++h)
        for (int m = 1; m <= kStepCount; ++m)
            counts[h][m] = r.i16();
    std::uint64_t pos = kRecordsOffset;
    std::string record(record_size, '\0');
    for (int h = 0; h < kSlotCount; ++h) {
        int k = -1;
        for (int j = p.ReadFirstSlot; j < kSlotCount && k < 0; ++j)
            if (p.SlotHour[j] == h && p.SlotDay[j] == pass_day)
                k = j;
        for (int m = 1; m <= kStepCount; ++m) {
            const std::uint64_t n_records = counts[h][m] > 0 ? static_cast<std::uint64_t>(counts[h][m]) : 0;
            if (k < 0) {
                pos += n_records * record_size;
                continue;
            }
            const int take = static_cast<int>(std::min<std::uint64_t>(n_records, kLevelMax));
            int read = 0;
            for (int n = 1; n <= take; ++n) {
                if (pos + record_size > r.length()) {
                    on_count(k, m, read);
                    return;
                }
                r.seek(pos);
                r.read(record.data(), record_size);
                on_level(k, m, n, record);
                ++read;
                pos += record_size;
            }
            on_count(k, m, read);
            pos += (n_records - static_cast<std::uint64_t>(take)) * record_size;
        }
    }
}

std::int16_t le16(const std::string& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

} // namespace

ReadResult data_read(ProfileDay& p, const ReadRequest& r, std::int16_t& data_kind, std::int16_t& bad_data_show,
                     const std::function<void(int)>& progress, std::vector<std::string>* unreadable) {
    auto report = [&](int v) {
        if (progress)
            progress(v);
    };
    p.ReadFirstSlot = r.period == 1 ? 0 : 17;
    // An empty folder (none chosen yet) is as missing as one that is gone: nothing is looked for elsewhere.
    if (r.folder.empty() || !files::folder_exists(r.folder))
        return ReadResult::no_folder;
    p.ShownStation = static_cast<std::int16_t>(r.station_position);
    set_hour_slots(p, r.chosen, r.end_hour);
    p.reset_slots(p.ReadFirstSlot);

    const int first = p.ReadFirstSlot;
    const int passes = p.SlotDay[first] == p.SlotDay[23] ? 1 : 2;
    auto pass_date = [&](int pass) {
        int k = pass == 1 && passes == 2 ? first : 23;
        return Date{p.SlotYear[k], p.SlotMonth[k], p.SlotDay[k]};
    };
    // One phase: the files of one kind for each pass; found(true) after a file was read, found(false) for a
    // missing one.
    auto phase = [&](const char* prefix, std::size_t record_size, auto on_level, auto on_count, auto found) {
        for (int pass = 1; pass <= passes; ++pass) {
            const std::string path = day_file_path(r.folder, prefix, pass_date(pass), r.station_no);
            auto f = files::BinaryReader::open(path);
            if (!f) {
                if (unreadable && files::read_refusal(path).there)
                    unreadable->push_back(path);
                found(false);
                continue;
            }
            walk_day_file(*f, record_size, p, pass_date(pass).day, on_level, on_count);
            found(true);
        }
    };
    auto set_count = [&](int k, int m, int count) { p.LevelCount[k][m] = static_cast<std::int16_t>(count); };

    phase(
        "wpr", kWprRecordSize,
        [&](int k, int m, int n, const std::string& b) {
            p.LevelHeight[k][m][n] = le16(b, 0);
            p.LevelFlag[k][m][n] = le16(b, 2);
            p.WindDir[k][m][n] = le16(b, 4);
            p.WindSpeed[k][m][n] = le16(b, 6);
            p.VertSpeed[k][m][n] = le16(b, 8);
            p.SnRatio[k][m][n] = le16(b, 10);
        },
        set_count, [](bool) {});
    report(1);

    phase(
        "qc", kQcRecordSize,
        [&](int k, int m, int n, const std::string& b) { qc_classes(le16(b, 2), p.QcClass[k][m][n]); }, set_count,
        [&](bool found) { data_kind = found ? 2 : 1; });
    report(2);

    phase(
        "bm", kBmRecordSize,
        [&](int k, int m, int n, const std::string& b) {
            std::array<std::uint8_t, 5> groups{};
            for (std::size_t g = 0; g < 5; ++g)
                groups[g] = static_cast<std::uint8_t>(b[5 + 6 * g]);
            p.SpecWidth[k][m][n] = spectral_width(groups);
        },
        [](int, int, int) {},
        [&](bool found) {
            if (found && data_kind == 1)
                data_kind = 3;
            else if (found && data_kind == 2)
                data_kind = 4;
        });
    report(3);

    if (data_kind == 1 || data_kind == 3)
        bad_data_show = 1;
    report(0);
    return ReadResult::done;
}

} // namespace profilograph
