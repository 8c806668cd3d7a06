/*
 * Turns hazard records into counts per area, year, month and item code, and lays those codes out
 * as grid rows and cell texts. count_entries fills a HazardCounts from the search table's entries
 * for kinds 1 and 2, while sum_damage opens the record files and passes each to add_damage for
 * kind 3. Neither run clears the counts first, so whatever they already hold stays in the sums.
 * kind_items picks the codes through row_plan, and both read the limits of kind_layout; band_item
 * goes the other way, from a clicked row to a code, and needs the same used table. Months outside
 * 0 to 12 are gathered in an OutsideMonths and become warning text.
 */
#include "apps/hazardstats/tally.h"

#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include <algorithm>
#include <limits>
#include <set>

namespace hazardstats {

namespace text = platform::text;

// The word 98 gives 1998 and 3 gives 2003, while 50 stays 50. Such a leftover lies below
// kFirstYear, so HazardCounts drops it without an error.
int year_of_word(long v) {
    if (v >= 0 && v <= 15)
        return static_cast<int>(2000 + v);
    if (v >= 71 && v <= 99)
        return static_cast<int>(1900 + v);
    return static_cast<int>(v);
}

namespace {
constexpr int kAreas = kLastArea - kFirstArea + 1;
constexpr int kYears = kLastYear - kFirstYear + 1;
} // namespace

HazardCounts::HazardCounts() : years_(static_cast<std::size_t>(kAreas) * kYears) {}

// The two index functions below check nothing, so at and add must pass this test before they
// compute a position.
bool HazardCounts::in_bounds(int area, int year, int month, int code) {
    return area >= kFirstArea && area <= kLastArea && year >= kFirstYear && year <= kLastYear && month >= 0 &&
           month < kMonths && code >= 0 && code < kCodes;
}

// Years of one area lie side by side: area 44 in 1998 is (44 - 11) * 80 + 27 = 2667.
std::size_t HazardCounts::year_index(int area, int year) {
    return static_cast<std::size_t>(area - kFirstArea) * kYears + static_cast<std::size_t>(year - kFirstYear);
}

// Codes of one month lie side by side: month 5, code 10 is 5 * 100 + 10 = 510.
std::size_t HazardCounts::cell_index(int month, int code) {
    return static_cast<std::size_t>(month) * kCodes + static_cast<std::size_t>(code);
}

std::int32_t HazardCounts::at(int area, int year, int month, int code) const {
    if (!in_bounds(area, year, month, code))
        return 0;
    // A null pointer means that nothing was counted for this area and year since the last clear,
    // which reads as 0 and allocates nothing.
    const auto& cells = years_[year_index(area, year)];
    return cells ? (*cells)[cell_index(month, code)] : 0;
}

void HazardCounts::add(int area, int year, int month, int code, std::int64_t v) {
    if (!in_bounds(area, year, month, code))
        return;
    auto& cells = years_[year_index(area, year)];
    if (!cells)
        cells = std::make_unique<Year>(); // zeroed
    std::int32_t& c = (*cells)[cell_index(month, code)];
    // The addition is done in 64 bits and clamped at both ends before narrowing, so a full cell
    // stays at its limit instead of wrapping to the other sign.
    std::int64_t s = static_cast<std::int64_t>(c) + v;
    s = std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
    c = static_cast<std::int32_t>(s);
}

// Drops the year blocks instead of zeroing them, which frees their memory; the next add makes new
// ones. The area is checked here because year_index would otherwise give a position outside the
// vector.
void HazardCounts::clear_area(int area) {
    if (area < kFirstArea || area > kLastArea)
        return;
    for (int y = kFirstYear; y <= kLastYear; ++y)
        years_[year_index(area, y)].reset();
}

void HazardCounts::clear() {
    for (auto& cells : years_)
        cells.reset();
}

// Raising the first month to 1 keeps the events without a month out of the totals. A reversed
// range runs no loop and gives 0, and the 64-bit total can hold many cells that stand at their
// 32-bit limit.
std::int64_t HazardCounts::sum(int area, int code, int first_year, int last_year, int first_month,
                               int last_month) const {
    std::int64_t s = 0;
    first_month = std::max(first_month, 1);
    last_month = std::min(last_month, 12);
    for (int y = std::max(first_year, kFirstYear); y <= std::min(last_year, kLastYear); ++y)
        for (int m = first_month; m <= last_month; ++m)
            s += at(area, y, m, code);
    return s;
}

// A kind below 1 gets the first layout and one above 3 the last. The table is static, so the
// returned reference stays valid. In each layout year_table_items equals the rows less the heading
// row and the separators, for kind 1 49 - 1 - 7 = 41; keep the figures in step when changing one.
const KindLayout& kind_layout(int kind) {
    static const KindLayout layouts[3] = {
        {49, 10, 99, {20, 30, 40, 50, 60, 70, 99}, std::string(23, '-'), 41},
        {59, 0, 99, {10, 20, 40, 50, 60, 70, 80, 99}, std::string(23, '-'), 50},
        {44, 10, 71, {20, 23, 30, 40, 50, 60, 63, 66, 70}, std::string(31, '-'), 34},
    };
    return layouts[std::clamp(kind, 1, 3) - 1];
}

// Walks the codes in ascending order with n as the last row given out; row 0 is left for the
// heading, so 0 in row_of can mean no row. With 10, 11 and 20 used in kind 1, the codes get rows 1
// and 2, row 3 is a separator and 20 gets row 4. An unused separator code brings no separator row.
RowPlan row_plan(int kind, const std::array<std::int16_t, kCodes>& used) {
    const KindLayout& l = kind_layout(kind);
    RowPlan p;
    int n = 0;
    for (int code = l.first_code; code <= l.last_code; ++code) {
        if (!used[static_cast<std::size_t>(code)])
            continue;
        if (std::find(l.separators.begin(), l.separators.end(), code) != l.separators.end()) {
            // The last row index is rows - 1, and a separator needs room for its code as well, so
            // the grid cannot end in a bare separator. Stopping here also leaves out every later
            // code, which keeps the rows in code order.
            if (n + 2 >= l.rows)
                break;
            p.separator_rows.push_back(n + 1);
            n += 2;
        } else {
            if (n + 1 >= l.rows)
                break;
            n += 1;
        }
        p.row_of[static_cast<std::size_t>(code)] = n;
        p.codes.push_back(code);
    }
    return p;
}

Items kind_items(const CodeTableFile& table, int kind) {
    Items it;
    const ItemList& src = kind == 1 ? table.abnormal : kind == 2 ? table.disaster : table.damage;
    for (int c = 0; c < kCodes; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (!src.listed[i] || c == 0 || (kind == 1 && c < 10))
            continue;
        it.name[i] = src.name[i];
        it.unit[i] = kind == 3 ? src.unit[i] : std::string();
        it.used[i] = 1;
    }
    // Changes the name only. A code the table does not list stays unused, whatever name it gets
    // here.
    auto set = [&](int c, const char* name) { it.name[static_cast<std::size_t>(c)] = name; };
    if (kind == 1) {
        set(23, "▲多雨（長期）");
        set(35, "▲多雪（長期）");
    } else if (kind == 2) {
        set(25, "▲がけ崩れ害");
        set(90, "▲山岳遭難");
        set(91, "▲その他（水象害）");
        set(0, "災害なし");
        // Code 0 was skipped in the loop above, so it is switched on by hand; count_entries books
        // events without a disaster under it.
        it.used[0] = 1;
    } else {
        // Names are cut before the grid sees them: 63 to 65 keep 5 characters as text::left counts
        // them, the others 4.
        for (int c = 60; c <= 69; ++c)
            it.name[static_cast<std::size_t>(c)] =
                text::left(it.name[static_cast<std::size_t>(c)], c >= 63 && c <= 65 ? 5 : 4);
        for (int c : {22, 25, 32, 45})
            it.name[static_cast<std::size_t>(c)] = "▲" + it.name[static_cast<std::size_t>(c)];
        set(70, "交通障害");
        set(71, "電力・水道障害");
        // add_damage adds 1 for these two codes instead of the recorded value, so their unit is a
        // number of cases.
        it.unit[70] = it.unit[71] = "件";
    }
    // Only what the kind's grid rows and year-table columns hold takes part.
    const KindLayout& l = kind_layout(kind);
    // The plan is made from the full used table before the loop below clears entries in it; its
    // rows therefore do not shift while codes are being dropped.
    RowPlan plan = row_plan(kind, it.used);
    int kept = 0;
    for (int c = 0; c < kCodes; ++c) {
        auto& u = it.used[static_cast<std::size_t>(c)];
        if (!u)
            continue;
        // A code needs both a grid row and a free year-table column. Columns go to the lowest
        // codes first, so with too many items the highest ones drop out.
        bool fits = plan.row_of[static_cast<std::size_t>(c)] != 0 && kept < l.year_table_items;
        if (fits) {
            ++kept;
        } else {
            // Codes outside the kind's rows were never its items; a code its rows cannot hold is left out.
            if (c >= l.first_code && c <= l.last_code)
                it.over = true;
            u = 0;
        }
    }
    return it;
}

bool month_in_counts(int month) {
    return month >= 0 && month < kMonths;
}

void OutsideMonths::add(int entry, int month) {
    // The count is tested before it goes up, so only the first call stores its entry and month;
    // later calls just raise the count.
    if (count++ == 0) {
        first_entry = entry;
        first_month = month;
    }
}

OutsideMonths count_entries(const std::vector<shared::hazard::RecordHeader>& entries, int kind,
                            int first_year, int last_year, HazardCounts& counts,
                            const std::function<void(int)>& step) {
    OutsideMonths outside;
    int n = 0;
    for (const auto& e : entries) {
        // Numbering starts at 1 and includes entries that are skipped later, so a warning gives
        // the entry's true place in the table.
        ++n;
        if (e.word(1) == 0 || e.word(2) == 0)
            break;
        const int year = year_of_word(e.word(3));
        // Called before the year filter, so progress also moves over entries that are not counted.
        if (step)
            step(n);
        // The year is tested before the month, so an odd month in a year nobody asked for raises
        // no warning.
        if (year < first_year || year > last_year)
            continue;
        const int area = e.word(2), month = e.word(5);
        if (!month_in_counts(month)) {
            outside.add(n, month);
            continue;
        }
        // Each nonzero word adds one, so an entry with 10 and 20 in words 9 and 10 counts once
        // under each code. Four zero words add nothing for kind 1.
        if (kind == 1) {
            for (int w = 9; w <= 12; ++w)
                if (e.word(w) != 0)
                    counts.add(area, year, month, e.word(w), 1);
        } else {
            bool any = false;
            for (int w = 13; w <= 17; ++w)
                if (e.word(w) != 0) {
                    // Set for every nonzero word, even one whose code the counts refuse, so such
                    // an entry is not booked as an event without a disaster.
                    any = true;
                    counts.add(area, year, month, e.word(w), 1);
                }
            if (!any)
                counts.add(area, year, month, 0, 1);
        }
    }
    return outside;
}

bool add_damage(const shared::hazard::EventRecord& record, int area, HazardCounts& counts) {
    const int year = year_of_word(record.header.word(3)), month = record.header.word(5);
    if (!month_in_counts(month))
        return false;
    // Damage entries are numbered from 1; element 0 is not read.
    for (int k = 1; k <= record.damage_count(); ++k) {
        const auto& d = record.damage[static_cast<std::size_t>(k)];
        if (d.item_code <= 0)
            continue;
        // Below 70 the value itself is added, so -7 and 4 under code 11 give 4. For 70 and 71 a
        // value of 5 adds just 1.
        if (d.item_code < 70)
            counts.add(area, year, month, d.item_code, std::max<std::int32_t>(d.item_value, 0));
        else if (d.item_code <= 71 && d.item_value > 0)
            counts.add(area, year, month, d.item_code, 1);
    }
    return true;
}

// Needs at least one add on outside, since the month of the first is always printed. A first entry
// of 0 leaves the entry number out, and the second line appears only from two records up, giving
// the count less one.
std::string outside_months_warning(const std::string& file, const OutsideMonths& outside) {
    std::string s = file;
    if (outside.first_entry > 0)
        s += "の" + std::to_string(outside.first_entry) + "件目";
    s += "のデータは月が" + std::to_string(outside.first_month) + "で、表に入らないため集計しませんでした。";
    if (outside.count > 1)
        s += "\r\n（ほかに" + std::to_string(outside.count - 1) + "件のデータも同じ理由で集計していません）";
    return s;
}

// Nothing is put between data_path and the folder name, so data_path must end in its own
// separator. The serial is padded to two digits: 5 becomes 05, 45 stays.
std::string record_file(const std::string& data_path, int folder_no, int year, int serial, int station_no) {
    std::string s = serial < 10 ? "0" + std::to_string(serial) : std::to_string(serial);
    return data_path + "sgdata\\fuken" + std::to_string(folder_no) + "\\sg" + std::to_string(year) + s + "." +
           std::to_string(station_no);
}

// In each band g is the number of separator rows above it, so the row less g is the item's place
// among the used codes. For kind 1, row 5 gives 5 - 1 = 4, the fourth used code. The bands are
// fixed, so changing the separators or rows in kind_layout means changing them too.
int band_item(int kind, int row, const std::array<std::int16_t, kCodes>& used) {
    struct Band {
        int first, last, g;
    };
    static const std::vector<Band> bands[3] = {
        {{1, 3, 0}, {5, 10, 1}, {12, 19, 2}, {21, 25, 3}, {27, 30, 4}, {32, 37, 5}, {39, 46, 6}},
        {{1, 1, 0}, {3, 7, 1}, {9, 19, 2}, {21, 25, 3}, {27, 33, 4}, {35, 36, 5}, {38, 43, 6}, {45, 56, 7}},
        {{1, 3, 0},
         {5, 7, 1},
         {9, 11, 2},
         {13, 15, 3},
         {17, 22, 4},
         {24, 27, 5},
         {29, 31, 6},
         {33, 35, 7},
         {37, 40, 8},
         {42, 43, 9}},
    };
    kind = std::clamp(kind, 1, 3);
    // The last row of these kinds belongs to code 99 and lies in no band, so it is answered
    // directly.
    if ((kind == 1 && row == 48) || (kind == 2 && row == 58))
        return used[99] ? 99 : kNoItem;
    for (const Band& b : bands[kind - 1]) {
        if (row < b.first || row > b.last)
            continue;
        const int position = row - b.g;
        const int from = kind == 2 ? 0 : 10, to = kind == 3 ? 71 : 99;
        int k = 0;
        // The place is counted only for used codes, because && skips ++k for the others.
        for (int c = from; c <= to; ++c)
            if (used[static_cast<std::size_t>(c)] && ++k == position)
                return c;
        return kNoItem;
    }
    return kOutsideBands;
}

std::string table_heading(int kind, int month) {
    static const char* headings[3] = {"異常気象発生件数集計表", "気象災害発生件数集計表",
                                      "気象災害被害集計表"};
    std::string h = headings[std::clamp(kind, 1, 3) - 1];
    // Any month outside 1 to 12, not just 13, gives the heading without a month.
    return month >= 1 && month <= 12 ? std::to_string(month) + "月の" + h : h;
}

std::string value_text(std::int64_t v, bool grouped, int zero_style) {
    // Zero is settled before grouping, and a style other than 1 or 2 shows 0. Otherwise 12345
    // becomes 12,345 when grouped.
    if (v == 0)
        return zero_style == 1 ? "-" : zero_style == 2 ? " " : "0";
    return grouped ? text::format_integer(v, "#,##0") : std::to_string(v);
}

std::string sum_damage(const std::string& data_path, int first_year, int last_year, const DamageAreas& areas,
                       HazardCounts& counts, const std::function<void(int, int)>& step) {
    namespace hz = shared::hazard;
    OutsideMonths outside;
    std::string first_file;
    // Each line a file or a folder and why.
    std::vector<std::string> unreadable;
    // looked holds the areas whose folder was listed in this run, closed those whose listing
    // failed; a closed area is skipped in every later year.
    std::set<int> looked, closed;
    for (int y = first_year; y <= last_year; ++y) {
        int k = 0;
        for (int a = kFirstArea; a <= kLastArea; ++a) {
            if (!areas.selected[a])
                continue;
            // Called ahead of the closed test, so the progress runs through all chosen areas even
            // when one is skipped.
            if (step)
                step(++k, y - first_year + 1);
            if (closed.count(a))
                continue;
            const std::string folder = data_path + "sgdata\\fuken" + std::to_string(areas.folder_no[a]);
            if (looked.insert(a).second) {
                if (auto listed = platform::files::list_files(folder, "sg*.*"); !listed) {
                    // The reason is the listing's, taken before the disc is asked again.
                    std::string line = shared::failed_folder_line(folder);
                    // An absent folder is neither reported nor closed: its files are still tried
                    // below.
                    if (!shared::absent(folder, listed.error())) {
                        unreadable.push_back(std::move(line));
                        closed.insert(a);
                        continue;
                    }
                }
            }
            for (int serial = 1; serial <= 45; ++serial) {
                const std::string f =
                    record_file(data_path, areas.folder_no[a], y, serial, areas.station_no[a]);
                // A record that is there but cannot be read, or holds no whole record (cut short, bytes of no
                // format), is left out of the sums and named with why after the run.
                if (!platform::files::file_exists(f)) {
                    // Separates a file that is refused from one that does not exist. Most serials
                    // may have no file, so a missing one gets no line.
                    if (platform::files::read_refusal(f).there)
                        unreadable.push_back(shared::bad_file_line(f));
                    continue;
                }
                // A month no table holds is told as such below.
                auto r = hz::read_whole_record(f, true);
                if (!r)
                    unreadable.push_back(shared::bad_file_line(f));
                // add_damage runs only on a record that was read. It books under the year in the
                // record's header, not the year y in the file name.
                if (r && !add_damage(*r, a, counts)) {
                    // The file name must be taken before outside.add raises the count, or the
                    // first file would never be stored.
                    if (!outside.count)
                        first_file = f;
                    outside.add(0, r->header.word(5));
                }
            }
        }
    }
    std::string warning;
    if (outside.count)
        warning = outside_months_warning(first_file, outside);
    if (!unreadable.empty())
        warning +=
            (warning.empty() ? "" : "\r\n") + shared::file_lines_text("被害の資料ファイル", unreadable);
    return warning;
}

} // namespace hazardstats
