#include "apps/phenology/phenology_file.h"

#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace phenology {

namespace text = platform::text;

PhenologyTable::PhenologyTable() {
    for (auto& n : kansho_name)
        n = fixed_text("", 4);
    for (auto& n : syumoku_name)
        n = fixed_text("", 14);
}

ClassTable::ClassTable() {
    for (auto& row : kaikyu_table)
        for (auto& f : row)
            f = "   ";
}

std::string fixed_text(std::string_view s, std::size_t n) {
    std::string out = text::left(s, n);
    std::size_t len = text::len(out);
    if (len < n)
        out += std::string(n - len, ' ');
    return out;
}

namespace {
// A whole-number item as a Long variable takes it: rounded half to even, 0 outside the range.
long whole(double v) {
    if (!(v > -2147483648.5 && v < 2147483647.5))
        return 0;
    return static_cast<long>(std::nearbyint(v));
}

// The tables are small (tens of KB); 8 MB is far more than 16 times that and refuses only a runaway file.
constexpr std::uint64_t kMaxBytes = 8u << 20;

std::optional<std::string> read_bounded(const std::string& path, bool& missing, bool* no_text = nullptr) {
    missing = false;
    auto f = platform::files::open_read(path);
    if (!f) {
        // A lookup that found nothing may have met a file that is there but cannot be reached.
        missing = f.error() == platform::files::FileError::bad_file_name || shared::absent(path, f.error());
        return std::nullopt;
    }
    if (f->length() > kMaxBytes)
        return std::nullopt;
    auto bytes = f->read_all();
    if (!bytes)
        return std::nullopt;
    if (no_text)
        *no_text = shared::no_text(*bytes);
    return text::cp932_to_utf8(*bytes);
}
} // namespace

TableRead parse_phenology_table(std::string contents, PhenologyTable& t) {
    text::InputReader in(std::move(contents));
    if (!in.input_text())
        return TableRead::short_file;
    for (std::size_t s = 1; s <= kStations; ++s) {
        auto name = in.input_text();
        auto no = in.input_number();
        if (!name || !no)
            return TableRead::short_file;
        t.kansho_name[s] = fixed_text(*name, 4);
        t.kansho_no[s] = whole(*no);
    }
    for (std::size_t p = 1; p <= kPhenomena; ++p) {
        auto name = in.input_text();
        if (!name)
            return TableRead::short_file;
        t.syumoku_name[p] = fixed_text(*name, 14);
        for (std::size_t s = 1; s <= kStations; ++s) {
            auto v = in.input_number();
            auto w = in.input_number();
            if (!v || !w)
                return TableRead::short_file;
            t.heinen_table[p][s][0] = static_cast<std::int32_t>(whole(*v));
            t.heinen_table[p][s][1] = static_cast<std::int32_t>(whole(*w));
        }
    }
    return TableRead::ok;
}

TableRead read_phenology_table(const std::string& path, PhenologyTable& t) {
    bool missing = false, no_text = false;
    auto contents = read_bounded(path, missing, &no_text);
    if (!contents)
        return TableRead::unreadable;
    const TableRead r = parse_phenology_table(std::move(*contents), t);
    // Bytes that are no text are what is wrong with the file, however many items they happened to give: such
    // a file is no table cut short.
    return no_text ? TableRead::no_text : r;
}

ClassRead parse_class_file(std::string_view contents, ClassTable& t) {
    int line_no = 0;
    std::size_t k = 0;
    while (!contents.empty() && k < kPhenomena) {
        std::size_t nl = contents.find('\n');
        std::string_view line = contents.substr(0, nl);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++line_no;
        if (line_no > 3) {
            ++k;
            auto field = [&](std::size_t at, std::size_t n) {
                return fixed_text(text::mid_view(line, at, n), n);
            };
            t.kaikyu_table[k][0] = " " + field(19, 2);
            const std::size_t starts[] = {27, 34, 41, 48, 55, 62};
            for (std::size_t f = 1; f <= 6; ++f)
                t.kaikyu_table[k][f] = field(starts[f - 1], 3);
            for (std::size_t f = 0; f <= 6; ++f) {
                double v = text::val(t.kaikyu_table[k][f]);
                t.kaikyu_value[k][f] = v > -32768.5 && v < 32767.5 ? static_cast<int>(std::nearbyint(v)) : 0;
            }
        }
        if (nl == std::string_view::npos)
            break;
        contents.remove_prefix(nl + 1);
    }
    return k == kPhenomena ? ClassRead::ok : ClassRead::short_file;
}

ClassRead read_class_file(const std::string& path, ClassTable& t) {
    t = ClassTable{};
    bool missing = false, no_text = false;
    auto contents = read_bounded(path, missing, &no_text);
    if (!contents)
        return missing ? ClassRead::missing : ClassRead::unreadable;
    const ClassRead r = parse_class_file(*contents, t);
    return no_text ? ClassRead::no_text : r;
}

std::array<std::string, 4> grid_cells(long v, long w) {
    if (v == 0)
        return {};
    long sub = static_cast<long>(std::floor(static_cast<double>(w) / 1000));
    return {std::to_string(static_cast<long>(std::floor(static_cast<double>(v) / 100))),
            std::to_string(v - static_cast<long>(std::floor(static_cast<double>(v) / 100)) * 100),
            std::to_string(w - sub * 1000), sub != 8 ? "  *" : ""};
}

namespace {
// The old Str of a number: a blank before it unless it is negative.
std::string str(long v) {
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}
std::string last(const std::string& s, std::size_t n) {
    return s.size() <= n ? s : s.substr(s.size() - n);
}
} // namespace

std::string print_normal_text(long v, long w, bool wide) {
    if (v == 0)
        return "   －";
    long month = static_cast<long>(std::floor(static_cast<double>(v) / 100));
    long sub = static_cast<long>(std::floor(static_cast<double>(w) / 1000));
    std::string sv = str(v);
    std::string tens = sv.size() >= 2 ? sv.substr(sv.size() - 2, 1) : " ";
    if (tens == "0")
        tens = " ";
    std::string t = last(str(month), 2) + "月" + tens + sv.substr(sv.size() - 1) + "日  (" +
                    last(str(w - sub * 1000), 2) + ")";
    bool six = last(str(sub), 2) == " 6";
    return t + (wide ? (six ? " *" : "  ") : (six ? "*" : " "));
}

} // namespace phenology
