#include "shared/network/marks.h"

#include <cstdio>
#include <cstdlib>

namespace shared::network {
namespace {

std::string two(std::int64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
    return b;
}

std::string plain(std::int64_t v) {
    return std::to_string(v);
}

} // namespace

std::string remark_append(std::string_view text, std::int32_t flag, std::string_view kind) {
    // The magnitude only matters; widen first so that the most negative flag cannot overflow.
    std::int64_t code = std::llabs(static_cast<long long>(flag));
    bool station_kind = kind == "r" || kind == "ma";
    std::string t(text);
    switch (code) {
    case 0:
        return station_kind ? std::string() : t + " ";
    case 1:
        return t + (station_kind ? "]" : ")");
    case 3:
        return t + "#";
    case 4:
        return t + "]";
    case 5:
        return kind == "ma" ? t + ")" : std::string();
    case 8:
        return station_kind ? t + " " : std::string();
    case 9:
        return "× ";
    default:
        return std::string();
    }
}

std::string nichiji_henkan(std::int32_t value, std::string_view form) {
    std::int64_t v = value;
    if (form == "ddhhn") {
        std::int64_t rest = v % 1000;
        return plain(v / 1000) + "日" + two(rest / 10) + ":" + two((rest % 10) * 10);
    }
    if (form == "ddhh")
        return plain(v / 100) + "日" + two(v % 100) + "時";
    if (form == "dd")
        return plain(v) + "日";
    if (form == "hhnn")
        return two(v / 100) + ":" + two(v % 100);
    return std::string();
}

} // namespace shared::network
