#include "apps/peakbook/cells.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/wind_direction.h"
#include "shared/rank/rank_line.h"

namespace peakbook {

namespace text = platform::text;
namespace rk = shared::rank;

std::string remark_text(int digit, const std::string& v, const std::string& closed_date,
                        const std::string& dash) {
    switch (digit) {
    case 4:
    case 5:
    case 9:
        return v + "] (" + closed_date;
    case 7:
        return v + ") (" + closed_date;
    case 8:
        return v + "  (" + closed_date;
    case 6:
        return dash;
    default:
        return {};
    }
}

std::string wind_text(std::string_view f, const std::string& closed_date) {
    std::string s = text::format_number(rk::wind_speed(f) / 10.0, "##0.0") + " ";
    std::string w = shared::kazamuki_text(rk::wind_direction(f));
    switch (rk::field_remark(f)) {
    case 4:
    case 5:
    case 9:
        return s + "] " + w + " (" + closed_date;
    case 7:
        return s + ") " + w + " (" + closed_date;
    case 8:
        return s + w + "  (" + closed_date;
    case 6:
        return "－";
    default:
        return {};
    }
}

std::string tenths(int value) {
    return text::format_number(value / 10.0, "###0.0");
}
std::string whole(int value) {
    return text::format_number(static_cast<double>(value), "###0");
}

Group extremes_group(int item) {
    switch (item) {
    case 16:
        return Group::daily;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 18:
    case 19:
    case 20:
        return Group::daily_kept;
    case 8:
    case 15:
    case 17:
        return Group::daily_whole;
    case 1:
    case 2:
        return Group::wind;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        return Group::monthly;
    case 0:
        return Group::monthly_whole;
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
        return Group::annual;
    case 29:
    case 30:
    case 31:
    case 33:
    case 35:
        return Group::annual_whole;
    case 27:
    case 28:
    case 32:
    case 34:
        return Group::cold_whole;
    default:
        if (item >= 51 && item <= 56)
            return Group::three;
        if (item >= 57 && item <= 61)
            return Group::three_whole;
        return Group::none;
    }
}

std::string extremes_cell(int item, std::string_view f) {
    const Group g = extremes_group(item);
    const int v = rk::field_value(f);
    const std::string y = rk::field_year(f), m = rk::field_month(f), d = rk::field_day(f);
    const std::string ymd = y + "/" + m + "/" + d;
    switch (g) {
    case Group::daily:
    case Group::daily_kept:
        return remark_text(rk::field_remark(f), tenths(v), ymd + ")", "－");
    case Group::daily_whole:
        return remark_text(rk::field_remark(f), whole(v), ymd + ")", "－");
    case Group::wind:
        return wind_text(f, ymd + ")");
    case Group::monthly:
        return remark_text(rk::field_remark(f), tenths(v), y + "/" + m + ")", "－  (" + y + "/" + m + ") ");
    case Group::monthly_whole:
        return remark_text(rk::field_remark(f), whole(v), y + "/" + m + ")", "－");
    case Group::annual:
    case Group::three:
        return remark_text(rk::field_remark(f), tenths(v), y + ")", "－");
    case Group::annual_whole:
        return remark_text(rk::field_remark(f), whole(v), y + ")", "－ ");
    case Group::cold_whole:
        return remark_text(rk::field_remark(f), whole(v), y + "寒候年)", "－ ");
    case Group::three_whole:
        return remark_text(rk::field_remark(f), whole(v), y + ")", "－");
    case Group::none:
        break;
    }
    return {};
}

namespace {
int first_year(std::string_view e) {
    return static_cast<int>(text::val(text::mid_view(e, 5, 4)));
}
int last_year(std::string_view e) {
    return static_cast<int>(text::val(text::mid_view(e, 11, 4)));
}
std::string span(std::string_view e) {
    return text::mid(e, 5, 4) + "～" + text::mid(e, 11, 4);
}
} // namespace

StatPeriod extremes_period(std::string_view e) {
    if (first_year(e) == 0)
        return {" ", 0};
    return {span(e), last_year(e) - first_year(e) + 1};
}

bool emptied(Group g, int years) {
    return g != Group::daily_kept && (years == 0 || years == 1);
}

std::string rank_cell(int item, std::string_view f, bool dated_dash) {
    const int v = rk::field_value(f), r = rk::field_remark(f);
    const std::string y = rk::field_year(f), m = rk::field_month(f), d = rk::field_day(f);
    const std::string ymd = y + "/" + m + "/" + d + ")";
    if (item == 1 || item == 2)
        return wind_text(f, ymd);
    if (item == 0)
        return remark_text(r, whole(v), y + "/" + m + ")", "－");
    if ((item >= 3 && item <= 7) || (item >= 18 && item <= 20) || item == 16)
        return remark_text(r, tenths(v), ymd, "－");
    if (item == 8 || item == 15 || item == 17)
        return remark_text(r, text::format_number(static_cast<double>(v), "##0"), ymd, "－");
    if (item >= 9 && item <= 14)
        return remark_text(r, tenths(v), y + "/" + m + ")", dated_dash ? "－  (" + y + "/" + m + ") " : "－");
    if (item >= 21 && item <= 26)
        return remark_text(r, tenths(v), y + ")", "－");
    if (item == 27 || item == 28 || item == 32 || item == 34)
        return remark_text(r, whole(v), y + "寒候年)   ", "－");
    if (item == 29 || item == 30 || item == 31 || item == 33 || item == 35)
        return remark_text(r, whole(v), y + ")   ", "－");
    return {};
}

std::string rank_cell3(int item, std::string_view f) {
    const int v = rk::field_value(f), r = rk::field_remark(f);
    const std::string y = rk::field_year(f);
    if (item >= 51 && item <= 56)
        return remark_text(r, tenths(v), y + ")", "－");
    if (item >= 57 && item <= 61)
        return remark_text(r, whole(v), y + ")", "－");
    return {};
}

std::string rank_period(int item, int month, std::string_view e) {
    if (item == 16 || (item >= 21 && item <= 27)) {
        if (month != 13)
            return " ";
        return first_year(e) != 0 ? span(e) : " ";
    }
    return first_year(e) != last_year(e) ? span(e) : std::string();
}

std::string rank_period3(std::string_view e) {
    return first_year(e) != 0 ? span(e) : " ";
}

int rank_years(std::string_view e) {
    return last_year(e) - first_year(e) + 1;
}

ScreenClass screen_class(int w) {
    if (w > 14000)
        return {true, 1, 11};
    return {false, 0.75, 10.5};
}

} // namespace peakbook
