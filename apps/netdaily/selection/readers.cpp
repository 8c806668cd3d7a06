/*
 * Loads a station's hourly, daily and 10-day/monthly files into the tables the windows show.
 * Before a file is opened, the rows it may fill are set to missing with flag 9, so whatever the
 * file lacks stays missing. Hourly and daily files then pass a head check, and each non-empty line
 * becomes a record that is range-checked and stored. Snow (yoso_code 5) has its own, shorter
 * arrays, so the snow switch runs through reset, check and store alike. Failures do not stop a
 * read: they gather in a ReadReport, which tell_refused turns into message boxes.
 */
#include "apps/netdaily/selection/readers.h"

#include "shared/formats/file_limit.h"
#include "shared/network/files.h"

#include "platform/files/io.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>
#include <optional>

namespace netdaily {

namespace net = shared::network;

namespace {

// The top of the 16-bit range doubles as the missing code, so a reading of 32767 cannot be told
// from a missing one by its value alone.
constexpr std::int16_t kMissing16 = 32767;

// A value that does not fit the 16-bit arrays is shown as missing rather than wrapped.
void store16(std::int16_t& value, std::int16_t& flag, std::int32_t v, std::int32_t f) {
    // 32767 itself passes and keeps its own flag, while 32768 becomes 32767 with flag 9.
    if (v > 32767 || v < -32768) {
        value = kMissing16;
        flag = 9;
        return;
    }
    value = static_cast<std::int16_t>(v);
    // An oversized flag does not cost the value: v = 120 with f = 40000 stores 120 with flag 9.
    flag = static_cast<std::int16_t>(f > 32767 || f < -32768 ? 9 : f);
}

// The hourly tables hold 32-bit flags, so this overload copies the flag whole and range-checks the
// value alone.
void store16(std::int16_t& value, std::int32_t& flag, std::int32_t v, std::int32_t f) {
    if (v > 32767 || v < -32768) {
        value = kMissing16;
        flag = 9;
        return;
    }
    value = static_cast<std::int16_t>(v);
    flag = f;
}

// The real is rounded on its way in, so the daily tables never hold more than four decimals; just
// the flag needs narrowing to 16 bits.
void store_real(double& value, std::int16_t& flag, double v, std::int32_t f) {
    value = fixed4(v);
    flag = static_cast<std::int16_t>(f > 32767 || f < -32768 ? 9 : f);
}

// Takes State by reference because it may rewrite sel_day. There is no upper bound: a day the
// files do not hold matches no record and leaves the rows missing.
int day_of_sel(State& st) {
    // Any day below 1 (the empty text included) reads as day 1, and is stored back so.
    double d = platform::text::val(st.sel_day);
    if (d < 1) {
        st.sel_day.assign(1, '1'); // (not = "1": GCC 12 warns falsely of an overlapping copy)
        d = 1;
    }
    // Halves round away from zero, so "2.5" reads as day 3; the text in sel_day is then left as it
    // was.
    return static_cast<int>(std::lround(d));
}

// The lines are filled only together with ok, so a refused file carries no lines.
struct OpenedFile {
    std::vector<std::string> lines;
    bool ok = false;
};

// A station file with the head check of the hourly and daily files.
OpenedFile open_checked(const std::string& path, const std::string& station, const std::string& yyyymm,
                        ReadReport& report) {
    OpenedFile f;
    // A file that could not be read is already noted in the report by this call, so nothing more
    // is counted for it here.
    auto lines = read_station_lines(path, report);
    if (!lines)
        return f;
    // The size test must come first, because the head is checked in the second line: a one-line
    // file counts as a rejected head instead of being indexed past its end.
    if (lines->size() < 2 || !net::head_matches((*lines)[1], station, yyyymm)) {
        ++report.heads_rejected;
        return f;
    }
    f.lines = std::move(*lines);
    f.ok = true;
    return f;
}

// Hands each record of a station's month file to `use`, from line `first` on (the lines before it are the
// file's head); empty lines hold no record.
template <class Make, class Use>
void each_record(const State& st, const std::string& path, const std::string& station, std::size_t first,
                 ReadReport& report, Make make, Use use) {
    OpenedFile f = open_checked(path, station, st.sel_yyyymm, report);
    // Lines go out in file order, so when two records share a day and hour the later one stands. A
    // refused file makes no call at all, and the rows keep their reset values.
    for (std::size_t i = first; f.ok && i < f.lines.size(); ++i)
        if (!f.lines[i].empty())
            use(make(f.lines[i]));
}

// Positions count from 1: slot 0 of sel_chiten_list holds no station and slot 56 is its last.
bool valid_pos(int pos) {
    return pos >= 1 && pos <= kMaxSelected;
}

// Both indexes count from 1. The caller must keep last within 31 for snow and 56 otherwise, since
// the snow grid has 32 rows, the others 57, and operator[] checks neither.
void reset_hours(HourTable& t, bool snow, int first, int last) {
    for (int d = first; d <= last; ++d)
        for (int h = 1; h <= 24; ++h) {
            auto D = static_cast<std::size_t>(d), H = static_cast<std::size_t>(h);
            if (snow) {
                t.hour_snow[D][H] = kMissing16;
                t.hour_snow_flag[D][H] = 9;
            } else {
                t.hour_prec[D][H] = t.hour_wind_speed[D][H] = kMissing16;
                // Directions have a missing code of their own, unlike precipitation and wind speed
                // above.
                t.hour_wind_dir[D][H] = net::kMissingDirection;
                t.hour_temp[D][H] = t.hour_sun[D][H] = net::kMissingReal;
                t.hour_prec_flag[D][H] = t.hour_wind_dir_flag[D][H] = t.hour_wind_speed_flag[D][H] =
                    t.hour_temp_flag[D][H] = t.hour_sun_flag[D][H] = 9;
            }
        }
}

// Here d is a day in the one-station form and a station position in the area form. The caller must
// have range-checked d and h.
void store_hour(HourTable& t, bool snow, std::size_t d, std::size_t h, const net::NetworkHourRecord& r) {
    if (snow) {
        // A snow read writes the snow grid alone, and reset_hours spared the other grids too, so
        // those may still hold an earlier selection's values.
        store16(t.hour_snow[d][h], t.hour_snow_flag[d][h], r.snow_depth, r.snow_depth_flag);
        return;
    }
    store16(t.hour_prec[d][h], t.hour_prec_flag[d][h], r.precipitation, r.precipitation_flag);
    store16(t.hour_wind_dir[d][h], t.hour_wind_dir_flag[d][h], r.wind_direction, r.wind_direction_flag);
    store16(t.hour_wind_speed[d][h], t.hour_wind_speed_flag[d][h], r.wind_speed, r.wind_speed_flag);
    // The reals bypass store16: they are rounded to four decimals, and their 32-bit flags need no
    // narrowing.
    t.hour_temp[d][h] = fixed4(r.temperature);
    t.hour_temp_flag[d][h] = r.temperature_flag;
    t.hour_sun[d][h] = fixed4(r.sunshine);
    t.hour_sun_flag[d][h] = r.sunshine_flag;
}

// Where the two daily tables keep each field of a daily record, in one order, so that one reset and one
// store serve Form2's and Form6's tables.
template <class T> struct DayLayout;

// Slot k must mean the same quantity in the value array, its flag array, the other specialisation
// and the lists in store_day; a change of order in one place alone would file values under the
// wrong member. The entries are pointers to members, so t.*L::ints[k] picks the array out of
// whichever table is passed.
template <> struct DayLayout<DayTable> {
    using T = DayTable;
    // precipitation total, largest 1 h, maximum wind speed, its direction, most frequent direction
    static constexpr std::array<T::Days<std::int16_t> T::*, 5> ints{&T::day_prec, &T::day_prec_max1h,
                                                                    &T::day_wind_max, &T::day_wind_max_dir,
                                                                    &T::day_wind_most_dir};
    // Parallel to ints: slot 2 is the flag of the maximum wind speed because slot 2 above is its
    // value.
    static constexpr std::array<T::Days<std::int16_t> T::*, 5> int_flags{
        &T::day_prec_flag, &T::day_prec_max1h_flag, &T::day_wind_max_flag, &T::day_wind_max_dir_flag,
        &T::day_wind_most_dir_flag};
    // mean wind speed, mean, maximum and minimum temperature, sunshine
    static constexpr std::array<T::Days<double> T::*, 5> reals{&T::day_wind_mean, &T::day_temp_mean,
                                                               &T::day_temp_max, &T::day_temp_min, &T::day_sun};
    static constexpr std::array<T::Days<std::int16_t> T::*, 5> real_flags{
        &T::day_wind_mean_flag, &T::day_temp_mean_flag, &T::day_temp_max_flag, &T::day_temp_min_flag,
        &T::day_sun_flag};
    // snow: difference total, deepest depth, two never filled, 09h-to-09h difference
    static constexpr std::array<T::Snow<std::int16_t> T::*, 5> snow{
        &T::day_snow_diff_sum, &T::day_snow_depth_max, &T::day_snow3, &T::day_snow4, &T::day_snow_diff_0909};
    static constexpr std::array<T::Snow<std::int16_t> T::*, 5> snow_flags{
        &T::day_snow_diff_sum_flag, &T::day_snow_depth_max_flag, &T::day_snow3_flag, &T::day_snow4_flag,
        &T::day_snow_diff_0909_flag};
};

// Same slot order as for DayTable under this table's own names: ints[4] is wind_direction_mode
// here and day_wind_most_dir there.
template <> struct DayLayout<ElementDayTable> {
    using T = ElementDayTable;
    static constexpr std::array<T::Days<std::int16_t> T::*, 5> ints{
        &T::precipitation_total, &T::precipitation_max_1h, &T::wind_speed_max, &T::wind_direction_max,
        &T::wind_direction_mode};
    static constexpr std::array<T::Days<std::int16_t> T::*, 5> int_flags{
        &T::precipitation_total_flag, &T::precipitation_max_1h_flag, &T::wind_speed_max_flag,
        &T::wind_direction_max_flag, &T::wind_direction_mode_flag};
    static constexpr std::array<T::Days<double> T::*, 5> reals{&T::wind_speed_mean, &T::temperature_mean,
                                                               &T::temperature_max, &T::temperature_min,
                                                               &T::sunshine};
    static constexpr std::array<T::Days<std::int16_t> T::*, 5> real_flags{
        &T::wind_speed_mean_flag, &T::temperature_mean_flag, &T::temperature_max_flag,
        &T::temperature_min_flag, &T::sunshine_flag};
    // Slot 2, snow_reserve, is passed over by store_day; slot 3, snow_spare, is written with the
    // missing code and flag 9.
    static constexpr std::array<T::Snow<std::int16_t> T::*, 5> snow{
        &T::snow_increase_sum, &T::snow_depth_max, &T::snow_reserve, &T::snow_spare, &T::snow_difference_9h};
    static constexpr std::array<T::Snow<std::int16_t> T::*, 5> snow_flags{
        &T::snow_increase_sum_flag, &T::snow_depth_max_flag, &T::snow_reserve_flag, &T::snow_spare_flag,
        &T::snow_difference_9h_flag};
};

// Sets rows first to last to missing, in either the snow arrays or the others. For snow, last must
// not pass 31, the final index of those arrays.
template <class T> void reset_days(T& t, bool snow, int first, int last) {
    using L = DayLayout<T>;
    for (int d = first; d <= last; ++d) {
        auto D = static_cast<std::size_t>(d);
        for (std::size_t k = 0; k < 5; ++k) {
            // All five snow slots are reset alike. Slot 2 depends on it, since no later store
            // replaces what is put there.
            if (snow) {
                (t.*L::snow[k])[D] = kMissing16;
                (t.*L::snow_flags[k])[D] = 9;
                continue;
            }
            // The two directions (slots 3 and 4) start at the direction's own missing code, which the
            // direction texts can show.
            (t.*L::ints[k])[D] = k >= 3 ? static_cast<std::int16_t>(net::kMissingDirection) : kMissing16;
            (t.*L::int_flags[k])[D] = 9;
            (t.*L::reals[k])[D] = net::kMissingReal;
            (t.*L::real_flags[k])[D] = 9;
        }
    }
}

// Fills row d from one record, which replaces what an earlier record put there. The caller
// guarantees that d lies inside the arrays.
template <class T> void store_day(T& t, bool snow, std::size_t d, const net::NetworkDayRecord& r) {
    using L = DayLayout<T>;
    if (snow) {
        // The pairs follow DayLayout's slot order. The {0, 0} pair only holds the third place so
        // that the later pairs keep their index.
        const std::int32_t values[5][2] = {{r.snow_increase_sum, r.snow_increase_sum_flag},
                                           {r.snow_depth_max, r.snow_depth_max_flag},
                                           {0, 0},
                                           {kMissing16, 9},
                                           {r.snow_difference_9h, r.snow_difference_9h_flag}};
        for (std::size_t k = 0; k < 5; ++k)
            if (k != 2) // the third pair is never filled
                store16((t.*L::snow[k])[d], (t.*L::snow_flags[k])[d], values[k][0], values[k][1]);
        return;
    }
    // The two directions must stay in slots 3 and 4, the slots reset_days gives the direction's
    // missing code.
    const std::int32_t ints[5][2] = {{r.precipitation_total, r.precipitation_total_flag},
                                     {r.precipitation_max_1h, r.precipitation_max_1h_flag},
                                     {r.wind_speed_max, r.wind_speed_max_flag},
                                     {r.wind_direction_max, r.wind_direction_max_flag},
                                     {r.wind_direction_mode, r.wind_direction_mode_flag}};
    const std::pair<double, std::int32_t> reals[5] = {{r.wind_speed_mean, r.wind_speed_mean_flag},
                                                      {r.temperature_mean, r.temperature_mean_flag},
                                                      {r.temperature_max, r.temperature_max_flag},
                                                      {r.temperature_min, r.temperature_min_flag},
                                                      {r.sunshine, r.sunshine_flag}};
    // One loop serves both groups because each has five slots; lengthening one group alone would
    // need a loop of its own.
    for (std::size_t k = 0; k < 5; ++k) {
        store16((t.*L::ints[k])[d], (t.*L::int_flags[k])[d], ints[k][0], ints[k][1]);
        store_real((t.*L::reals[k])[d], (t.*L::real_flags[k])[d], reals[k].first, reals[k].second);
    }
}

// Reads the 10-day/monthly file of one station into the five slots; slots the file lacks are missing, so
// that no slot shows another station's statistics.
ReadReport read_juntsuki(const State& st, const std::string& station, JuntsukiTable& t) {
    ReadReport report;
    // Each slot also gets its period number, so even without a file the table holds records
    // numbered 0 to 4.
    for (int p = 0; p <= 4; ++p)
        t[static_cast<std::size_t>(p)] = missing_10dm_record(p);
    const std::string path = net::tendm_file_path(st.data_path, st.sel_yyyymm, st.area_code, station);
    auto lines = read_station_lines(path, report);
    if (!lines)
        return report;
    // There is no head check and no fixed number of head lines here: the period parsed from a line
    // alone decides whether and where it is stored.
    for (const std::string& line : *lines) {
        Network10dmRecord r = net::juntsuki_record_make(line);
        // The period indexes the five-slot array directly, so anything outside 0 to 4 is turned
        // away first. Of two lines with the same period the later one stands.
        if (r.period < 0 || r.period > 4) {
            ++report.lines_skipped;
            continue;
        }
        t[static_cast<std::size_t>(r.period)] = r;
    }
    return report;
}

} // namespace

std::optional<std::vector<std::string>> read_station_lines(const std::string& path, ReadReport& report) {
    // A file over the size limit comes back as an error like any other failure, and unread sorts
    // the kinds apart.
    auto bytes = platform::files::read_file(path, net::kMaxStationFileBytes);
    if (!bytes) {
        report.unread(path, bytes.error());
        return std::nullopt;
    }
    // A damaged file still gives what it holds; the user learns which file it was and why.
    if (std::string damage = shared::text_damage(*bytes); !damage.empty())
        report.damage(path, std::move(damage));
    return net::split_lines(*bytes);
}

// The first reason given for a path stays; a second call with the same path changes nothing.
void ReadReport::damage(const std::string& path, std::string reason) {
    for (const auto& d : damaged)
        if (d.first == path)
            return;
    damaged.emplace_back(path, std::move(reason));
}

// Each failure raises files_missing, whatever its kind. Size refusals and files that are present
// but unreadable also leave something to tell the user, while an absent file adds to the count
// alone.
void ReadReport::unread(const std::string& path, platform::files::FileError error) {
    ++files_missing;
    if (error == platform::files::FileError::too_large) {
        // The text can come back empty; the file is then counted but gets no box.
        if (std::string text = shared::too_large_text_if("ファイル", path, net::kMaxStationFileBytes);
            !text.empty())
            too_large.push_back(std::move(text));
    } else if (!shared::absent(path, error))
        unreadable.push_back(path);
}

// Size refusals get one box each, while unreadable and damaged files are gathered into one box per
// kind. A report that holds nothing but counts shows no box.
void tell_refused(platform::ui::App& app, const ReadReport& report) {
    for (const std::string& text : report.too_large)
        app.msgbox(text, platform::ui::mb::Exclamation);
    if (!report.unreadable.empty())
        app.msgbox(shared::unreadable_text("ファイル", report.unreadable), platform::ui::mb::Exclamation);
    if (!report.damaged.empty())
        app.msgbox(shared::damaged_files_text(report.damaged), platform::ui::mb::Exclamation);
}

// Counts are summed and the message lists appended. Damaged files go through damage instead, so a
// path present in both reports is still listed once.
void ReadReport::add(const ReadReport& other) {
    files_missing += other.files_missing;
    heads_rejected += other.heads_rejected;
    lines_skipped += other.lines_skipped;
    too_large.insert(too_large.end(), other.too_large.begin(), other.too_large.end());
    unreadable.insert(unreadable.end(), other.unreadable.begin(), other.unreadable.end());
    for (const auto& [path, reason] : other.damaged)
        damage(path, reason);
}

// For example, 1.23456 becomes 1.2346.
double fixed4(double v) {
    return platform::text::vb_round(v, 4);
}

// Starts from the record an empty line parses to and sets the flags to 9 by name, so a flag added
// to Network10dmRecord must be added to this list as well.
Network10dmRecord missing_10dm_record(int period) {
    Network10dmRecord r = net::juntsuki_record_make("");
    r.period = period;
    for (std::int32_t* f : {&r.precipitation_total_flag,
                            &r.precipitation_max_1h_flag,
                            &r.precipitation_max_1h_time_flag,
                            &r.precipitation_max_day_flag,
                            &r.precipitation_max_day_day_flag,
                            &r.wind_speed_mean_flag,
                            &r.wind_speed_max_flag,
                            &r.wind_speed_max_time_flag,
                            &r.wind_direction_max_flag,
                            &r.wind_direction_mode_flag,
                            &r.temperature_accumulated_flag,
                            &r.temperature_mean_flag,
                            &r.temperature_max_mean_flag,
                            &r.temperature_min_mean_flag,
                            &r.temperature_highest_flag,
                            &r.temperature_highest_time_flag,
                            &r.temperature_lowest_flag,
                            &r.temperature_lowest_time_flag,
                            &r.sunshine_total_flag,
                            &r.snow_increase_sum_flag,
                            &r.snow_difference_9h_sum_flag,
                            &r.snow_increase_max_flag,
                            &r.snow_increase_max_day_flag,
                            &r.snow_depth_max_flag,
                            &r.snow_depth_max_time_flag})
        *f = 9;
    // The day counts are numbered from 1, so slot 0 keeps what parsing the empty line gave it.
    for (int k = 1; k <= shared::network::kDayCounts; ++k)
        r.day_counts_flag[static_cast<std::size_t>(k)] = 9;
    return r;
}

// Rows are days of one station in the one-station form, and stations on the day of sel_day in the
// area form. State is not const because day_of_sel may write the day back.
ReadReport hour_data_read(State& st, bool area_form, HourTable& t) {
    ReadReport report;
    bool snow = st.yoso_code == 5;
    if (!area_form) {
        // Resetting before the position check means an invalid chiten_pos yields a table of
        // missing values, not the previous station's. Row 32 exists in the general grids but not
        // in the snow grid, which ends at 31.
        reset_hours(t, snow, 1, snow ? 31 : 32);
        if (!valid_pos(st.chiten_pos))
            return report;
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]);
        // Hourly records start at index 4, the fifth line; the daily files are read from index 5.
        each_record(st, net::hour_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 4,
                    report, net::hour_record_make, [&](const net::NetworkHourRecord& r) {
                        // A record outside the table is counted and dropped before store_hour can
                        // index with it. Day 32 is kept in row 32 for the general elements and
                        // skipped for snow.
                        if (r.day < 1 || r.day > (snow ? 31 : 32) || r.hour < 1 || r.hour > 24)
                            ++report.lines_skipped;
                        else
                            store_hour(t, snow, static_cast<std::size_t>(r.day),
                                       static_cast<std::size_t>(r.hour), r);
                    });
        return report;
    }
    int day = day_of_sel(st);
    int limit = snow ? kMaxSnowPositions : kMaxSelected;
    // The whole range is reset, not just the rows in use: with 10 stations, rows 11 to 56 show
    // missing instead of an earlier area's values.
    reset_hours(t, snow, 1, limit);
    for (int s = 1; s <= st.chiten_count && s <= limit; ++s) {
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(s)]);
        // Only the chosen day's lines are parsed whole: the day columns decide first.
        auto of_day = [day](std::string_view line) {
            // Lines of other days come back with day -1. The chosen day is at least 1, so they can
            // never match, and the callback drops them without counting them.
            net::NetworkHourRecord r;
            r.day = -1;
            return net::whole_of(platform::text::mid_view(line, 1, 2)) == day ? net::hour_record_make(line) : r;
        };
        each_record(st, net::hour_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 4,
                    report, of_day, [&](const net::NetworkHourRecord& r) {
                        if (r.day != day)
                            return;
                        // The row is the station position s, already bounded by the loop, so the
                        // hour is the one index left to check.
                        if (r.hour < 1 || r.hour > 24)
                            ++report.lines_skipped;
                        else
                            store_hour(t, snow, static_cast<std::size_t>(s), static_cast<std::size_t>(r.hour),
                                       r);
                    });
    }
    return report;
}

// Follows the same two forms as hour_data_read, with one record for a whole day in place of one
// for each hour.
ReadReport day_data_read(State& st, bool area_form, DayTable& t) {
    ReadReport report;
    bool snow = st.yoso_code == 5;
    if (!area_form) {
        reset_days(t, snow, 1, snow ? 31 : 32);
        if (!valid_pos(st.chiten_pos))
            return report;
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]);
        each_record(st, net::day_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 5,
                    report, net::day_record_make, [&](const net::NetworkDayRecord& r) {
                        if (r.day < 1 || r.day > (snow ? 31 : 32))
                            ++report.lines_skipped;
                        else
                            store_day(t, snow, static_cast<std::size_t>(r.day), r);
                    });
        return report;
    }
    int day = day_of_sel(st);
    int limit = snow ? kMaxSnowPositions : kMaxSelected;
    reset_days(t, snow, 1, limit);
    for (int s = 1; s <= st.chiten_count && s <= limit; ++s) {
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(s)]);
        each_record(st, net::day_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 5,
                    report, net::day_record_make, [&](const net::NetworkDayRecord& r) {
                        // Records of other days are expected in the area form, so they pass by
                        // without counting as skipped.
                        if (r.day == day)
                            store_day(t, snow, static_cast<std::size_t>(s), r);
                    });
    }
    return report;
}

// In the area form nothing is read: the table stays as it was and the report comes back empty.
ReadReport juntsuki_data_read(const State& st, bool area_form, JuntsukiTable& t) {
    if (area_form || !valid_pos(st.chiten_pos))
        return {};
    return read_juntsuki(st, station_of(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]), t);
}

// The station comes from read_pos, not chiten_pos, and State is const, so a read here does not
// move the current station.
ReadReport fuken_day_read(const State& st, int read_pos, ElementDayTable& t) {
    ReadReport report;
    bool snow = st.yoso_code == 5;
    // The cap of 31 keeps the reset inside the snow arrays, whose last index is 31 whatever
    // month_days holds.
    reset_days(t, snow, 1, snow ? std::min(st.month_days, 31) : 31);
    if (!valid_pos(read_pos))
        return report;
    std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(read_pos)]);
    each_record(st, net::day_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 5,
                report, net::day_record_make, [&](const net::NetworkDayRecord& r) {
                    if (r.day < 0 || r.day > 31)
                        ++report.lines_skipped;
                    else
                        store_day(t, snow, static_cast<std::size_t>(r.day), r);
                });
    return report;
}

// An invalid position leaves the table untouched, whereas a valid one resets its five slots even
// when the file turns out to be absent.
ReadReport element_juntsuki_read(const State& st, int read_pos, JuntsukiTable& t) {
    if (!valid_pos(read_pos))
        return {};
    return read_juntsuki(st, station_of(st.sel_chiten_list[static_cast<std::size_t>(read_pos)]), t);
}

} // namespace netdaily
