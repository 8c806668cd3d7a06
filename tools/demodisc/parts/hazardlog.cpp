// The records of abnormal weather and weather disasters (sgdata): the events of the climate's extreme days at
// the offices of five areas from 1985 to 2006 in all three layouts, each with the codes, values, damage and
// summary its days tell (hazard_climate.h), the search table of their headers, and hazardlog's settings file in
// the installed suite pointing at them. Tokyo's records for the printed sheets keep their dates (both sides of
// 7/8 January 1989, the new year of 1991/92) and take what they tell from the days of those dates.
#include "platform/text/cp932.h"
#include "shared/hazard/fixtures.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/hazard_climate.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

struct Area {
    int area, office;
    const char* site;      // a site of the area outside the network, named in the value entries
    const char* long_site; // the same site by its full name (32 bytes), in long records
    std::int16_t site_no;  // its number
    const char* place;     // the area, as a summary names it
    double people;         // millions living there, about 2000
};
constexpr Area kAreas[] = {{14, 412, "石狩川河口", "石狩川河口左岸第二観測所付近地点", 12, "石狩地方", 2.3},
                           {44, 662, "八王子", "多摩川中流日野橋水位観測所付近", 34, "東京地方", 12.0},
                           {62, 772, "堺", "大和川下流遠里小野橋観測所付近", 56, "大阪府", 8.8},
                           {82, 807, "久留米", "筑後川中流瀬ノ下水位観測所付近", 78, "福岡県", 5.0},
                           {91, 936, "名護", "名護湾沿岸名護漁港付近観測地点", 90, "沖縄本島地方", 1.2}};

struct Random {
    std::uint32_t s;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    }
};

namespace cl = demodisc::climate;
namespace hc = demodisc::hazard_climate;

std::vector<hz::EventRecord> events() {
    std::vector<hz::EventRecord> out;
    Random r{20070706};
    int serial_of[5] = {};
    const int years[] = {1985, 1987, 1989, 1990, 1993, 1996, 1998, 2001, 2004, 2006};
    // Each office's deepest storm, in whatever year it came.
    hc::Deepest deepest[5];
    demodisc::network::side_by_side(5, [&](std::size_t a) {
        if (const cl::Station* office = cl::station(kAreas[a].office))
            deepest[a] = hc::deepest_day(*office);
    });
    int n = 0;
    for (int year = hc::kFirstYear; year <= hc::kLastYear; ++year) {
        const bool sampled = std::find(std::begin(years), std::end(years), year) != std::end(years);
        for (std::size_t a = 0; a < 5; ++a) {
            const bool deepest_year = deepest[a].year == year;
            // Not every area every year, but always the year of its deepest storm.
            const bool skipped = !sampled || (n++ % 4) == 3;
            if (skipped && !deepest_year)
                continue;
            const Area& area = kAreas[a];
            const cl::Station* office = cl::station(area.office);
            if (!office)
                continue;
            const int most = year == 1990 ? 3 : 1 + n % 2;
            for (const hc::Event& ev : hc::extreme_events(*office, area.area, year, most,
                                                          deepest_year ? deepest[a].md : 0, skipped)) {
                hz::EventRecord e;
                e.layout = out.size() % 3 == 0   ? hz::Layout::long_big_endian
                           : out.size() % 3 == 1 ? hz::Layout::short_little_endian
                                                 : hz::Layout::short_big_endian;
                const bool is_long = e.is_long();
                e.header = fx::header(area.office, area.area, year < 2000 ? year - 1900 : year, ++serial_of[a],
                                      ev.month, ev.day, ev.end_month, ev.end_day);
                hc::put_codes(e, ev);
                const bool old_regions = year * 100 + ev.month < 199004;
                e.header.w[19] = static_cast<std::int16_t>(old_regions ? 10 * (1 + r.next(9)) + r.next(10)
                                                                       : 100 * (1 + r.next(3)) + 1 + r.next(8));
                hc::put_values(e, ev, {area.site, area.long_site, area.site_no}, is_long ? 19 + r.next(6) : 4 + r.next(9));
                const auto damage = hc::damage_of(ev, e.damage_count(), area.people);
                hc::put_damage(e, damage);
                e.damage_source = is_long ? "各市町村の災害対策本部および消防本部の調べによる（速報値を含む、後日修正あり）"
                                          : "県の災害対策本部の調べによる";
                e.publication = is_long ? "気象災害報告（地方気象台）、府県気象月報、異常気象報告書" : "府県気象月報";
                e.no_times_mark = year < 1988 ? "    1" : "";
                e.summary_text = hc::summary_of(ev, area.place, damage);
                if (is_long)
                    e.summary_text2 = hc::joined_lines(hc::daily_account(ev, false));
                out.push_back(std::move(e));
            }
        }
    }
    // Records for the printed sheet: a long one of one page and one of two, with every element code of the
    // value table and the 30 damage rows (0 where the event did no such damage), on both sides of 7/8 January
    // 1989 and over the new year of 1991/92.
    const Area& tokyo = kAreas[1];
    const cl::Station* tokyo_station = cl::station(tokyo.office);
    if (!tokyo_station)
        return out;
    auto sheet_record = [&](int year, int serial, int month, int day, int end_month, int end_day,
                            int first_code, bool two_pages, hz::Layout layout) {
        hz::EventRecord e;
        e.layout = layout;
        const hc::Event ev = hc::tell(*tokyo_station, tokyo.area, year, month, day, end_month, end_day);
        e.header = fx::header(tokyo.office, tokyo.area, year - 1900, serial, month, day, end_month, end_day);
        hc::put_codes(e, ev);
        e.header.w[19] = static_cast<std::int16_t>(year * 100 + month < 199004 ? 11 : 101);
        int entries = layout == hz::Layout::long_big_endian ? 24 : 12;
        std::vector<int> walk;
        for (std::size_t i = 0; i < std::size(hc::kElements); ++i)
            walk.push_back(hc::kElements[(static_cast<std::size_t>(first_code) + i) % std::size(hc::kElements)]);
        const std::vector<int> codes = hc::one_a_row(walk);
        for (int k = 1; k <= entries && k <= static_cast<int>(codes.size()); ++k) {
            const int code = codes[static_cast<std::size_t>(k - 1)];
            auto& v = e.values[static_cast<std::size_t>(k)];
            v.element_code = static_cast<std::int16_t>(code);
            v.stored_value = hc::event_value(code, *tokyo_station, ev).value_or(0);
            const auto w = hc::value_words(code, ev);
            const bool at_site = k % 2 && !hc::office_only(code, ev.kind); // the summary's figures and the sea are the office's
            v.words = {w[0], w[1], w[2], w[3],
                       static_cast<std::int16_t>(at_site ? tokyo.site_no : tokyo.office + 47000 - 65536)};
            v.site_name = at_site ? tokyo.site : "";
        }
        const auto damage = hc::damage_of(ev, 78, tokyo.people);
        const int rows[] = {10, 11, 12, 20, 21, 23, 24, 30, 31, 40, 41, 42, 43, 44, 50,
                            51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
        int k = 0;
        auto value_of = [&](int item) {
            for (const auto& d : damage)
                if (d.item_code == item)
                    return d.item_value;
            return 0;
        };
        for (int item : rows)
            if (k < (entries == 24 ? 78 : 23))
                e.damage[static_cast<std::size_t>(++k)] = {static_cast<std::int16_t>(item), value_of(item)};
        e.damage[static_cast<std::size_t>(++k)] = {70, value_of(70)};
        e.damage[static_cast<std::size_t>(++k)] = {71, value_of(71)};
        e.damage_source = "各市町村の災害対策本部および消防本部の調べによる（速報値を含む）";
        e.publication = "気象災害報告（地方気象台）、府県気象月報";
        // Two pages: a summary of more lines than the first page holds, a line or two for each day.
        e.summary_text = hc::summary_of(ev, tokyo.place, damage, true, two_pages);
        if (layout == hz::Layout::long_big_endian)
            e.summary_text2 = hc::joined_lines(hc::daily_account(ev, !two_pages));
        out.push_back(std::move(e));
    };
    sheet_record(1989, 91, 1, 5, 1, 7, 0, false, hz::Layout::long_big_endian);
    sheet_record(1989, 92, 1, 8, 1, 9, 24, false, hz::Layout::short_little_endian);
    sheet_record(1991, 93, 12, 20, 1, 5, 12, true, hz::Layout::long_big_endian);
    // Short records for the one-page sheet: every kind of its value table between them (a kind's second code
    // in the extra rows), each of the three caption choices, the site marks of numbers 0, 999, 1000 and an
    // official station, and one with its times hidden; one value a row, each once. Each spans the few days a
    // storm or a spell of its kind lasts: a gale or a storm of three weeks is no event a report records.
    auto short_record = [&](int year, int serial, int month, int day, int end_month, int end_day,
                            const std::vector<int>& listed, hz::Layout layout, const char* no_times_mark) {
        const std::vector<int> codes = hc::one_a_row(listed);
        hz::EventRecord e;
        e.layout = layout;
        const hc::Event ev = hc::tell(*tokyo_station, tokyo.area, year, month, day, end_month, end_day);
        e.header = fx::header(tokyo.office, tokyo.area, year - 1900, serial, month, day, end_month, end_day);
        hc::put_codes(e, ev);
        e.header.w[19] = 102;
        const std::int16_t sites[] = {0, 999, 1000, -17874,
                                      static_cast<std::int16_t>(tokyo.office + 47000 - 65536)};
        for (std::size_t k = 0; k < codes.size() && k < 12; ++k) {
            auto& v = e.values[k + 1];
            v.element_code = static_cast<std::int16_t>(codes[k]);
            v.stored_value = hc::event_value(codes[k], *tokyo_station, ev).value_or(0);
            const auto w = hc::value_words(codes[k], ev);
            // The summary's figures are the office's.
            const bool office = k % 5 == 4 || hc::office_only(codes[k], ev.kind);
            v.words = {w[0], w[1], w[2], w[3], office ? sites[4] : sites[k % std::size(sites)]};
            v.site_name = office ? "東京" : tokyo.site;
        }
        const auto damage = hc::damage_of(ev, e.damage_count(), tokyo.people);
        hc::put_damage(e, damage);
        e.damage_source = "都の災害対策本部の調べによる";
        e.publication = "府県気象月報、異常気象報告書";
        e.no_times_mark = no_times_mark;
        e.summary_text = hc::summary_of(ev, tokyo.place, damage);
        out.push_back(std::move(e));
    };
    short_record(1996, 94, 7, 10, 7, 14, {10, 11, 12, 20, 21, 22, 23, 24, 29, 25, 27, 28},
                 hz::Layout::short_little_endian, "");
    short_record(1996, 95, 8, 1, 8, 4, {30, 31, 32, 33, 35, 36, 37, 40, 41, 42, 43, 44}, hz::Layout::short_big_endian,
                 "     ");
    short_record(1997, 96, 9, 2, 9, 5, {46, 45, 26, 34, 38, 20, 13, 52, 21, 23, 10, 12},
                 hz::Layout::short_little_endian, "");
    short_record(1997, 97, 6, 5, 6, 8, {63, 62, 60, 61, 53, 51, 26, 25, 43, 44, 11, 20}, hz::Layout::short_big_endian,
                 "    1");
    return out;
}

void write_disc(const demodisc::Disc& d) {
    std::vector<hz::RecordHeader> headers;
    int n = 0;
    for (const auto& e : events()) {
        int year = hz::year_of_word(e.header.word(3));
        auto pad = n++ % 2 ? fx::Padding::blank : fx::Padding::nul;
        d.write("sgdata/" + fx::record_path(e.header.word(2), year, e.header.word(4), e.header.word(1)),
                fx::record_bytes(e, e.layout, pad));
        headers.push_back(e.header);
    }
    d.write("sgdata/sgtable.stb", fx::search_table_bytes(headers));
}

void configure_suite(const demodisc::Suite& s) {
    std::string dir = (s.disc / "sgdata").string();
    auto bytes = platform::text::utf8_to_cp932(dir + "\r\n" + dir + "/sgtable.stb\r\n");
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in inifile.dat: " + dir);
    s.write("hazardlog/inifile.dat", *bytes);
}

const demodisc::Register reg{{"hazardlog", write_disc, configure_suite}};

} // namespace
