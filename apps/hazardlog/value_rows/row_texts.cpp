#include "apps/hazardlog/value_rows/row_texts.h"

#include "platform/text/number_format.h"

#include <cmath>

namespace hazardlog {

namespace text = platform::text;

namespace {

// Direction, departure, its heading, the eight time columns, "～", "まで": Y shown, N hidden.
struct Group {
    std::initializer_list<int> codes;
    const char* shown;
};
const Group kGroups[] = {
    {{10, 35, 40, 45}, "NNNYYYYNNNNNN"}, {{11, 12}, "YNNYYYYNNNNNN"},         {{20}, "NNNYYYYYYYYYN"},
    {{21, 36}, "NNNYYNNNNNNNN"},         {{22}, "NNNNNNNNYYYNY"},             {{23, 24}, "NNNNNNNNYYYYY"},
    {{25, 26, 38}, "NNNYYNNYYYNNN"},     {{27, 50, 51, 52}, "NNNYYNNNNNNNN"}, {{28, 41, 42, 43, 44}, "NNNYYYNNNNNNN"},
    {{29, 37}, "NNNYNNNNNNNNN"},         {{30}, "NYYYYNNNNNNNN"},             {{31, 32}, "NYYYYYYNNNNNN"},
    {{33, 46}, "NYYYYNNYYYNNN"},         {{34}, "NYNYNNNNNNNNN"},
};

RowLayout layout_of(const char* s) {
    RowLayout l;
    l.direction = s[0] == 'Y';
    l.departure = s[1] == 'Y';
    l.departure_heading = s[2] == 'Y';
    // Columns 3 to 6 the start, 7 "～", 8 to 11 the end, 12 "まで".
    for (int i = 0; i < 4; ++i)
        l.times[static_cast<std::size_t>(i)] = s[3 + i] == 'Y', l.times[static_cast<std::size_t>(4 + i)] = s[8 + i] == 'Y';
    l.tilde = s[7] == 'Y';
    l.until = s[12] == 'Y';
    return l;
}

long long floor_div(long long a, long long b) {
    long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool in(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

bool temperature(int code) {
    return in(code, {30, 31, 32, 33, 34, 46});
}

std::string site_number_text(std::int16_t w) {
    if (w >= 1 && w <= 999)
        return number_text(w);
    if (w < 0)
        return number_text(w + 65536);
    return {};
}

// A part of a temperature pair in tenths: 500 and more stand for the negative 50 less the part.
std::string pair_part(long long part) {
    return one_decimal(part >= 500 ? 500 - part : part);
}

// The last two characters of a text (the whole text when shorter).
std::string last_two(const std::string& s) {
    return s.size() <= 2 ? s : s.substr(s.size() - 2);
}

} // namespace

std::optional<RowLayout> kind_layout(int code) {
    for (const Group& g : kGroups)
        if (in(code, g.codes))
            return layout_of(g.shown);
    return std::nullopt;
}

RowLayout revert_layout(int code) {
    if (code == 34) {
        RowLayout l = *kind_layout(34);
        l.departure = false;
        return l;
    }
    if (code != 36)
        if (auto l = kind_layout(code))
            return *l;
    return layout_of("NNNYYYYYYYYYY");
}

std::string number_text(long long n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

std::string one_decimal(long long tenths) {
    unsigned long long m = tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
    return (tenths < 0 ? "-" : "") + std::to_string(m / 10) + "." + std::to_string(m % 10);
}

std::string two_digit_tail(long long word) {
    std::string tail = last_two(number_text(word));
    long long n = 0;
    bool negative = false;
    std::size_t i = 0;
    while (i < tail.size() && tail[i] == ' ')
        ++i;
    if (i < tail.size() && tail[i] == '-')
        negative = true, ++i;
    for (; i < tail.size() && tail[i] >= '0' && tail[i] <= '9'; ++i)
        n = n * 10 + (tail[i] - '0');
    return last_two(number_text(negative ? -n : n));
}

RowTexts fill_texts(int code, std::int32_t value, const std::array<std::int16_t, 6>& w, const std::string& name) {
    RowTexts t;
    for (std::size_t i = 0; i < 4; ++i) {
        t.times[2 * i] = number_text(floor_div(w[i + 1], 100));
        t.times[2 * i + 1] = two_digit_tail(w[i + 1]);
    }
    // A period of these kinds whose end is not in word 3 has its end month and day in word 2.
    if ((code == 33 || code == 46) && floor_div(w[3], 100) == 0) {
        t.times[4] = t.times[2];
        t.times[5] = t.times[3];
    }
    t.site_number = site_number_text(w[5]);
    t.site_name = name;
    const long long v = value;
    const long long thousands = floor_div(v, 1000), below = v - thousands * 1000;
    if (code == 11 || code == 12) {
        if (thousands >= 0 && thousands <= 100)
            t.direction = static_cast<int>(thousands);
        t.value = one_decimal(below);
    } else if (temperature(code)) {
        t.value = pair_part(thousands);
        t.departure = below == 999 ? "---" : pair_part(below);
    } else if (in(code, {10, 20, 21, 22, 23, 24, 29, 37, 38, 43, 44})) {
        t.value = one_decimal(v);
    } else {
        // Whole numbers exactly, however many digits the 32-bit value has.
        t.value = number_text(v);
    }
    return t;
}

RowTexts revert_texts(const shared::hazard::CodeTables& tables, int code, std::int32_t value,
                      const std::array<std::int16_t, 6>& w, const std::string& name) {
    RowTexts t;
    for (std::size_t i = 0; i < 4; ++i) {
        t.times[2 * i] = text::str(floor_div(w[i + 1], 100));
        t.times[2 * i + 1] = last_two(text::str(w[i + 1]));
    }
    t.site_number = site_number_text(w[5]);
    t.site_name = name;
    if (w[5] >= 1 && w[5] <= 999 && name.rfind("・", 0) != 0) {
        t.site_name = "・" + name;
    } else if (w[5] < 0) {
        for (int i = 0; i <= tables.kansho_count && i < shared::hazard::CodeTables::kOfficeRows; ++i)
            if (tables.kokusai_bango[static_cast<std::size_t>(i)] == w[5] + 65536)
                t.site_name = tables.kansho_name[static_cast<std::size_t>(i)];
    }
    const float single = static_cast<float>(value);
    auto tenths = [&] { return text::str(static_cast<double>(single) * 0.1); };
    if (code == 11 || code == 12) {
        long long direction = floor_div(value, 1000);
        t.direction = direction >= 0 && direction <= 100 ? static_cast<int>(direction) : 0;
        double s = single;
        t.value = text::str((s - 1000 * std::floor(s / 1000)) * 0.1);
    } else if (temperature(code)) {
        long long temp = static_cast<long long>(std::floor(static_cast<double>(single) / 1000));
        long long dep = value - 1000 * temp;
        auto part = [](long long p) { return text::str(p >= 500 ? -(p - 500) / 10.0 : p / 10.0); };
        t.value = part(temp);
        t.departure = dep == 999 ? "---" : part(dep);
    } else if (in(code, {10, 20, 21, 22, 23, 24, 29, 37, 38, 43, 44})) {
        t.value = tenths();
    } else if (in(code, {27, 50, 51, 52})) {
        t.value = text::str(value);
    } else {
        t.value = text::str(single);
    }
    return t;
}

} // namespace hazardlog
