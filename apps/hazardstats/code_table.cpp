#include "apps/hazardstats/code_table.h"

#include "platform/files/path.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"

namespace hazardstats {

namespace text = platform::text;

namespace {

class Items {
  public:
    explicit Items(std::string_view t) : in_(std::string(t)) {}
    bool eof() const { return in_.eof(); }
    std::optional<std::string> str() {
        if (in_.eof())
            return std::nullopt;
        auto item = in_.input_text();
        if (!item)
            return std::nullopt;
        return *item;
    }
    // The leading number of the item's text, as a 16-bit integer would keep it (out of range: nothing).
    static std::optional<int> number(const std::string& s) {
        double v = text::val(s);
        if (v < -32768 || v > 32767)
            return std::nullopt;
        return static_cast<int>(v);
    }
    // Skips n items; false at the end of the text.
    bool skip(int n) {
        for (int i = 0; i < n; ++i)
            if (!str())
                return false;
        return true;
    }

  private:
    text::InputReader in_;
};

bool in_codes(std::optional<int> c) {
    return c && *c >= 0 && *c < kCodes;
}

// A section of forms 1 to 5: "-1" and the header items; false when it is absent (its first item consumed).
bool section_head(Items& in, int header_items) {
    auto first = in.str();
    if (!first || Items::number(*first) != -1)
        return false;
    return in.skip(header_items);
}

void area_section(Items& in, AreaRows& a) {
    if (!section_head(in, 5))
        return;
    while (!in.eof()) {
        std::array<std::string, 6> item;
        for (auto& s : item)
            s = in.str().value_or("");
        auto station = Items::number(item[0]);
        auto area = Items::number(item[1]);
        if (area && *area != 0) {
            if (*area < kFirstArea || *area > kLastArea) {
                a.outside = true;
            } else if (!a.present[*area] && a.count >= kMaxTableAreas) {
                a.over = true;
            } else {
                if (!a.present[*area])
                    ++a.count;
                a.present[*area] = 1;
                a.station_no[*area] = static_cast<std::int16_t>(station.value_or(0));
                a.folder_no[*area] = static_cast<std::int16_t>(Items::number(item[2]).value_or(0));
                a.name[*area] = item[4];
            }
        }
        if (station == 991)
            return;
    }
}

// Pairs (code, name) up to and including the one whose code is `last`.
void pairs_until(Items& in, int last, ItemList* list) {
    while (!in.eof()) {
        auto code = Items::number(in.str().value_or(""));
        std::string name = in.str().value_or("");
        if (list && in_codes(code)) {
            list->listed[*code] = true;
            list->name[*code] = name;
        }
        if (code == last)
            return;
    }
}

// Rows of `width` items until one whose code is -1 (the `times`-th such row).
void rows_until_minus_one(Items& in, int width, int times, ItemList* list) {
    int seen = 0;
    while (!in.eof()) {
        auto code = Items::number(in.str().value_or(""));
        std::string name = in.str().value_or("");
        std::string unit = width == 3 ? in.str().value_or("") : "";
        if (code == -1) {
            if (++seen == times)
                return;
            continue;
        }
        if (list && in_codes(code)) {
            list->listed[*code] = true;
            list->name[*code] = name;
            list->unit[*code] = unit;
        }
    }
}

} // namespace

CodeTableFile parse_code_table(std::string_view t) {
    CodeTableFile f;
    Items in(t);
    area_section(in, f.areas);
    if (section_head(in, 7))
        pairs_until(in, 99, &f.abnormal);
    if (section_head(in, 3))
        pairs_until(in, 99, &f.disaster);
    if (section_head(in, 3))
        pairs_until(in, 5, nullptr);
    if (section_head(in, 3))
        pairs_until(in, 10, nullptr);
    rows_until_minus_one(in, 2, 3, nullptr);
    rows_until_minus_one(in, 3, 1, nullptr);
    rows_until_minus_one(in, 2, 1, nullptr);
    rows_until_minus_one(in, 3, 1, &f.damage);
    return f;
}

std::optional<CodeTableFile> load_code_table(const std::string& path) {
    auto native = platform::files::resolve(path);
    if (!native)
        return std::nullopt;
    auto t = text::read_cp932_file(*native);
    if (!t)
        return std::nullopt;
    return parse_code_table(*t);
}

} // namespace hazardstats
