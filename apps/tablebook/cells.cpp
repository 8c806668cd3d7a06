/*
 * Turns raw station records into the finished text cells of tables 11, 12 and 60. The builders
 * walk the stations from 1, take monthly figures from the s10dm records and yearly ones from the
 * sa records, format the number, append its remark and right-align the result to a fixed width.
 * The year of the data selects between two ways of writing remarks. The target CellTable must be
 * resized beforehand, because the builders stop at its station count and set() drops writes
 * outside its bounds. Absent records are replaced by default ones, so their cells are still
 * written.
 */
#include "apps/tablebook/cells.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/remark_code.h"

#include <cstdlib>

namespace tablebook {

namespace text = platform::text;
using E = Element;

// Discards the old content: after a resize each cell is an empty string, even if the dimensions
// are unchanged. References obtained from at() do not survive it.
void CellTable::resize(int rows, int cols, int stations) {
    rows_ = rows;
    cols_ = cols;
    stations_ = stations;
    cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) *
                      static_cast<std::size_t>(stations),
                  std::string());
}

// All three indexes start at 1. Outside the bounds the result is a reference to a shared empty
// string, so callers may probe without checking.
const std::string& CellTable::at(int row, int col, int station) const {
    static const std::string empty;
    if (row < 1 || row > rows_ || col < 1 || col > cols_ || station < 1 || station > stations_)
        return empty;
    // Rows vary fastest, then columns, then stations. With 26 rows and 13 columns, row 3 of column
    // 2 of station 2 is element (13 + 1) * 26 + 2 = 366. set() must use the same formula.
    return cells_[((static_cast<std::size_t>(station - 1) * static_cast<std::size_t>(cols_)) +
                   static_cast<std::size_t>(col - 1)) *
                      static_cast<std::size_t>(rows_) +
                  static_cast<std::size_t>(row - 1)];
}

void CellTable::set(int row, int col, int station, std::string t) {
    // A write outside the bounds is silently ignored, so a table with too few rows loses its last
    // rows without any error.
    if (row < 1 || row > rows_ || col < 1 || col > cols_ || station < 1 || station > stations_)
        return;
    cells_[((static_cast<std::size_t>(station - 1) * static_cast<std::size_t>(cols_)) +
            static_cast<std::size_t>(col - 1)) *
               static_cast<std::size_t>(rows_) +
           static_cast<std::size_t>(row - 1)] = std::move(t);
}

std::string remark_append(std::string_view t, int code, std::string_view sel_year) {
    // 1991 itself already counts as the newer style; 1990 is the last year of the older one.
    return remark_append(t, code, text::val(sel_year) >= 1991);
}

std::string remark_append(std::string_view t, int code, bool from_1991) {
    if (from_1991)
        return shared::remark_append(t, code, "sa");
    return shared::remark_append_before_1991(t, code);
}

// The sign is written separately because the integer division would lose it: -5 becomes "-0.5",
// where -5 / 10 alone gives 0. 123 becomes "12.3".
std::string tenths_text(std::int32_t raw) {
    long a = std::labs(static_cast<long>(raw));
    return (raw < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

std::string fit(std::string_view t, int n) {
    // A negative width is raised to 0 first, since the cast would turn it into a huge size.
    return text::rset(t, static_cast<std::size_t>(n < 0 ? 0 : n));
}

namespace {

enum class Kind { tenths, integer, direction, none };

// Describes one table row: the width of its cell, how the raw number is written and which element
// supplies it. The position in the array gives the row number, so the order of the entries
// matters.
struct Row {
    int width;
    Kind kind;
    E element;
    bool day; // the year column holds the missing mark
};

// Rows 2..25 of table 11.
constexpr Row kTbl11[] = {
    {7, Kind::tenths, E::pressure_station, false}, {7, Kind::tenths, E::pressure_sea, false},
    {6, Kind::tenths, E::temp_mean, false},        {6, Kind::tenths, E::temp_max_mean, false},
    {6, Kind::tenths, E::temp_min_mean, false},    {6, Kind::tenths, E::temp_highest, false},
    {3, Kind::integer, E::temp_highest_day, true}, {6, Kind::tenths, E::temp_lowest, false},
    {3, Kind::integer, E::temp_lowest_day, true},  {6, Kind::tenths, E::vapour_pressure, false},
    {4, Kind::integer, E::humidity_mean, false},   {4, Kind::integer, E::humidity_min, false},
    {3, Kind::integer, E::humidity_min_day, true}, {5, Kind::tenths, E::wind_mean, false},
    {5, Kind::tenths, E::wind_max, false},         {4, Kind::direction, E::wind_max_dir, false},
    {3, Kind::integer, E::wind_max_day, true},     {5, Kind::tenths, E::gust_max, false},
    {4, Kind::direction, E::gust_max_dir, false},  {3, Kind::integer, E::gust_max_day, true},
    {4, Kind::direction, E::wind_mode_dir, false}, {4, Kind::tenths, E::cloud_mean, false},
    {6, Kind::tenths, E::evaporation, false},      {5, Kind::tenths, E::solar_radiation, false},
};

// Rows 1..25 of table 12.
constexpr Row kTbl12[] = {
    {7, Kind::tenths, E::sunshine_hours, false},      {5, Kind::integer, E::sunshine_ratio, false},
    {7, Kind::tenths, E::precip_total, false},        {6, Kind::tenths, E::precip_hour_max, false},
    {3, Kind::integer, E::precip_hour_max_day, true}, {7, Kind::tenths, E::precip_day_max, false},
    {3, Kind::integer, E::precip_day_max_day, true},  {5, Kind::integer, E::snow_depth_max, false},
    {3, Kind::integer, E::snow_depth_max_day, true},  {6, Kind::integer, E::snowfall_total, false},
    {4, Kind::integer, E::clear_days, false},         {4, Kind::integer, E::overcast_days, false},
    {4, Kind::integer, E::no_sunshine_days, false},   {4, Kind::integer, E::snowfall_days, false},
    {4, Kind::integer, E::fog_days, false},           {4, Kind::integer, E::thunder_days, false},
    {4, Kind::integer, E::precip_days_0_5, false},    {4, Kind::integer, E::precip_days_1, false},
    {4, Kind::integer, E::precip_days_10, false},     {3, Kind::integer, E::precip_days_30, false},
    {4, Kind::integer, E::snow_days_0, false},        {4, Kind::integer, E::snow_days_10, false},
    {4, Kind::integer, E::snow_days_20, false},       {4, Kind::integer, E::snow_days_50, false},
    {4, Kind::integer, E::snow_days_100, false},
};

// tenths expects the raw value in units of 0.1, integer prints it unchanged, and direction looks
// up the name of the wind direction.
std::string value_text(Kind k, std::int32_t raw) {
    switch (k) {
    case Kind::tenths:
        return tenths_text(raw);
    case Kind::integer:
        return std::to_string(raw);
    case Kind::direction:
        return shared::kazamuki_name(raw);
    case Kind::none:
        break;
    }
    return {};
}

// The trailing blank is part of the text, so month 1 becomes "  1 " and month 12 becomes " 12 ".
// The width of 4 is repeated in tbl11_width and tbl12_width.
std::string month_heading(int c) {
    return fit(c == 13 ? std::string("年 ") : std::to_string(c) + " ", 4);
}

// One value cell of column c (1..12 the months, 13 the year).
std::string value_cell(const Row& row, const SaData& sa, const S10dmData& s10, int c, bool from_1991) {
    // Dates have no yearly figure here: the cell gets only the mark for code -1, and the sa record
    // is not consulted.
    if (c == 13 && row.day)
        return fit(remark_append("", -1, from_1991), row.width);
    const Cell& cell = c == 13 ? sa.at(row.element) : s10.at(row.element, c, 4);
    // The remark is appended before the alignment, so it takes up part of the row's width and
    // shifts the digits to the left.
    return fit(remark_append(value_text(row.kind, cell.raw), cell.rc, from_1991), row.width);
}

// Returns a static default record if the list is absent or s lies outside it, so the reference is
// valid in either case. s indexes the list directly; the builders count from 1 and therefore never
// read element 0.
const SaData& sa_of(const StationRecords& r, int s) {
    static const SaData none;
    return r.sa && s >= 0 && static_cast<std::size_t>(s) < r.sa->size() ? (*r.sa)[static_cast<std::size_t>(s)]
                                                                        : none;
}
const S10dmData& s10_of(const StationRecords& r, int s) {
    static const S10dmData none;
    return r.s10dm && s >= 0 && static_cast<std::size_t>(s) < r.s10dm->size()
               ? (*r.s10dm)[static_cast<std::size_t>(s)]
               : none;
}

} // namespace

// The first value row is 2, hence the offset of 2 into the array. Row 26, the station number, is
// stored without padding and yields 0, as does any unknown row.
int tbl11_width(int row) {
    if (row == 1)
        return 4;
    return row >= 2 && row <= 25 ? kTbl11[row - 2].width : 0;
}

// Here the values start at row 1 and the month heading is in row 26, the reverse of table 11. The
// unpadded station number in row 27 yields 0.
int tbl12_width(int row) {
    if (row == 26)
        return 4;
    return row >= 1 && row <= 25 ? kTbl12[row - 1].width : 0;
}

namespace {
// The station loop of both pages: `column` fills one column of one station.
template <class Column>
void build_pages(const StationRecords& r, int count, CellTable& cells, const Progress& progress, Column column) {
    for (int s = 1; s <= count && s <= cells.stations(); ++s) {
        // The callback is optional. It receives the station's number, counted from 1, before that
        // station's cells are built.
        if (progress)
            progress(s);
        for (int c = 1; c <= 13; ++c)
            column(sa_of(r, s), s10_of(r, s), c, s);
    }
}
} // namespace

void build_tbl11(const StationRecords& r, int count, std::string_view year, CellTable& cells,
                 const Progress& progress) {
    // Worked out once here, so the year text is not parsed again for each cell.
    const bool from_1991 = text::val(year) >= 1991;
    build_pages(r, count, cells, progress, [&](const SaData& sa, const S10dmData& s10, int c, int s) {
        cells.set(1, c, s, month_heading(c));
        for (int row = 2; row <= 25; ++row)
            cells.set(row, c, s, value_cell(kTbl11[row - 2], sa, s10, c, from_1991));
        // The number comes from the same record as the column's values: sa for the year, s10dm for
        // a month. The two can differ if one of the records is absent.
        cells.set(26, c, s, std::to_string(c == 13 ? sa.station_index : s10.station_index));
    });
}

void build_tbl12(const StationRecords& r, int count, std::string_view year, CellTable& cells,
                 const Progress& progress) {
    const bool from_1991 = text::val(year) >= 1991;
    build_pages(r, count, cells, progress, [&](const SaData& sa, const S10dmData& s10, int c, int s) {
        for (int row = 1; row <= 25; ++row)
            cells.set(row, c, s, value_cell(kTbl12[row - 1], sa, s10, c, from_1991));
        cells.set(26, c, s, month_heading(c));
        // Needs a table of at least 27 rows, one more than table 11.
        cells.set(27, c, s, std::to_string(c == 13 ? sa.station_index : s10.station_index));
    });
}

namespace {
std::string last(std::string_view t, std::size_t n) {
    return std::string(text::right_view(t, n));
}
} // namespace

// Table 60 has one column per station: rows 1 to 12 for the months, 13 for the year and 14 for the
// station number. A cell joins a value of width 7 and a date, of width 3 for a month and 6 for the
// year.
void build_tbl60(const StationRecords& r, int count, std::string_view year, CellTable& cells,
                 const Progress& progress) {
    for (int s = 1; s <= count && s <= cells.stations(); ++s) {
        if (progress)
            progress(s);
        const SaData& sa = sa_of(r, s);
        const S10dmData& s10 = s10_of(r, s);
        for (int m = 1; m <= 12; ++m) {
            const Cell& v = s10.at(E::precip24_max, m, 4);
            const Cell& d = s10.at(E::precip24_max_date, m, 4);
            std::string value = fit(remark_append(tenths_text(v.raw), v.rc, year), 7);
            // Only the day is kept, so 715 gives 15. The two leading blanks make even a one-digit
            // day fill three places: 5 becomes "  5", while 15 with a one-character remark uses
            // all three.
            std::string day = fit(last("  " + remark_append(std::to_string(d.raw % 100), d.rc, year), 3), 3);
            cells.set(m, 1, s, value + day);
        }
        const Cell& v = sa.at(E::precip24_max);
        const Cell& d = sa.at(E::precip24_max_date);
        // month.day from month x 100 + day, with two decimals
        std::int32_t date = d.raw;
        // The day is padded to two digits so that 705 reads "7.05" and cannot be taken for 7.50;
        // 1203 reads "12.03".
        std::string date_text = std::to_string(date / 100) + "." + text::right("0" + std::to_string(std::abs(date % 100)), 2);
        // For -99 to -1 the division gives 0 and the sign disappears, so it is put back: -5 reads
        // "-0.05". Larger negative dates keep their sign through the month part.
        if (date < 0 && date / 100 == 0)
            date_text = "-" + date_text;
        std::string value = fit(remark_append(tenths_text(v.raw), v.rc, year), 7);
        // Six places hold the longest date, such as "12.15", and a one-character remark.
        std::string dpart = fit(last("  " + remark_append(date_text, d.rc, year), 6), 6);
        cells.set(13, 1, s, value + dpart);
        cells.set(14, 1, s, std::to_string(sa.station_index));
    }
}

bool tbl60_year_date_blank(std::string_view year_cell) {
    // The first 7 characters are the value part written by build_tbl60 in row 13, so both widths
    // must change together. A value of 0.0 gives true, 85.5 gives false.
    return text::val(text::left_view(year_cell, 7)) == 0;
}

} // namespace tablebook
