// The one-station reader of the table window: the monthly, 3-month and seasonal files of one station.
#include "apps/normview/program.h"
#include "apps/normview/table_window.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace text = platform::text;
namespace nr = shared::normals;

namespace {
// One entry ties an element code of the files to its row in the station tables. years marks slots
// whose statistics period is kept from the monthly file; three_month marks slots that accept lines
// of the 3-month file.
struct SlotDef {
    int slot;
    int code;
    bool years;
    bool three_month;
};
// Slots listed together take their codes in the order listed (slot 9 takes 1300, slot 12 takes 1000).
constexpr SlotDef kSlotTable[] = {
    {1, 100, true, false},    {2, 200, true, false},    {3, 500, true, true},     {4, 525, false, true},
    {5, 524, false, true},    {6, 523, false, true},    {7, 522, false, true},    {8, 600, true, true},
    {9, 1300, false, true},   {10, 1200, false, true},  {11, 1100, false, true},  {12, 1000, false, true},
    {13, 700, true, true},    {14, 1600, false, true},  {15, 1500, false, true},  {16, 2000, true, false},
    {17, 2100, true, false},  {18, 3000, true, false},  {19, 3400, false, false}, {20, 3300, false, false},
    {21, 2600, true, false},  {22, 2700, true, false},  {23, 2500, false, false}, {24, 2400, false, false},
    {25, 2300, false, false}, {26, 2200, true, false},  {27, 3800, true, false},  {28, 3500, true, true},
    {29, 3525, false, true},  {30, 3524, false, true},  {31, 3523, false, true},  {32, 3522, false, true},
    {33, 4000, true, true},   {34, 4025, false, true},  {35, 4024, false, true},  {36, 4023, false, true},
    {37, 4022, false, true},  {38, 4300, false, false}, {39, 4200, false, false}, {40, 4100, false, false},
    {41, 4800, false, false}, {42, 4700, false, false}, {43, 4600, false, false}, {44, 4900, false, false},
    {45, 4400, false, false}, {46, 6000, true, true},   {47, 6025, false, true},  {48, 6024, false, true},
    {49, 6023, false, true},  {50, 6022, false, true},  {51, 6100, false, true},  {52, 6200, true, true},
    {53, 6225, false, true},  {54, 6224, false, true},  {55, 6223, false, true},  {56, 6222, false, true},
    {57, 5400, false, false}, {58, 5300, false, false}, {59, 5200, false, false}, {60, 5100, false, false},
    {61, 5500, false, false}, {62, 5000, false, false}, {63, 5800, true, false},  {64, 5600, true, false},
    {65, 5700, true, false},  {66, 3700, true, false}};

// Gives null for a slot outside the table, slot 0 included, which lets the two flag queries below
// answer false.
const SlotDef* find_slot(int slot) {
    for (const SlotDef& d : kSlotTable)
        if (d.slot == slot)
            return &d;
    return nullptr;
}

std::string two(int v) {
    return text::rset(std::to_string(v), 2);
}
} // namespace

int slot_of(int element_code) {
    for (const SlotDef& d : kSlotTable)
        if (d.code == element_code)
            return d.slot;
    return 0;
}
bool slot_keeps_years(int slot) {
    const SlotDef* d = find_slot(slot);
    return d && d->years;
}
bool slot_in_three_month(int slot) {
    const SlotDef* d = find_slot(slot);
    return d && d->three_month;
}

std::string season_date(std::int32_t v) {
    return two(v / 100) + "月" + two(v % 100) + "日";
}

std::string value_text(int slot, std::int32_t v, const shared::WindDirectionNames& wind_direction_name) {
    // Both marker values are tested before any arithmetic; otherwise the divisions below would
    // turn them into ordinary-looking numbers.
    if (v == nr::kNotApplicable)
        return "-";
    if (v == nr::kMissing)
        return " ";
    // Slot 22 packs two numbers into one value: the last two digits select the direction name and
    // the rest is the figure after it, so 1516 shows the name for 16, a blank and 15.
    if (slot == 22) {
        return shared::direction_text(wind_direction_name, v % 100) + " " + std::to_string(v / 100);
    }
    // These slots hold whole units and the remaining ones tenths, so 153 reads "153" here and
    // "15.3" below.
    if (slot == 16 || (slot >= 46 && slot <= 56))
        return text::format_number(v, "###0");
    return text::format_number(static_cast<double>(v) / 10, "###0.0");
}

std::vector<std::string> read_station_tables(const std::string& data_path, const std::string& s,
                                             StationTables& t, ReadProgress* progress,
                                             std::vector<std::string>* damaged) {
    std::vector<std::string> missing;
    // The tables outlive a call, so a line or file that is absent must not leave the previous
    // station's numbers behind. The marker put here is the one value_text shows as a blank.
    for (int k = 1; k <= 70; ++k)
        for (int p = 1; p <= 25; ++p)
            t.chiten_data[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)] = nr::kMissing;
    t.chiten_years.fill(0);
    t.chiten_first_year.fill(0);
    t.chiten_last_year.fill(0);

    // A file whose text is damaged still gives every line it holds; the file is named once.
    auto tell_damage = [&](const std::string& path, const nr::NormalsLines& file) {
        if (!file.damage.empty() && damaged)
            damaged->push_back(shared::damaged_file_line(path, file.damage));
    };
    // Serves the monthly and the 3-month file, which differ in record kind, number of cells and
    // where the cells go. A file that cannot be opened is noted in missing and the work goes on,
    // so it does not keep the next one from being read.
    auto read_file = [&](const std::string& path, const char* kind, int cells, bool three_month) {
        auto file = nr::read_normals_lines(path);
        if (!file) {
            missing.push_back(path);
            return;
        }
        tell_damage(path, *file);
        int count = 0;
        for (const std::string& line : file->lines) {
            ++count;
            if (progress)
                progress->line(count);
            nr::NormalsRecord r = nr::parse_normals_line(line, cells);
            if (r.kind != kind || r.station != s)
                continue;
            // A code without a slot gives 0 and is dropped. In the 3-month file a known slot is
            // dropped as well unless it is marked for that file, which slot 1, for one, is not.
            int slot = slot_of(r.element);
            if (slot == 0 || (three_month && !slot_in_three_month(slot)))
                continue;
            auto& row = t.chiten_data[static_cast<std::size_t>(slot)];
            // Periods come from the monthly file alone, so a 3-month line of slot 3, say, cannot
            // replace the period that belongs to the monthly values.
            if (!three_month && slot_keeps_years(slot)) {
                t.chiten_years[static_cast<std::size_t>(slot)] = r.years;
                t.chiten_first_year[static_cast<std::size_t>(slot)] = r.first_year;
                t.chiten_last_year[static_cast<std::size_t>(slot)] = r.last_year;
            }
            for (int n = 1; n <= cells; ++n) {
                std::int32_t v = 0;
                // Monthly cells land at n, with the year at 13; 3-month cells land at 13 + n, so
                // cell 1 goes to 14 and cell 12 to 25. Where cell_value answers false, the entry
                // keeps the missing marker set at the start or a value from an earlier line.
                if (nr::cell_value(r.cells[static_cast<std::size_t>(n - 1)], v))
                    row[static_cast<std::size_t>(three_month ? 13 + n : n)] = v;
            }
        }
        // A file without the station's lines (an empty one too) only leaves its cells blank, as missing
        // values do.
    };

    if (progress)
        progress->phase(185, "月別平年値を読み込み中");
    const std::string monthly = data_path + "\\normal_surface\\monthly" + "\\nml_sfc_m_" + s + ".csv";
    read_file(monthly, "11", 13, false);
    if (progress)
        progress->phase(55, "３か月別平年値を読み込み中");
    read_file(data_path + "\\normal_surface\\3month" + "\\nml_sfc_3m_" + s + ".csv", "10", 12, true);

    // Emptied before the file is opened, because the early return for a missing file must not
    // leave the texts of an earlier station.
    for (auto& row : t.season_text)
        for (auto& c : row)
            c.clear();
    for (auto& row : t.yama_text)
        for (auto& c : row)
            c.clear();
    t.yama_count = 0;

    std::string path = data_path + "\\normal_surface\\seasonal_phenomena" + "\\nml_sfc_sph_" + s + ".csv";
    auto file = nr::read_normals_lines(path);
    if (!file) {
        missing.push_back(path);
        return missing;
    }
    tell_damage(path, *file);
    for (const std::string& line : file->lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, 1);
        if (r.kind != "16" || r.station != s)
            continue;
        const nr::NormalsCell& cell = r.cells[0];
        std::string d = season_date(cell.value);
        std::string period =
            "(" + r.first_year_text + "-" + r.last_year_text + "  資料年数 " + r.years_text + ")";
        if (r.element == 7900) {
            // Room for six mountains: further lines are left out.
            if (cell.flag != nr::NormalsFlag::present || t.yama_count >= 6)
                continue;
            int m = ++t.yama_count;
            auto& y = t.yama_text[static_cast<std::size_t>(m)];
            y[2] = d;
            // The name's ten columns may hold full-width blanks; they are removed wherever they
            // stand, not just at the end.
            y[1] = text::replace_all(r.columns(41, 10), "　", "");
            y[3] = period;
            continue;
        }
        if (r.element < 7300 || r.element > 7800 || r.element % 100 != 0)
            continue;
        // Integer division pairs the codes: 7300 and 7400 give 1, 7500 and 7600 give 2, 7700 and
        // 7800 give 3. The range test above keeps the index within these three.
        int k = (r.element - 7300) / 200 + 1;
        bool first = (r.element / 100) % 2 == 1; // 73, 75, 77 first days; 74, 76, 78 last days
        auto& st = t.season_text[static_cast<std::size_t>(k)];
        std::string mark;
        // The present and other cases use continue, which goes on to the next line of the file, so
        // the code after the switch runs for the two marks alone.
        switch (cell.flag) {
        case nr::NormalsFlag::present:
            if (first) {
                st[1] = d;
                st[3] = period;
            } else {
                st[2] = d;
                // A period from the first-day line has priority. The last-day line supplies its
                // own just where the first-day line left a mark, as when the first date is missing
                // but the last is known.
                if (st[3] == " " || st[3] == "-")
                    st[3] = period;
            }
            continue;
        case nr::NormalsFlag::missing:
            mark = " ";
            break;
        case nr::NormalsFlag::not_applicable:
            mark = "-";
            break;
        case nr::NormalsFlag::other:
            continue;
        }
        if (first) {
            st[1] = mark;
            st[3] = mark;
        } else {
            st[2] = mark;
        }
    }
    return missing;
}

} // namespace normview
