#include "apps/depthview/season_file.h"

#include "shared/network/area_code.h"
#include "shared/network/files.h"
#include "shared/network/station_index.h"

namespace depthview {

int field_value(std::string_view line, std::size_t first_column, std::size_t width) {
    if (first_column == 0 || first_column > line.size())
        return 0;
    std::string_view f = line.substr(first_column - 1, width);
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ')
        ++i;
    int v = 0;
    // The widest field holds four digits, so the value cannot overflow.
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i)
        v = v * 10 + (f[i] - '0');
    return v;
}

namespace {
bool mark_at(std::string_view line, std::size_t column, char mark) {
    return column <= line.size() && line[column - 1] == mark;
}
} // namespace

SeasonLine parse_season_line(std::string_view line) {
    SeasonLine l;
    l.area = field_value(line, 1, 2);
    l.number = field_value(line, 3, 3);
    l.year = field_value(line, 6, 4);
    l.month = field_value(line, 10, 2);
    for (int d = 1; d <= 31; ++d)
        l.depth[d] = field_value(line, 12 + 4 * (d - 1), 4);
    l.maximum = field_value(line, 136, 4);
    l.max_day = field_value(line, 140, 2);
    l.max_day_mark = mark_at(line, 142, '*');
    l.zero_days = field_value(line, 143, 4);
    l.quasi = mark_at(line, 147, ')');
    l.extra = field_value(line, 148, 2);
    return l;
}

std::string season_folder(std::string_view data_path, int calendar_year) {
    return shared::network::data_subpath(data_path, "vovezo\\") + std::to_string(calendar_year) + "\\";
}

namespace {
std::string two(int v) {
    v = ((v % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}
} // namespace

std::string whole_season_file(std::string_view data_path, int season) {
    std::string name = season <= 1999 ? "dpv" + two(season - 1901) + two(season - 1900) + ".txt"
                                      : "dpv" + std::to_string(season) + ".txt";
    return season_folder(data_path, season) + name;
}

std::string month_file(std::string_view data_path, int year, int month) {
    return season_folder(data_path, year) + "dpv" + std::to_string(year) + two(month) + ".txt";
}

int month_days(int month, int autumn_year) {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return (autumn_year + 1) % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

int month_slot(int month) {
    for (int s = 1; s <= 8; ++s)
        if (kSlotMonth[s] == month)
            return s;
    return 0;
}

bool MonthFlags::any(int area) const {
    if (area < 0 || area > 94)
        return false;
    for (int s = 1; s <= 8; ++s)
        if (flag[s][area])
            return true;
    return false;
}

MonthFlags read_month_flags(const std::vector<std::string>& lines, int season) {
    MonthFlags f;
    for (const std::string& line : lines) {
        int area = field_value(line, 1, 2);
        int year = field_value(line, 6, 4);
        int month = field_value(line, 10, 2);
        if (area < shared::network::kFirstArea || area > shared::network::kLastArea)
            continue;
        int slot = 0;
        if (year == season - 1 && month >= 10 && month <= 12)
            slot = month_slot(month);
        else if (year == season && month >= 1 && month <= 5)
            slot = month_slot(month);
        if (slot > 0)
            f.flag[slot][area] = true;
    }
    return f;
}

std::array<std::int32_t, 6> class_counts(const std::array<std::int32_t, 52>& column, int days) {
    static constexpr int kClass[6] = {5, 10, 20, 50, 100, 200};
    std::array<std::int32_t, 6> n{};
    int missing = 0;
    for (int d = 1; d <= days && d <= 31; ++d) {
        int v = column[d];
        if (v == kNoValue)
            continue;
        if (v == kMissing) {
            ++missing;
            continue;
        }
        for (int c = 0; c < 6; ++c)
            if (v >= kClass[c])
                ++n[c];
    }
    const int allowance = days / 5;
    for (auto& c : n)
        c = missing == 0 ? c : missing <= allowance ? c + 100 : kMissing;
    return n;
}

MonthTable read_month(const std::vector<std::string>& lines, int area, int year, int month, int days) {
    MonthTable t;
    for (auto& col : t.snow)
        col.fill(kNoValue);
    for (const std::string& line : lines) {
        if (field_value(line, 10, 2) != month || field_value(line, 6, 4) != year || field_value(line, 1, 2) != area)
            continue;
        if (t.count == kMaxColumns) {
            t.truncated = true;
            break;
        }
        SeasonLine l = parse_season_line(line);
        auto& c = t.snow[++t.count];
        c[0] = l.number;
        for (int d = 1; d <= 31; ++d)
            c[d] = l.depth[d];
        c[32] = l.maximum;
        c[33] = l.max_day;
        c[34] = l.max_day_mark ? 1 : 0;
        c[35] = l.zero_days;
        c[36] = l.quasi ? 1 : 0;
        c[37] = l.extra;
        auto n = class_counts(c, days);
        for (int k = 0; k < 6; ++k)
            c[38 + k] = n[k];
    }
    return t;
}

std::string depth_text(int v) {
    return v == kNoValue ? "－ " : v == kMissing ? "× " : std::to_string(v);
}

std::string maximum_text(int v, bool quasi) {
    if (v == kMissing)
        return "× ";
    if (v == kNoValue)
        return quasi ? "－)" : "－ ";
    return std::to_string(v) + (quasi ? ")" : "");
}

std::string max_day_text(int day, bool mark, bool quasi) {
    if (day == 88 || day == 99)
        return "  ";
    return std::to_string(day) + (mark ? "*" : "") + (quasi ? ")" : "");
}

std::string zero_days_text(int v, bool quasi) {
    if (v == kMissing)
        return "× ";
    if (v == kNoValue)
        return "－ ";
    return std::to_string(v) + (quasi ? ")" : "");
}

std::string class_text(int v) {
    if (v >= 100 && v <= 131)
        return std::to_string(v - 100) + ")";
    if (v == kMissing)
        return "× ";
    return std::to_string(v);
}

int day_difference(int t, int n) {
    if (t == kMissing)
        return kMissing;
    if (t == kNoValue)
        return n; // 0, 8888, 9999 and a depth all carry over
    if (n == kNoValue || n == kMissing)
        return n;
    return n - t > 0 ? n - t : kNoValue;
}

int next_month(int month) {
    if (month == 5)
        return 0;
    return month == 12 ? 1 : month + 1;
}

void read_next_day(const std::vector<std::string>& lines, Table& snow, int count, int area, int sel_month,
                   int autumn_year) {
    for (int s = 1; s <= count; ++s)
        snow[s][49] = kMissing;
    const int nm = next_month(sel_month);
    if (nm == 0)
        return;
    const int year = year_of_month(nm, autumn_year);
    for (const std::string& line : lines) {
        if (field_value(line, 6, 4) != year || field_value(line, 10, 2) != nm)
            continue;
        const int station = field_value(line, 1, 5);
        if (station / 1000 != area)
            continue;
        for (int s = 1; s <= count; ++s)
            if (snow[s][0] == station % 1000) {
                snow[s][49] = field_value(line, 12, 4);
                break;
            }
    }
}

Table differences(const Table& snow, int count, int days) {
    static constexpr int kClass[7] = {0, 5, 10, 20, 50, 100, 200};
    Table sa;
    for (auto& col : sa)
        col.fill(kNoValue);
    days = days < 1 ? 1 : days > 31 ? 31 : days;
    for (int s = 1; s <= count && s <= kMaxColumns; ++s) {
        const auto& c = snow[s];
        auto& r = sa[s];
        r[0] = c[0];
        for (int d = 1; d <= days; ++d)
            r[d] = day_difference(c[d], c[d == days ? 49 : d + 1]);
        std::int32_t running = -1, sum[4] = {0, 0, 0, 0}, missing[4] = {0, 0, 0, 0}, none[4] = {0, 0, 0, 0};
        std::int32_t counts[7] = {};
        r[36] = kNoValue;
        r[37] = kNoValue;
        for (int d = 1; d <= days; ++d) {
            const int p = d <= 10 ? 1 : d <= 20 ? 2 : 3;
            const int v = r[d];
            if (v == kMissing) {
                ++missing[p];
            } else if (v == kNoValue) {
                ++none[p];
            } else {
                if (v >= running) {
                    running = v;
                    r[36] = v;
                }
                sum[p] += v;
                for (int k = 0; k < 7; ++k)
                    if (v >= kClass[k])
                        ++counts[k];
            }
        }
        int hits = 0, last = 0;
        for (int d = 1; d <= days; ++d)
            if (r[d] != kMissing && r[d] != kNoValue && r[d] >= r[36]) {
                ++hits;
                last = d;
            }
        if (hits == 1)
            r[37] = last;
        else if (hits > 1)
            r[37] = last + 10000;
        r[35] = sum[1] + sum[2] + sum[3];
        for (int p = 1; p <= 3; ++p) {
            const int length = p < 3 ? 10 : days - 20;
            const int allowance = length / 5;
            std::int32_t& out = r[31 + p];
            if (missing[p] == 0)
                out = none[p] == length ? kNoValue : sum[p];
            else if (missing[p] > allowance)
                out = kMissing;
            else
                out = none[p] == length - missing[p] ? 18888 : sum[p] + 10000;
        }
        const int m = missing[1] + missing[2] + missing[3], z = none[1] + none[2] + none[3];
        const int allowance = days / 5;
        if (m == 0) {
            if (z == days)
                r[35] = kNoValue;
            for (int k = 0; k < 7; ++k)
                r[38 + k] = counts[k];
        } else if (m > allowance) {
            for (int row = 35; row <= 44; ++row)
                r[row] = kMissing;
        } else {
            r[35] = z == days - m ? 18888 : r[35] + 10000;
            r[36] += 10000;
            for (int k = 0; k < 7; ++k)
                r[38 + k] = counts[k] + 10000;
        }
    }
    return sa;
}

std::string sum_text(int v) {
    if (v == kNoValue)
        return "－ ";
    if (v == kMissing)
        return "× ";
    if (v == 18888)
        return "－)";
    if (v >= 10000 && v <= 18887)
        return std::to_string(v - 10000) + ")";
    return std::to_string(v);
}

std::string diff_day_text(int v, int largest) {
    if (v == kNoValue || v == kMissing)
        return "  ";
    const std::string quasi = largest >= 10000 ? ")" : "";
    if (v >= 10000)
        return std::to_string(v - 10000) + "*" + quasi;
    return std::to_string(v) + quasi;
}

std::string diff_count_text(int v) {
    if (v >= 10000 && v <= 10031)
        return std::to_string(v - 10000) + ")";
    if (v == kMissing)
        return "× ";
    return std::to_string(v);
}

MasterIndex parse_master_index(std::string_view cp932_bytes, std::size_t limit) {
    MasterIndex m;
    // Every line is parsed; the snow flag and the repeated numbers decide the positions.
    auto index = shared::network::parse_station_index(cp932_bytes, cp932_bytes.size());
    long last = 0;
    for (const auto& e : index.entries) {
        if (e.kind % 10 != 0)
            continue;
        if (e.chiten_no == last && !m.number.empty()) {
            m.name.back() = e.name;
            continue;
        }
        if (m.number.size() >= limit) {
            m.over = true;
            break;
        }
        m.number.push_back(e.chiten_no);
        m.name.push_back(e.name);
        last = e.chiten_no;
    }
    return m;
}

} // namespace depthview
