#include "apps/obsview/readers/formatters.h"

#include "platform/text/number_format.h"

namespace obsview {

using platform::text::NumberPattern;

namespace {
// The patterns of the series' cells, taken apart once: a series writes thousands of cells by them.
const NumberPattern& tenths_pattern() {
    static const NumberPattern p("###0.0");
    return p;
}
const NumberPattern& kion_pattern() {
    static const NumberPattern p("##0.0");
    return p;
}
const NumberPattern& hundredths_pattern() {
    static const NumberPattern p("##0.00");
    return p;
}
} // namespace

std::string marked(const std::string& number_text, int code, Kind kind) {
    switch (code) {
    case 8:
        return number_text + " ";
    case 5:
        return number_text + ")";
    case 4:
        return number_text + (kind == Kind::d ? "]" : "#");
    case 6:
        return "― ";
    case 1:
        return "× ";
    default:
        return {};
    }
}

namespace {
bool shows_number(int code) {
    return code == 8 || code == 5 || code == 4;
}
} // namespace

std::string kiatsu_text(double value, int code, Kind kind) {
    return marked(shows_number(code) ? tenths_pattern().format(value * 0.1 + 800) : std::string(), code,
                  kind);
}
std::string kousui_text(double value, int code, Kind kind) {
    return marked(shows_number(code) ? tenths_pattern().format(value * 0.1 * 5) : std::string(), code, kind);
}
std::string kion_text(double value, int code, Kind kind) {
    return marked(shows_number(code) ? kion_pattern().format(value * 0.1) : std::string(), code, kind);
}
std::string shosu1_text(double value, int code, Kind kind) {
    return marked(shows_number(code) ? tenths_pattern().format(value * 0.1) : std::string(), code, kind);
}
std::string shosu2_text(double value, int code, Kind kind) {
    return marked(shows_number(code) ? hundredths_pattern().format(value * 0.01) : std::string(), code, kind);
}
std::string seisu_text(double value, int code, Kind kind) {
    return marked(shows_number(code) ? platform::text::str(value) : std::string(), code, kind);
}

} // namespace obsview
