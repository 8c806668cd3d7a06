/*
 * Builds the paths of the climate files, cuts their text into tables and turns raw fields into
 * Japanese display text. Fixed-column lines go through column(), which gives views into the
 * caller's bytes, while the code files go through read_records(), which takes a set number of
 * items per record. The table parsers stop storing at a limit and raise a flag. Month and daily
 * fields stay raw strings, padding included, until display_text() compares them with the
 * missing-value marks, so column widths, field kinds and marks have to agree.
 */
#include "apps/world/world_files.h"

#include "platform/files/io.h"
#include "platform/text/number_format.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cstdio>
#include <cstdlib>

namespace world {

namespace text = platform::text;

// The separator is added only where it is missing, so "D:\clim" and "D:\clim\" both give
// "D:\clim\world\" when the folder is used. An empty path gives "\", as empty() is tested before
// back(), which must not be called on an empty string.
std::string data_base(std::string_view data_path, bool world_folder) {
    std::string base(data_path);
    if (base.empty() || base.back() != '\\')
        base += '\\';
    if (world_folder)
        base += "world\\";
    return base;
}

// The name carries year and month as one number, 1998 * 100 + 1 = 199801, whereas the daily and
// hourly names carry month and day. snprintf would cut a longer result to the buffer instead of
// overrunning it.
std::string month_file(int year, int month) {
    char b[40];
    std::snprintf(b, sizeof b, "%04d\\month\\mn%06d.dat", year, year * 100 + month);
    return b;
}

std::string daily_file(int year, int month, int day) {
    char b[40];
    std::snprintf(b, sizeof b, "%04d\\daily\\dy%02d%02d.dat", year, month, day);
    return b;
}

std::string hour_file(int year, int month, int day) {
    char b[40];
    std::snprintf(b, sizeof b, "%04d\\hour\\hr%02d%02d.dat", year, month, day);
    return b;
}

// Plain division by four matches the calendar from 1901 to 2099, which covers kFirstYear to
// kLastYear. A month number that is not tested here gives 31.
int days_in_month(int year, int month) {
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// Each line is copied into its own string, because the views point into the bytes and read_lines
// passes a buffer that ends with the call.
std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    for_each_line(bytes, [&](std::size_t, std::string_view l) {
        lines.emplace_back(l);
        return true;
    });
    return lines;
}

std::optional<std::vector<std::string>> read_lines(const std::string& windows_path) {
    auto bytes = platform::files::read_all(windows_path);
    if (!bytes)
        return std::nullopt;
    return split_lines(*bytes);
}

// A start of 0 would wrap in start - 1, and a start far past the end would make substr throw, so
// both give an empty view. A field that begins inside the line is cut at the line's end: start 4
// with len 5 on a 6-byte line gives bytes 4 to 6. The view is valid only while the line's bytes
// live.
std::string_view column(std::string_view line, std::size_t start, std::size_t len) {
    if (start == 0 || start > line.size())
        return {};
    return line.substr(start - 1, len);
}

long column_value(std::string_view line, std::size_t start, std::size_t len) {
    return text::val_integer<long>(column(line, start, len));
}

// Only spaces count as blank. An empty field is blank too, so a field past the end of a short line
// is treated like one filled with spaces.
bool is_blank(std::string_view field) {
    return field.find_first_not_of(' ') == std::string_view::npos;
}

// The indices follow the order of kIndexColumns, so a column inserted there shifts the later ones
// here.
IndexEntry index_entry(std::string_view line) {
    const Column* c = kIndexColumns;
    IndexEntry e;
    e.number = column_value(line, c[0].start, c[0].len);
    e.name = std::string(column(line, c[1].start, c[1].len));
    e.country = std::string(column(line, c[2].start, c[2].len));
    e.ido = static_cast<int>(column_value(line, c[3].start, c[3].len));
    e.keido = column_value(line, c[4].start, c[4].len);
    e.kiatukei = static_cast<int>(column_value(line, c[5].start, c[5].len));
    e.jisa = static_cast<int>(column_value(line, c[6].start, c[6].len));
    return e;
}

namespace {
template <class T, class F> Bounded<T> bounded_lines(std::string_view bytes, std::size_t limit, F&& make) {
    Bounded<T> out;
    for_each_line(bytes, [&](std::size_t, std::string_view l) {
        // The test comes before the push, so a file of exactly limit lines leaves over false; only
        // a further line sets it and ends the walk.
        if (out.items.size() >= limit) {
            out.over = true;
            return false;
        }
        out.items.push_back(make(l));
        return true;
    });
    return out;
}
} // namespace

Bounded<IndexEntry> parse_index(std::string_view bytes, std::size_t limit) {
    return bounded_lines<IndexEntry>(bytes, limit, index_entry);
}

Bounded<long> parse_month_numbers(std::string_view bytes, std::size_t limit) {
    return bounded_lines<long>(bytes, limit, [](std::string_view l) { return column_value(l, 1, 5); });
}

namespace {

// Reads records of `n` items with the input statement; a record cut by the end of the text is dropped.
template <class F> void read_records(std::string_view utf8, int n, F&& take) {
    text::InputReader in{std::string(utf8), text::InputReader::LineEnds::any};
    std::vector<std::string> items(static_cast<std::size_t>(n));
    while (!in.eof()) {
        for (int i = 0; i < n; ++i) {
            auto item = in.input_text();
            if (!item.ok())
                return;
            // The same vector serves record after record, so take must copy whatever it wants to
            // keep.
            items[static_cast<std::size_t>(i)] = std::move(item.value);
        }
        if (!take(items))
            return;
    }
}

int small_int(std::string_view s) {
    return text::val_integer<int>(s);
}

// Records into a bounded table: a record beyond the limit ends the reading and is noted.
template <class T, class F>
Bounded<T> bounded_records(std::string_view utf8, int n, std::size_t limit, F&& make) {
    Bounded<T> out;
    read_records(utf8, n, [&](const std::vector<std::string>& it) {
        if (out.items.size() >= limit) {
            out.over = true;
            return false;
        }
        out.items.push_back(make(it));
        return true;
    });
    return out;
}

} // namespace

Bounded<Country> parse_countries(std::string_view utf8, std::size_t limit) {
    return bounded_records<Country>(utf8, 3, limit, [](const std::vector<std::string>& it) {
        return Country{small_int(it[0]), it[1], it[2]};
    });
}

Bounded<CodeText> parse_weather(std::string_view utf8, std::size_t limit) {
    return bounded_records<CodeText>(utf8, 2, limit, [](const std::vector<std::string>& it) {
        return CodeText{static_cast<std::int16_t>(small_int(it[0])), it[1]};
    });
}

// Splits one run of records into three sections, moving on at each -99 record, which is itself
// stored when there is room. Records with -1 are skipped. A full section drops further records and
// sets its flag but does not stop the reading, because the next sections still have to be found.
Cloud parse_cloud(std::string_view utf8, std::size_t limit) {
    Cloud out;
    std::size_t s = 0;
    read_records(utf8, 2, [&](const std::vector<std::string>& it) {
        const int code = static_cast<std::int16_t>(small_int(it[0]));
        if (code == -1)
            return true;
        auto& sec = out.section[s];
        if (sec.items.size() < limit)
            sec.items.push_back({code, it[1]});
        else
            sec.over = true;
        // The end record closes its section even where the section had no room left for it.
        if (code == -99)
            ++s;
        // Ends the reading after the third end record, before s could index past the array.
        return s < out.section.size();
    });
    return out;
}

Bounded<City> parse_cities(std::string_view utf8, std::size_t limit) {
    return bounded_records<City>(utf8, 4, limit, [](const std::vector<std::string>& it) {
        const long n = text::val_integer<long>(it[0]);
        std::string no = std::to_string(n);
        // One zero goes in front below 10000, so 7412 becomes "07412" while 12345 stays as it is.
        if (n < 10000)
            no = "0" + no;
        return City{no, it[1], it[2], small_int(it[3])};
    });
}

namespace {

using Col = Column;

// Columns of the month line's fields 0 to 53 and of the mean pressure's indicator (54).
constexpr Col kMonthCols[55] = {
    {23, 5},  {29, 2},  {31, 4},  {35, 2},  {58, 4},  {62, 2},  {64, 4},  {68, 2},  {37, 4},  {41, 2},
    {43, 3},  {46, 2},  {53, 3},  {56, 2},  {70, 4},  {74, 2},  {48, 3},  {51, 2},  {76, 5},  {82, 4},
    {86, 5},  {92, 4},  {96, 2},  {98, 4},  {102, 4}, {106, 4}, {110, 4}, {114, 2}, {116, 3}, {119, 4},
    {123, 3}, {126, 4}, {130, 2}, {132, 4}, {136, 4}, {140, 2}, {142, 3}, {145, 2}, {147, 4}, {151, 2},
    {153, 2}, {155, 3}, {158, 2}, {160, 2}, {162, 2}, {164, 2}, {166, 2}, {168, 2}, {170, 2}, {172, 2},
    {174, 2}, {176, 2}, {178, 2}, {180, 2}, {28, 1}};

// Columns of the daily line's kept fields 1 to 26 (0: not kept).
constexpr Col kDayCols[27] = {{0, 0},   {14, 5},  {19, 3},  {36, 4},  {40, 2}, {42, 4},  {46, 2},
                              {48, 4},  {52, 2},  {60, 3},  {63, 2},  {73, 4}, {77, 2},  {79, 3},
                              {82, 2},  {84, 3},  {87, 2},  {0, 0},   {99, 3}, {102, 2}, {104, 1},
                              {105, 1}, {106, 1}, {107, 1}, {108, 1}, {0, 0},  {114, 1}};

} // namespace

// k is not checked and must lie in 0 to 54. The table is ordered by field number, not from left to
// right: field 4 starts at column 58 but field 8 at column 37.
Column month_column(int k) {
    return kMonthCols[k];
}

// k must lie in 0 to 26. Entries 0, 17 and 25 have start 0, which day_fields skips.
Column day_column(int k) {
    return kDayCols[k];
}

// A month takes 94 columns after the first 5, so January gives 5 and February 99. The starts in
// kNormalsColumns count from 1, which puts February's pressure at column 100. month must be at
// least 1, as the arithmetic is unsigned.
std::size_t normals_block(int month) {
    return 94 * static_cast<std::size_t>(month - 1) + 5;
}

std::array<std::string, 55> month_fields(std::string_view line) {
    std::array<std::string, 55> f;
    for (int k = 0; k < 55; ++k)
        f[static_cast<std::size_t>(k)] = std::string(column(line, kMonthCols[k].start, kMonthCols[k].len));
    return f;
}

// The marks are padded to the widths of the columns they stand for (5, 4 and 6), so they look like
// fields cut from a line. Slots 0, 6, 7 and 8 stay empty.
std::array<std::string, 9> normals_defaults() {
    std::array<std::string, 9> h;
    h[1] = " -999";
    h[2] = h[3] = h[4] = "-999";
    h[5] = "  -999";
    return h;
}

std::array<std::string, 9> normals_of(std::string_view line, int month) {
    std::array<std::string, 9> h;
    const std::size_t b = normals_block(month);
    // Column order is not slot order: the second column, the indicator, goes to slot 8, and
    // temperature to rain fill slots 2 to 5.
    constexpr int kSlot[6] = {1, 8, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i)
        h[static_cast<std::size_t>(kSlot[i])] =
            std::string(column(line, b + kNormalsColumns[i].start, kNormalsColumns[i].len));
    return h;
}

DayFields blank_day() {
    DayFields d;
    for (std::size_t k = 1; k < d.field.size(); ++k)
        d.field[k] = " ";
    for (std::size_t c = 1; c < d.flag.size(); ++c)
        d.flag[c] = " ";
    return d;
}

// Starting from blank_day leaves " " in the fields without a column. A kept field past the end of
// a short line becomes an empty string instead, which is_blank treats alike.
DayFields day_fields(std::string_view line) {
    DayFields d = blank_day();
    for (std::size_t k = 1; k < d.field.size(); ++k)
        if (kDayCols[k].start != 0)
            d.field[k] = std::string(column(line, kDayCols[k].start, kDayCols[k].len));
    for (std::size_t c = 1; c <= 4; ++c)
        d.flag[c] = std::string(column(line, 109 + c, 1));
    return d;
}

// The kind has to suit the field's width in kMonthCols, because display_text compares whole
// strings: P fields are 5 wide for "-9999", T and R 4 for "-999", N and C 3 for "-99", W and E 2
// for "-9".
Kind month_field_kind(int k) {
    switch (k) {
    case 0:
    case 18:
    case 20:
        return Kind::P;
    case 2:
    case 4:
    case 6:
    case 8:
    case 23:
    case 25:
        return Kind::T;
    case 10:
    case 16:
    case 28:
    case 30:
    case 36:
    case 41:
        return Kind::N;
    case 12:
        return Kind::C;
    case 14:
    case 33:
        return Kind::R;
    case 37:
    case 40:
        return Kind::W;
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case 49:
    case 51:
    case 52:
        return Kind::E;
    case 19:
    case 21:
    case 24:
    case 26:
    case 29:
    case 31:
    case 34:
    case 38:
        return Kind::Y;
    default:
        return Kind::D;
    }
}

namespace {
std::string tenths(long v) {
    return " " + text::format_number(static_cast<double>(v) / 10.0, "#0.0");
}
std::string plain(long v) {
    return " " + std::to_string(v);
}
} // namespace

std::optional<std::string> display_text(Kind kind, std::string_view f, std::string_view indicator) {
    // Blank is handled first, since its numeric value would be 0 and the cell would show a number.
    if (is_blank(f))
        return std::string(" ");
    const long v = text::val_integer<long>(f);
    switch (kind) {
    case Kind::P:
        // The missing mark is tested before the indicator, so it shows even when the indicator is
        // unknown. Indicators 0 and 8 mean tenths of hPa, 10132 giving " 1013.2"; 1 to 4 mean
        // whole metres, matching the units in pressure_captions.
        if (f == "-9999")
            return std::string("× ");
        if (indicator == "0" || indicator == "8")
            return tenths(v);
        if (indicator == "1" || indicator == "2" || indicator == "3" || indicator == "4")
            return plain(v);
        return std::nullopt;
    case Kind::T:
        return f == "-999" ? std::string("× ") : tenths(v);
    case Kind::N:
        return f == "-99" ? std::string("× ") : plain(v);
    case Kind::C:
        return f == "-99" ? std::string("× ") : tenths(v);
    case Kind::R:
        // The comparison includes the padding, so only a -1 right-aligned in four columns gives
        // this dash.
        if (f == "  -1")
            return std::string("－ ");
        return f == "-999" ? std::string("× ") : plain(v);
    case Kind::W:
        if (f == "00" || f == " 0")
            return std::string("－ ");
        return f == "-9" ? std::string("× ") : plain(v);
    case Kind::E:
        if (f == "00" || f == " 0")
            return std::string("0 ");
        return f == "-9" ? std::string("× ") : plain(v);
    case Kind::Y:
        // Zero shows as blank; otherwise the last two digits remain, so 1987 gives " 87".
        if (f == "   0" || f == "  00" || f == " 000" || f == "0000")
            return std::string(" ");
        return plain(v % 100);
    case Kind::D:
        return plain(v);
    }
    return std::string(" ");
}

// The flag adds half an hour to the hours, so half-hour values round down, below zero too: 950
// gives {9, 1} and -350 gives {-4, 1}, that is -4 plus a half. Subtracting 50 first makes the
// truncating division do this.
std::array<int, 2> jisa_of(int t) {
    if (t % 100 != 0)
        return {(t - 50) / 100, 1};
    return {t / 100, 0};
}

// The input must not be negative, or the remainder would bring a second minus sign; the two
// position texts pass labs(). Padding the remainder keeps 3505 from reading as 35.5.
std::string degrees_text(long hundredths) {
    char b[8];
    std::snprintf(b, sizeof b, "%02ld", hundredths % 100);
    return std::to_string(hundredths / 100) + "." + b;
}

std::string latitude_text(int ido) {
    if (ido == -9999 || ido == 9999)
        return "緯度不明";
    return std::string(ido > 0 ? "北緯" : "南緯") + degrees_text(std::labs(ido)) + "度";
}

// The marks for an unknown position are tested before the sign, which would otherwise turn them
// into a longitude.
std::string longitude_text(long keido) {
    if (keido == -99999 || keido == -19999 || keido == 99999)
        return "経度不明";
    return std::string(keido > 0 ? "東経" : "西経") + degrees_text(std::labs(keido)) + "度";
}

std::string height_text(int h) {
    if (h == -999)
        return "気圧計の高さ不明";
    return "気圧計の高さ" + text::format_number(h, "#,##0") + "ｍ";
}

std::optional<PressureCaptions> pressure_captions(std::string_view ind) {
    if (ind == "0")
        return PressureCaptions{"海面気圧（hPa）", "最高気圧(海面)(hPa)", "最低気圧(海面)(hPa)"};
    if (ind == "8")
        return PressureCaptions{"現地気圧（hPa）", "最高気圧(現地)(hPa)", "最低気圧(現地)(hPa)"};
    if (ind == "1")
        return PressureCaptions{"1000hPa気圧面(m)", "最高気圧(1000hPa面)(m)", "最低気圧(1000hPa面)(m)"};
    if (ind == "2" || ind == "3" || ind == "4") {
        // h starts with a space, so indicator 2 gives " 850hPa気圧面(m)".
        const std::string h = " " + std::string(ind == "2" ? "850" : ind == "3" ? "700" : "500");
        return PressureCaptions{h + "hPa気圧面(m)", "最高気圧(" + h + "hPa面)(m)",
                                "最低気圧(" + h + "hPa面)(m)"};
    }
    // A missing indicator still gets a caption, while a value not listed gives nothing, so a
    // caller has to handle both outcomes.
    if (ind == "9" || ind == " " || ind.empty())
        return PressureCaptions{"気圧指示符不明", "気圧指示符不明", "気圧指示符不明"};
    return std::nullopt;
}

} // namespace world
