#include "apps/zidu/readers/cell_texts.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"

#include <cstdlib>

namespace zidu::texts {

namespace tx = platform::text;

std::string number(double x) {
    return tx::str(x);
}
std::string number(int v) {
    return tx::str(v);
}

std::string tenths(int v) {
    if (v % 10 == 0)
        return number(v / 10) + ".0";
    return number(v * 0.1);
}

std::string pad(const std::string& t, int width, int from) {
    int n = static_cast<int>(tx::len(t));
    if (n >= from && n < width)
        return tx::space(static_cast<std::size_t>(width - n)) + t;
    return t;
}

std::string speed_aligned(const std::string& t) {
    switch (tx::len(t)) {
    case 3: return "   0" + tx::right(t, 2);
    case 4: return "  " + t;
    case 5: return " " + t;
    default: return t;
    }
}

std::string whole_aligned(const std::string& t) {
    switch (tx::len(t)) {
    case 2: return "  " + t;
    case 3: return " " + t;
    default: return t;
    }
}

std::string temperature(int v) {
    std::string t = tenths(v);
    if (std::abs(v) < 10) {
        if (v > 0)
            t = " 0" + tx::right(number(v * 0.1), 2);
        else
            t = "-0" + tx::right(number(std::abs(v) * 0.1), 2);
    }
    if (tx::len(t) == 3)
        t = "  " + t;
    else if (tx::len(t) == 4)
        t = " " + t;
    if (v == 0)
        t = "  0.0";
    return t;
}

std::string spl_cell(int level, int item, int v, bool tenth_speeds) {
    if (level == 1 && item == 1) {
        std::string t = tenths(v);
        return tx::len(t) < 7 ? " " + t : t;
    }
    if (level == 1 && item == 5)
        return speed_aligned(tenths(v));
    if (level >= 24 && item == 1)
        return v < 0 ? number(std::abs(v) + 30000) : number(v);
    if (item == 1)
        return pad(number(v), 6);
    if (item == 5) {
        if (tenth_speeds)
            return speed_aligned(tenths(v));
        return whole_aligned(number(v / 10));
    }
    if (item == 3 || item == 4)
        return whole_aligned(number(v));
    return temperature(v);
}

std::string count(int v) {
    return number(v > 1000 ? v - 1000 : v) + "回";
}
std::string day(int v) {
    return number(v > 1000 ? v - 1000 : v) + "日";
}
std::string plain_tenths(int v) {
    return number(v * 0.1);
}

std::string six_tenths(int v) {
    std::string t = number(v * 0.1);
    if (v % 10 == 0)
        t += ".0";
    switch (tx::len(t)) {
    case 3: return (v >= 0 ? "   0" : "  -0") + tx::right(t, 2);
    case 4: return "  " + t;
    case 5: return " " + t;
    default: return t;
    }
}

std::string pressure(int v) {
    std::string t = number(v * 0.1);
    if (v % 10 == 0)
        t += ".0";
    return tx::len(t) < 7 ? " " + t : t;
}

std::string steadiness(float q) {
    return "   " + tx::format_number(q, "0.00");
}

std::string mon_cell(int level, int s, int k, int v) {
    if (s == 1)
        return count(v);
    if (s == 4 || s == 6)
        return day(v);
    if (s == 7)
        return k == 3 ? number(v) : six_tenths(v);
    // Means, maxima and minima.
    switch (k) {
    case 1:
        if (level == 1)
            return pressure(v);
        if (level >= 24 && v < 0)
            return number(std::abs(v) + 30000);
        return number(v);
    case 2: return six_tenths(v);
    case 3: return number(v);
    default: return s == 2 ? six_tenths(v) : plain_tenths(v);
    }
}

namespace {
std::string point_pressure(int v) {
    return pad(tenths(v), 6, 3);
}
std::string point_height(int p, int v) {
    return pad(v < 0 && p > 10 ? number(std::abs(v) + 30000) : number(v), 6);
}
} // namespace

std::string tem_cell(int p, int j, int v) {
    switch (j) {
    case 1: return number(v);
    case 2: return point_pressure(v);
    case 3: return point_height(p, v);
    case 4: {
        std::string t = tenths(v);
        if (std::abs(v) < 10)
            t = v > 0 ? " 0" + tx::right(number(v * 0.1), 2) : "-0" + tx::right(number(std::abs(v) * 0.1), 2);
        t = pad(t, 5, 3);
        return v == 0 ? "  0.0" : t;
    }
    default: return pad(number(v), 4, 2);
    }
}

std::string win_cell(int p, int j, int v, bool tenth_speeds) {
    switch (j) {
    case 1: return number(v);
    case 2: return point_pressure(v);
    case 3: return point_height(p, v);
    case 4: return pad(number(v), 4, 2);
    default:
        if (tenth_speeds || p == 1) {
            std::string t = tenths(v);
            if (tx::len(t) == 3)
                return "   0" + tx::right(t, 2);
            return pad(t, 6, 4);
        }
        return pad(number(v / 10), 6, 2);
    }
}

std::string point_label(int p) {
    if (p < 10)
        return "  " + number(p);
    if (p < 100)
        return " " + number(p);
    return number(p);
}

std::string day_label(int d) {
    std::string t = number(d);
    return tx::len(t) == 3 ? t : " " + t;
}

std::string degrees_minutes(int v) {
    return number(v / 100) + " " + tx::right(number(v), 2);
}

std::string weather_code(int v) {
    if (v >= 10)
        return number(v);
    return " 0" + tx::right(number(v), 1);
}

std::string end_height(int v) {
    return v >= 0 ? number(v) : number(30000 - v);
}

} // namespace zidu::texts
