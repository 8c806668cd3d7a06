#include "shared/hazard/fixtures.h"

#include "platform/files/binary.h"
#include "platform/text/cp932.h"

#include <type_traits>
#include <cstdio>

namespace shared::hazard::fixtures {

namespace files = platform::files;

namespace {

std::string cp932(std::string_view utf8) {
    std::string bytes = platform::text::utf8_to_cp932_lossy(utf8);
    // Trailing blanks are the reader's padding: the writer stores the text without them.
    while (!bytes.empty() && bytes.back() == ' ')
        bytes.pop_back();
    return bytes;
}

void field(files::BinaryWriter& w, std::string_view bytes, std::size_t width, Padding p) {
    w.put_field(bytes, width, p == Padding::nul ? '\0' : ' ');
}

std::string part(const std::string& bytes, std::size_t from, std::size_t n) {
    return from < bytes.size() ? bytes.substr(from, n) : std::string();
}

void put_value(files::BinaryWriter& w, const ValueEntry& e, std::string_view name, Padding p) {
    w.put_i16(e.element_code);
    w.put_i32(e.stored_value);
    for (auto word : e.words)
        w.put_i16(word);
    field(w, name, 16, p);
}

void put_damage(files::BinaryWriter& w, const DamageEntry& e) {
    w.put_i16(e.item_code);
    w.put_i32(e.item_value);
}

} // namespace

std::string record_bytes(const EventRecord& r, Layout layout, Padding p) {
    bool is_long = layout == Layout::long_big_endian;
    if (!is_long)
        return short_record_bytes(r, layout == Layout::short_big_endian, p == Padding::nul ? '\0' : ' ');
    files::BinaryWriter w(layout == Layout::short_little_endian ? files::ByteOrder::little : files::ByteOrder::big);
    for (int i = 1; i <= 24; ++i)
        w.put_i16(r.header.w[static_cast<std::size_t>(i)]);
    std::vector<std::string> names(kLongValueEntries + 1);
    for (int k = 1; k <= kLongValueEntries; ++k)
        names[static_cast<std::size_t>(k)] = cp932(r.values[static_cast<std::size_t>(k)].site_name);
    for (int k = 1; k <= kShortValueEntries; ++k)
        put_value(w, r.values[static_cast<std::size_t>(k)], part(names[static_cast<std::size_t>(k)], 0, 16), p);
    field(w, cp932(r.spare_text), 336, p);
    for (int k = 1; k <= kShortDamageEntries; ++k)
        put_damage(w, r.damage[static_cast<std::size_t>(k)]);
    std::string source = cp932(r.damage_source), publication = cp932(r.publication);
    field(w, part(source, 0, 50), 50, p);
    field(w, part(publication, 0, 50), 50, p);
    w.put_u8(r.spare_byte);
    field(w, cp932(r.no_times_mark), 5, p);
    field(w, cp932(r.summary_text), 4096, p);
    field(w, part(source, 50, 50), 50, p);
    field(w, part(publication, 50, 50), 50, p);
    w.put_i16(r.header.w[25]);
    for (int k = 13; k <= kLongValueEntries; ++k)
        put_value(w, r.values[static_cast<std::size_t>(k)], part(names[static_cast<std::size_t>(k)], 0, 16), p);
    for (int k = 26; k <= kLongDamageEntries; ++k)
        put_damage(w, r.damage[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= kLongValueEntries; ++k)
        field(w, part(names[static_cast<std::size_t>(k)], 16, 16), 16, p);
    field(w, cp932(r.spare_text19), 19, p);
    w.put_i16(r.spare_word);
    field(w, cp932(r.summary_text2), 4096, p);
    return w.take();
}

RecordHeader header(int office_code, int area, int year, int serial, int start_month, int start_day, int end_month,
                    int end_day) {
    RecordHeader h;
    int words[] = {office_code, area, year, serial, start_month, start_day, end_month, end_day};
    for (std::size_t i = 0; i < 8; ++i)
        h.w[i + 1] = static_cast<std::int16_t>(words[i]);
    return h;
}

std::string search_table_bytes(const std::vector<RecordHeader>& entries) {
    std::string out;
    for (auto& e : entries)
        out += e.table_bytes();
    return out;
}

std::string record_path(int area, int year, int serial, int office_code) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "fuken%02d/sg%d%02d.%03d", area, year, serial, office_code % 1000);
    return buf;
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

template <std::size_t N>
void ordered(std::string& out, const std::array<std::string, N>& names, const std::type_identity_t<std::array<std::string, N>>* units,
             const std::array<std::int16_t, 101>& order, int count) {
    for (int k = 1; k <= count; ++k) {
        auto code = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        out += std::to_string(code) + "," + quoted(names[code]);
        if (units)
            out += "," + quoted((*units)[code]);
        out += "\r\n";
    }
    out += units ? "-1,\"\",\"\"\r\n" : "-1,\"\"\r\n";
}

template <std::size_t N> void plain(std::string& out, const std::array<std::string, N>& names) {
    for (std::size_t c = 0; c < N; ++c)
        if (!names[c].empty())
            out += std::to_string(c) + "," + quoted(names[c]) + "\r\n";
    out += "-1,\"\"\r\n";
}

void categories(std::string& out, const std::array<std::string, 21>& keys, const std::array<std::string, 21>& texts,
                int count) {
    for (int i = 0; i < count; ++i) {
        auto& key = keys[static_cast<std::size_t>(i)];
        out += quoted(key.empty() ? std::to_string(i) : key) + "," + quoted(texts[static_cast<std::size_t>(i)]) + "\r\n";
    }
    out += "\"-1\",\"\"\r\n";
}

} // namespace

std::string code_table_text(const CodeTables& t) {
    std::string out;
    for (int r = 0; r <= t.kansho_count; ++r) {
        auto i = static_cast<std::size_t>(r);
        out += std::to_string(r == t.kansho_count ? -1 : t.kansho_code[i]) + "," + std::to_string(t.kansho_fuken[i]) +
               ",0," + quoted(t.kansho_name[i]) + "," + quoted(t.fuken_name[i]) + "," + quoted(t.chiten_mei[i]) +
               "\r\n";
    }
    ordered(out, t.ijyo_name, nullptr, t.ijyo_order, t.ijyo_count);
    ordered(out, t.saigai_name, nullptr, t.saigai_order, t.saigai_count);
    plain(out, t.kibo_name);
    plain(out, t.chiiki_sub_name);
    for (std::size_t a = 0; a <= 100; ++a)
        for (std::size_t g = 0; g <= 20; ++g)
            if (!t.chiiki_name[a][g].empty())
                out += std::to_string(a * 100 + g) + "," + quoted(t.chiiki_name[a][g]) + "\r\n";
    out += "-1,\"\"\r\n";
    ordered(out, t.sokan_name, nullptr, t.sokan_order, t.sokan_count);
    ordered(out, t.kishouchi_name, &t.kishouchi_unit, t.kishouchi_order, t.kishouchi_count);
    ordered(out, t.fukou_name, nullptr, t.fukou_order, t.fukou_count);
    ordered(out, t.higai_name, &t.higai_unit, t.higai_order, t.higai_count);
    categories(out, t.higai70_key, t.higai70_bunrui, t.higai70_count);
    categories(out, t.higai71_key, t.higai71_bunrui, t.higai71_count);
    out += "0,\"\"\r\n-1,\"\"\r\n"; // the further code list, read past
    plain(out, t.kyu_chiiki_name);
    plain(out, t.kyu_chiiki_sub_name);
    return out;
}

namespace {

template <std::size_t N>
void add(std::array<std::string, N>& names, std::array<std::int16_t, 101>& order, std::array<std::int16_t, 101>* place,
         int& count, int code, std::string name) {
    names[static_cast<std::size_t>(code)] = std::move(name);
    ++count;
    order[static_cast<std::size_t>(count)] = static_cast<std::int16_t>(code);
    if (place)
        (*place)[static_cast<std::size_t>(code)] = static_cast<std::int16_t>(count);
}

} // namespace

CodeTables sample_code_tables() {
    CodeTables t;
    struct Office {
        int code, area;
        const char *office, *area_name;
    };
    const Office offices[] = {{412, 14, "札幌管区気象台", "石狩"},
                              {662, 44, "気象庁", "東京"},
                              {772, 62, "大阪管区気象台", "大阪"},
                              {807, 82, "福岡管区気象台", "福岡"},
                              {936, 91, "沖縄気象台", "沖縄本島"},
                              {418, 0, "釧路地方気象台", ""}};
    t.kansho_name[0] = "ダミー";
    int r = 0;
    for (auto& o : offices) {
        auto i = static_cast<std::size_t>(++r);
        t.kansho_code[i] = o.code;
        t.kansho_fuken[i] = static_cast<std::int16_t>(o.area);
        t.kansho_name[i] = o.office;
        t.fuken_name[i] = o.area_name;
        t.chiten_mei[i] = o.office;
        t.kokusai_bango[i] = o.code + 47000;
        if (o.area)
            t.fuken_chiten[static_cast<std::size_t>(o.area)] = o.code;
    }
    t.kansho_count = r + 1;
    t.kansho_code[static_cast<std::size_t>(t.kansho_count)] = -1;
    t.kokusai_bango[static_cast<std::size_t>(t.kansho_count)] = 46999;
    add(t.ijyo_name, t.ijyo_order, &t.ijyo_place, t.ijyo_count, 1, "大雨");
    add(t.ijyo_name, t.ijyo_order, &t.ijyo_place, t.ijyo_count, 2, "強風");
    add(t.ijyo_name, t.ijyo_order, &t.ijyo_place, t.ijyo_count, 5, "大雪");
    add(t.saigai_name, t.saigai_order, &t.saigai_place, t.saigai_count, 1, "浸水害");
    add(t.saigai_name, t.saigai_order, &t.saigai_place, t.saigai_count, 3, "風害");
    add(t.sokan_name, t.sokan_order, &t.sokan_place, t.sokan_count, 1, "台風");
    add(t.sokan_name, t.sokan_order, &t.sokan_place, t.sokan_count, 2, "前線");
    t.kibo_name[1] = "局地的";
    t.kibo_count = 1;
    t.chiiki_sub_name[1] = "北部";
    t.chiiki_sub_count = 1;
    t.chiiki_name[44][1] = "多摩";
    t.kyu_chiiki_name[1] = "東部";
    t.kyu_chiiki_count = 1;
    t.kyu_chiiki_sub_name[1] = "沿岸";
    t.kyu_chiiki_sub_count = 1;
    const std::pair<int, const char*> elements[] = {{10, "最低気圧"}, {11, "最大風速"}, {20, "日降水量"},
                                                    {30, "最高気温"}, {25, "最深積雪"}};
    const char* units[] = {"hPa", "m/s", "mm", "℃", "cm"};
    int u = 0;
    for (auto& [code, name] : elements) {
        add(t.kishouchi_name, t.kishouchi_order, &t.kishouchi_place, t.kishouchi_count, code, name);
        t.kishouchi_unit[static_cast<std::size_t>(code)] = units[u++];
    }
    const std::pair<int, const char*> items[] = {{1, "死者"}, {21, "住家全壊"}, {43, "床上浸水"}, {70, "交通"}};
    const char* item_units[] = {"人", "棟", "棟", ""};
    u = 0;
    for (auto& [code, name] : items) {
        add(t.higai_name, t.higai_order, nullptr, t.higai_count, code, name);
        t.higai_unit[static_cast<std::size_t>(code)] = item_units[u++];
    }
    add(t.fukou_name, t.fukou_order, &t.fukou_place, t.fukou_count, 16, "北");
    t.higai70_bunrui[0] = "鉄道：運休";
    t.higai70_count = 1;
    t.higai71_bunrui[0] = "電力：停電";
    t.higai71_count = 1;
    return t;
}

} // namespace shared::hazard::fixtures
