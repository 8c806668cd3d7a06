#include "apps/dadev/layout_table.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"

#include <cmath>

namespace dadev {

namespace text = platform::text;

namespace {

struct Item4 {
    std::array<std::string, 4> items;
    double marker() const { return text::val(items[0]); }
};

// Whole number, halves to the even one, kept within 16 bits.
std::int16_t to_int16(std::string_view item) {
    double v = std::nearbyint(text::val(item));
    if (!(v >= -32768 && v <= 32767))
        v = 0;
    return static_cast<std::int16_t>(v);
}

bool read_record(text::InputReader& in, Item4& r) {
    for (auto& item : r.items) {
        auto t = in.input_text();
        if (!t)
            return false;
        item = std::move(t.value);
    }
    return true;
}

} // namespace

LayoutRead read_layout_text(std::string content) {
    LayoutRead out;
    text::InputReader in(std::move(content));
    Item4 r;
    for (int s = 1; s <= 7; ++s) {
        auto& section = out.table.sections[std::size_t(s - 1)];
        if (!read_record(in, r)) {
            out.problem = LayoutProblem::cut_short;
            out.section = s;
            return out;
        }
        if (r.marker() != -9999)
            continue; // the section is empty; the next record opens the next section
        bool closed = false;
        while (read_record(in, r)) {
            if (r.marker() == -1) {
                closed = true;
                break;
            }
            if (static_cast<int>(section.size()) < kSectionCapacity[std::size_t(s - 1)]) {
                LayoutEntry e;
                if (s <= 3) {
                    e.heading1 = r.items[2];
                    e.heading2 = r.items[3];
                } else {
                    e.x = to_int16(r.items[0]);
                    e.y = to_int16(r.items[1]);
                    e.font_size = to_int16(r.items[2]);
                    e.text = r.items[3];
                }
                section.push_back(std::move(e));
            } else if (out.problem == LayoutProblem::none) {
                out.problem = LayoutProblem::too_many;
                out.section = s;
            }
            // Sections 5 to 7 may end with the file after an entry.
            if (s >= 5 && in.eof()) {
                closed = true;
                break;
            }
        }
        if (!closed) {
            if (s == 7)
                return out;
            out.problem = LayoutProblem::cut_short;
            out.section = s;
            return out;
        }
    }
    return out;
}

LayoutRead read_layout_file(const std::string& windows_path) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes) {
        LayoutRead r;
        r.problem = LayoutProblem::missing;
        return r;
    }
    return read_layout_text(text::cp932_to_utf8(bytes.value()));
}

std::string layout_message(const LayoutRead& r) {
    switch (r.problem) {
    case LayoutProblem::none:
        return {};
    case LayoutProblem::missing:
        return "レイアウトファイル（geppoidx."
               "dat）が見つからないか、読み込めません。\r\n表の見出しと印刷の文字は表示されません。";
    case LayoutProblem::cut_short:
        return "レイアウトファイル（geppoidx.dat）が途中で終わっています（第" + std::to_string(r.section) +
               "部）。\r\nそれ以降の見出しと印刷の文字は表示されません。";
    case LayoutProblem::too_many:
        return "レイアウトファイル（geppoidx.dat）の第" + std::to_string(r.section) +
               "部の項目数が多すぎます。\r\n入りきらない項目は使いません。";
    }
    return {};
}

} // namespace dadev
