#include "apps/hazardlog/edit_checks_save/value_store.h"

#include "platform/text/number_format.h"
#include "platform/text/utf8.h"
#include "platform/text/val.h"

#include <cmath>
#include <limits>

namespace hazardlog {

namespace text = platform::text;

namespace {

// A box's number; a number too large to read is not a number, and fails every check.
double number(const std::string& s) {
    auto v = text::val_checked(s);
    return v.ok() ? v.value : std::numeric_limits<double>::quiet_NaN();
}

bool within(double v, double lo, double hi) {
    return v >= lo && v <= hi;
}

bool one_of(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

// The first 16 characters of a text, blank-padded.
std::string name_field(const std::string& s) {
    std::string out;
    std::size_t i = 0, n = 0;
    while (i < s.size() && n < 16) {
        std::size_t start = i;
        text::next_code_point(s, i);
        out.append(s, start, i - start);
        ++n;
    }
    out.append(16 - n, ' ');
    return out;
}

std::string without_mark(const std::string& s) {
    return s.rfind("・", 0) == 0 ? s.substr(std::string("・").size()) : s;
}

struct Range {
    std::initializer_list<int> codes;
    double upper; // the limit above 0; NaN: only negatives fail
    bool tenths;
    const char* line;
};
const double kNone = std::numeric_limits<double>::quiet_NaN();
const Range kRanges[] = {
    {{10}, 1010, true, "入力値が1010～0hPaの範囲を超えています"},
    {{20, 29}, 5000, true, "入力値が5000～0mmの範囲を超えています"},
    {{21, 22}, 1000, true, "入力値が1000～0mmの範囲を超えています"},
    {{23}, 200, true, "入力値が200～0mmの範囲を超えています"},
    {{24}, 80, true, "入力値が80～0mmの範囲を超えています"},
    {{25, 26}, 1000, false, "入力値が0～1000日の範囲を超えています"},
    {{27, 28, 40, 41, 42, 45, 50, 51, 52}, kNone, false, "入力値が負の値になっています"},
    {{35, 36}, 100, false, "入力値が100～0％の範囲を超えています"},
    {{37}, 400, true, "入力値が400～0hの範囲を超えています"},
    {{38}, 6000, true, "入力値が6000～0hの範囲を超えています"},
    {{43, 44}, 30, true, "入力値が30～0mの範囲を超えています"},
};

} // namespace

std::string value_warning(int row, const std::string& kind_name, const std::string& line) {
    return "ﾌｨｰﾙﾄﾞ番号: " + std::to_string(row) + "  異常気象値:" + kind_name + "\r" + line + "\r確認して下さい";
}

std::vector<std::string> store_value_row(const RowInput& in, int code, EditCopy& c, std::size_t k, bool store,
                                         bool checks) {
    std::vector<std::string> lines;
    auto fail = [&](const char* line) {
        if (checks)
            lines.emplace_back(line);
    };
    auto& words = c.value_words[k];
    auto put_word = [&](std::size_t w, double v) {
        auto word = text::cint(v);
        if (!word)
            fail(kNotStorable);
        else if (store)
            words[w] = *word;
    };
    auto put_value = [&](double v) {
        auto stored = text::clng(v);
        if (!stored)
            fail(kNotStorable);
        else if (store)
            c.value_data[k] = *stored;
    };
    if (store)
        c.value_code[k] = static_cast<std::int16_t>(code);
    double t[8];
    for (std::size_t i = 0; i < 8; ++i)
        t[i] = number(in.times[i]);
    for (std::size_t i = 0; i < 4; ++i)
        put_word(i + 1, 100 * t[2 * i] + t[2 * i + 1]);
    const std::pair<std::size_t, double> time_checks[8] = {{0, 12}, {4, 12}, {1, 31}, {5, 31},
                                                           {2, 24}, {6, 24}, {3, 59}, {7, 59}};
    const char* time_lines[4] = {"月の入力値が異常です", "日の入力値が異常です", "時の入力値が異常です", "分の入力値が異常です"};
    for (std::size_t i = 0; i < 8; ++i)
        if (!within(t[time_checks[i].first], 0, time_checks[i].second))
            fail(time_lines[i / 2]);

    if (in.site_as_read) {
        if (in.name_typed && store)
            c.value_site_name[k] = name_field(words[5] >= 1 && words[5] <= 999 ? without_mark(in.site_name) : in.site_name);
    } else {
        const float s = static_cast<float>(number(in.site_number));
        if (s > 0 && s < 1000) {
            put_word(5, s);
            if (store)
                c.value_site_name[k] = name_field(without_mark(in.site_name));
        } else {
            // An official station: the 16-bit pattern of its five-digit number (47662 as -17874).
            put_word(5, static_cast<double>(s) - 65536);
            if (store)
                c.value_site_name[k] = name_field(in.site_name);
        }
    }

    // Values in tenths, so that the coding holds exactly what was checked.
    const double tenths = text::vb_round(number(in.value) * 10);
    const double x = tenths / 10;
    if (code == 11 || code == 12) {
        // The speed in the lowest three digits, the direction above: 100.0 m/s no longer fits.
        bool fits = within(tenths, 0, 999);
        if (!fits)
            fail("入力値が100～0m/sの範囲を超えています");
        if (!in.direction)
            fail(kNotStorable);
        else if (fits)
            put_value(tenths + 1000.0 * *in.direction);
        return lines;
    }
    if (one_of(code, {30, 31, 32, 33, 34, 46})) {
        // Each part three digits, a negative one as its magnitude + 500, 999 the missing normal: what they
        // cannot hold (50.0, -50.0; a departure of -49.9, the mark itself) fails its check.
        const bool missing = in.departure.rfind("---", 0) == 0;
        const double dep = text::vb_round(number(in.departure) * 10);
        const bool temp_ok = within(tenths, -499, 499);
        const bool dep_ok = missing || within(dep, -498, 499);
        if (!temp_ok)
            fail("温度の入力値が±50℃を超えています");
        if (!dep_ok)
            fail("平年値の入力値が±50℃を超えています");
        if (temp_ok && dep_ok) {
            double value = (tenths >= 0 ? tenths : -tenths + 500) * 1000;
            value += missing ? 999 : dep >= 0 ? dep : -dep + 500;
            put_value(value);
        }
        // Word 2 of these kinds holds the end date.
        if (code == 33 || code == 46)
            put_word(2, 100 * t[4] + t[5]);
        return lines;
    }
    for (const Range& r : kRanges) {
        if (!one_of(code, r.codes))
            continue;
        put_value(r.tenths ? tenths : text::vb_round(x));
        bool ok = std::isnan(r.upper) ? x >= 0 : within(x, 0, r.upper);
        if (!ok)
            fail(r.line);
        return lines;
    }
    put_value(tenths);
    if (!(x >= 0))
        fail("入力値が負の値になっています");
    return lines;
}

} // namespace hazardlog
