#include "shared/hazard/code_tables.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"

#include <type_traits>
#include <charconv>
#include <limits>

namespace shared::hazard {

namespace text = platform::text;

namespace {

// A code-table file holds a few hundred short lines, well under 64 KB; the limit is 64 times that, so that
// it refuses only a runaway file.
constexpr std::uint64_t kMaxFileBytes = 64 * (64u << 10);

class Items {
  public:
    explicit Items(std::string_view t) : in_(std::string(t)) {}

    std::optional<std::string> str() {
        if (in_.eof())
            return std::nullopt;
        auto item = in_.input_text();
        if (!item)
            return std::nullopt;
        return *item;
    }
    // A plain decimal integer within [lo, hi].
    std::optional<long> integer(long lo, long hi) {
        auto s = str();
        if (!s)
            return std::nullopt;
        return integer_of(*s, lo, hi);
    }
    static std::optional<long> integer_of(std::string_view s, long lo, long hi) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        long v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc{} || p != s.data() + s.size() || v < lo || v > hi)
            return std::nullopt;
        return v;
    }

  private:
    text::InputReader in_;
};

constexpr long kI16Min = std::numeric_limits<std::int16_t>::min();
constexpr long kI16Max = std::numeric_limits<std::int16_t>::max();
constexpr long kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr long kI32Max = std::numeric_limits<std::int32_t>::max();

// One section with an order table: code, name [, unit] until code -1, at most 100 records.
template <std::size_t N>
bool ordered_section(Items& in, std::array<std::string, N>& names, std::type_identity_t<std::array<std::string, N>>* units,
                     std::array<std::int16_t, 101>& order, std::array<std::int16_t, 101>* place, int& count) {
    for (int k = 1;; ++k) {
        auto code = in.integer(kI16Min, kI16Max);
        auto name = in.str();
        std::optional<std::string> unit;
        if (units)
            unit = in.str();
        if (!code || !name || (units && !unit))
            return false;
        if (*code == -1)
            return true;
        if (*code < 0 || *code >= static_cast<long>(N) || k > 100)
            return false;
        names[static_cast<std::size_t>(*code)] = *name;
        if (units)
            (*units)[static_cast<std::size_t>(*code)] = *unit;
        order[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(*code);
        if (place)
            (*place)[static_cast<std::size_t>(*code)] = static_cast<std::int16_t>(k);
        count = k;
    }
}

// A section of code and name until code -1, bounded by its codes only (a code may repeat).
template <std::size_t N> bool plain_section(Items& in, std::array<std::string, N>* names, int& count) {
    for (int stored = 0;;) {
        auto code = in.integer(kI16Min, kI16Max);
        auto name = in.str();
        if (!code || !name)
            return false;
        if (*code == -1)
            return true;
        if (*code < 0 || *code >= static_cast<long>(N))
            return false;
        if (names)
            (*names)[static_cast<std::size_t>(*code)] = *name;
        count = ++stored;
    }
}

// Sections 11 and 12: key and text until a key whose number is -1, entries 0..20.
bool category_section(Items& in, std::array<std::string, 21>& keys, std::array<std::string, 21>& texts, int& count) {
    for (int i = 0;; ++i) {
        auto key = in.str();
        auto t = in.str();
        if (!key || !t)
            return false;
        if (Items::integer_of(*key, kI32Min, kI32Max) == -1L)
            return true;
        if (i > 20)
            return false;
        keys[static_cast<std::size_t>(i)] = *key;
        texts[static_cast<std::size_t>(i)] = *t;
        count = i + 1;
    }
}

} // namespace

int CodeTables::office_row_of_area(long area) const {
    if (area == 0)
        return -1;
    for (int r = 1; r <= kLastListedOffice; ++r)
        if (kansho_fuken[static_cast<std::size_t>(r)] == area)
            return r;
    return -1;
}

int CodeTables::office_row_of_area_name(std::string_view name) const {
    for (int r = 0; r <= kLastListedOffice; ++r)
        if (kansho_fuken[static_cast<std::size_t>(r)] != 0 && fuken_name[static_cast<std::size_t>(r)] == name)
            return r;
    return -1;
}

std::optional<CodeTables> parse_code_tables(std::string_view t) {
    CodeTables c;
    Items in(t);
    // Section 1: row 0, then rows until the office code -1 (stored like the others).
    for (int r = 0;; ++r) {
        if (r >= CodeTables::kOfficeRows)
            return std::nullopt;
        auto code = in.integer(kI32Min, kI32Max);
        auto area = in.integer(kI16Min, kI16Max);
        auto third = in.integer(kI16Min, kI16Max);
        auto office = in.str();
        auto area_name = in.str();
        auto site = in.str();
        if (!code || !area || !third || !office || !area_name || !site)
            return std::nullopt;
        auto row = static_cast<std::size_t>(r);
        c.kansho_code[row] = static_cast<std::int32_t>(*code);
        c.kansho_fuken[row] = static_cast<std::int16_t>(*area);
        c.kansho_name[row] = *office;
        c.fuken_name[row] = *area_name;
        c.chiten_mei[row] = *site;
        if (r == 0)
            continue;
        // The station number a record file is named after; kept in 32 bits however large the code.
        c.kokusai_bango[row] = static_cast<std::int32_t>(static_cast<std::int64_t>(*code) + 47000 > kI32Max
                                                             ? kI32Max
                                                             : *code + 47000);
        if (*area != 0) {
            if (*area < 0 || *area > 100)
                return std::nullopt;
            c.fuken_chiten[static_cast<std::size_t>(*area)] = static_cast<std::int32_t>(*code);
        }
        if (*code == -1) {
            c.kansho_count = r;
            break;
        }
    }
    int unused = 0;
    if (!ordered_section(in, c.ijyo_name, nullptr, c.ijyo_order, &c.ijyo_place, c.ijyo_count) ||
        !ordered_section(in, c.saigai_name, nullptr, c.saigai_order, &c.saigai_place, c.saigai_count) ||
        !plain_section(in, &c.kibo_name, c.kibo_count) ||
        !plain_section(in, &c.chiiki_sub_name, c.chiiki_sub_count))
        return std::nullopt;
    // Section 6: area x 100 + region.
    for (;;) {
        auto code = in.integer(kI16Min, kI16Max);
        auto name = in.str();
        if (!code || !name)
            return std::nullopt;
        if (*code == -1)
            break;
        long area = *code / 100, region = *code % 100;
        if (*code < 0 || area > 100 || region > 20)
            return std::nullopt;
        c.chiiki_name[static_cast<std::size_t>(area)][static_cast<std::size_t>(region)] = *name;
    }
    if (!ordered_section(in, c.sokan_name, nullptr, c.sokan_order, &c.sokan_place, c.sokan_count) ||
        !ordered_section(in, c.kishouchi_name, &c.kishouchi_unit, c.kishouchi_order, &c.kishouchi_place,
                         c.kishouchi_count) ||
        !ordered_section(in, c.fukou_name, nullptr, c.fukou_order, &c.fukou_place, c.fukou_count) ||
        !ordered_section(in, c.higai_name, &c.higai_unit, c.higai_order, nullptr, c.higai_count) ||
        !category_section(in, c.higai70_key, c.higai70_bunrui, c.higai70_count) ||
        !category_section(in, c.higai71_key, c.higai71_bunrui, c.higai71_count) ||
        !plain_section<11>(in, nullptr, unused) || !plain_section(in, &c.kyu_chiiki_name, c.kyu_chiiki_count) ||
        !plain_section(in, &c.kyu_chiiki_sub_name, c.kyu_chiiki_sub_count))
        return std::nullopt;
    return c;
}

std::optional<CodeTables> load_code_tables(std::string_view path) {
    auto file = platform::files::open_read(path);
    if (!file || file->length() > kMaxFileBytes)
        return std::nullopt;
    auto bytes = file->read_all();
    if (!bytes || bytes->size() > kMaxFileBytes)
        return std::nullopt;
    return parse_code_tables(text::cp932_to_utf8(*bytes));
}

} // namespace shared::hazard
