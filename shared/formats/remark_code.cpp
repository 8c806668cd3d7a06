/*
 * Turns numeric codes of the surface data into the text a table cell shows, with no shared state.
 * The two mark functions treat an unlisted code differently: one drops the value, the other keeps
 * it and adds a blank.
 */
#include "shared/formats/remark_code.h"

namespace shared {

std::string remark_append(std::string_view value, int code, std::string_view kind) {
    // A code of INT_MIN has no absolute value; no such code exists, so it falls to "no value".
    long c = code < 0 ? -static_cast<long>(code) : code;
    std::string v(value);
    switch (c) {
    case 1:
        return "× ";
    case 6:
        return "― ";
    case 4:
        // With code -4, "12.3" becomes "12.3]" for kind "d" and "12.3#" for any other kind.
        return v + (kind == "d" ? "]" : "#");
    case 5:
        return v + ")";
    case 8:
        return v + " ";
    case 9:
        return v + "*";
    default:
        return {};
    }
}

std::string remark_append_before_1991(std::string_view value, int code) {
    long c = code < 0 ? -static_cast<long>(code) : code;
    std::string v(value);
    switch (c) {
    case 1:
        return "× ";
    case 2:
        return " ";
    case 3:
        return "≦" + v;
    case 4:
        return "≧" + v;
    case 5:
        return v + ")";
    case 6:
        return "― ";
    case 9:
        return v + "*";
    default:
        // Codes 0 and 8 also land here, so the value survives code 0, unlike in remark_append.
        return v + " ";
    }
}

std::string kazamuki_name(int direction) {
    static constexpr const char* kNames[] = {" - ", "NNE", "NE", "ENE", "E",  "ESE", "SE",  "SSE", "S",
                                             "SSW", "SW",  "WSW", "W",   "WNW", "NW", "NNW", "N"};
    if (direction < 0 || direction > 16)
        return {};
    return kNames[direction];
}

} // namespace shared
