#include "apps/hazardlog/damage_summary_edit/summary_layout.h"

#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

namespace hazardlog {

namespace {

using platform::text::next_code_point;

int columns_of(char32_t c) {
    if (c < 31)
        return 2;
    return static_cast<int>(platform::text::cp932_width(c));
}

// A single-byte character that may begin a line: the letters, digits and signs, the half-width katakana.
bool single_byte_sign(char32_t c) {
    return (c >= 33 && c <= 127) || (c >= 0xFF61 && c <= 0xFF9F);
}

bool blank(char32_t c) {
    return c == U' ' || c == U'\r' || c == U'\n' || c == 0x3000;
}

void append(std::string& out, char32_t c) {
    platform::text::append_utf8(out, c);
}

// The last character appended is a blank.
bool ends_in_space(const std::string& s) {
    return !s.empty() && s.back() == ' ';
}

} // namespace

std::string summary_layout(const std::string& summary_text) {
    std::string source = summary_text;
    while (!source.empty() && source.back() == ' ')
        source.pop_back();
    std::string out;
    int column = 0;
    for (std::size_t i = 0; i < source.size();) {
        char32_t c = next_code_point(source, i);
        int w = columns_of(c);
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i < source.size() && source[i] == '\n')
                ++i;
            out += "\r\n";
            column = 0;
            continue;
        }
        column += w;
        if (column == kSummaryColumns + 1) {
            if (c == U' ' && !ends_in_space(out)) {
                out += ' ';
                column = 0;
            } else if (c == U' ' || single_byte_sign(c)) {
                column = 1;
            } else {
                out += ' ';
                column = w;
            }
        } else if (column > kSummaryColumns + 1) {
            column = w;
        }
        append(out, c);
    }
    return out;
}

Reflow gaikyou_reflow(const std::string& box) {
    Reflow r;
    int line = 1, column = 0;
    std::size_t i = 0;
    auto rest_dropped = [&](std::size_t from) {
        for (std::size_t j = from; j < box.size();)
            if (!blank(next_code_point(box, j)))
                return true;
        return false;
    };
    while (i < box.size()) {
        std::size_t at = i;
        char32_t c = next_code_point(box, i);
        if (c == U'\r' || c == U'\n') {
            r.text.append(static_cast<std::size_t>(kSummaryColumns - std::min(column, kSummaryColumns)), ' ');
            column = 0;
            ++line;
            if (c == U'\r' && i < box.size() && box[i] == '\n')
                ++i;
            if (line > kSummaryLines) {
                r.text_dropped = rest_dropped(i);
                break;
            }
            continue;
        }
        int w = columns_of(c);
        column += w;
        if (column == kSummaryColumns + 1) {
            if (c == U' ' && !ends_in_space(r.text)) {
                column = 0;
                ++line;
                if (line > kSummaryLines) {
                    r.text_dropped = rest_dropped(i);
                    break;
                }
                continue;
            }
            if (c == U' ' || single_byte_sign(c)) {
                column = 1;
            } else {
                r.text += ' ';
                column = w;
            }
            ++line;
        } else if (column > kSummaryColumns + 1) {
            column = w;
            ++line;
        }
        if (line > kSummaryLines) {
            r.text_dropped = rest_dropped(at);
            break;
        }
        append(r.text, c);
    }
    // Blank-filled to the field's 2048 characters; the writer cuts what passes its bytes.
    std::size_t chars = 0;
    for (std::size_t j = 0; j < r.text.size();) {
        next_code_point(r.text, j);
        ++chars;
    }
    if (chars < 2048)
        r.text.append(2048 - chars, ' ');
    return r;
}

} // namespace hazardlog
