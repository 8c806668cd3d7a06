#include "apps/vorudovu/cells.h"

#include "apps/vorudovu/rank_file.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/formats/wind_direction.h"

namespace vorudovu {

namespace text = platform::text;

bool is_snow_item(int item) {
    return item == 0 || item == 15 || item == 17 || item == 27;
}

namespace {
enum class Date { ym, ymd, y, cold };

Date date_of(int item) {
    switch (item) {
    case 0: case 9: case 10: case 11: case 12: case 13: case 14: return Date::ym;
    case 21: case 22: case 23: case 24: case 25: case 26: return Date::y;
    case 27: return Date::cold;
    default: return Date::ymd;
    }
}

// Items without a table entry show as the daily temperatures do: tenths with the full date.
bool whole(int item) {
    switch (item) {
    case 0: case 4: case 5: case 11: case 12: case 15: case 17: case 23: case 24: case 27: return true;
    default: return false;
    }
}
} // namespace

std::string rank_cell(int item, std::string_view field, bool station_table) {
    const RankField f = cut_rank_field(field);
    if (f.remark != 1 && f.remark != 8)
        return {};
    const std::string ymd = f.year + "/" + f.month + "/" + f.day;
    if (item == 1) {
        const std::string dir = shared::kazamuki_text(f.direction);
        const std::string speed = std::to_string(f.speed) + " ";
        return f.remark == 1 ? speed + "] " + dir + " (" + ymd + ")" : speed + dir + "  (" + ymd + ")";
    }
    if (is_snow_item(item) && f.value == 0)
        return {};
    std::string v;
    if (whole(item))
        v = text::format_number(f.value, "###0");
    else
        v = text::format_number(static_cast<double>(f.value) / 10.0, "###0.0");
    std::string s = v + (f.remark == 1 ? "] (" : "  (");
    switch (date_of(item)) {
    case Date::ym: return s + f.year + "/" + f.month + ")";
    case Date::ymd: return s + ymd + ")";
    case Date::y: return s + f.year + ")";
    case Date::cold: return s + f.year + (station_table ? "寒候年)   " : "寒候年)");
    }
    return s;
}

std::string period_text(std::string_view rank0) {
    const std::string first = text::mid(rank0, 7, 4), last = text::mid(rank0, 13, 4);
    if (text::trim(first).empty() && text::trim(last).empty())
        return {};
    return first + "～" + last;
}

} // namespace vorudovu
