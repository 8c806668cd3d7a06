// What hazardstats counts and sums beyond the records of hazardlog's demo (whose part runs first): the events
// of the climate's extreme days at the offices of seven further areas from 1985 to 2006, named by the records'
// one code table, some without a disaster, with damage entries in all three layouts (items 70 and 71 among
// them) as their days tell (hazard_climate.h). The search table is hazardlog's with these events' headers
// added; hazardstats' settings file points at the disc.
#include "shared/hazard/fixtures.h"
#include "shared/hazard/search_table.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/hazard_climate.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;
namespace hc = demodisc::hazard_climate;

struct Area {
    int area, office;
    hc::Site site;
    const char* place;
    double people; // millions living there, about 2000
};
const Area kAreas[] = {{31, 575, {"弘前", "岩木川中流弘前水位観測所付近", 21}, "青森県", 1.5},
                       {34, 590, {"石巻", "北上川河口石巻水位観測所付近", 43}, "宮城県", 2.4},
                       {51, 636, {"豊橋", "豊川下流当古水位観測所付近", 65}, "愛知県", 7.0},
                       {54, 604, {"長岡", "信濃川中流長岡水位観測所付近", 87}, "新潟県", 2.5},
                       {88, 827, {"鹿屋", "肝属川中流俣瀬水位観測所付近", 9}, "鹿児島県", 1.8},
                       {93, 927, {"多良間", "多良間島前泊港付近観測地点", 32}, "宮古島地方", 0.055},
                       {94, 918, {"西表島", "西表島浦内川河口付近観測地点", 54}, "八重山地方", 0.05}};

std::vector<hz::EventRecord> events() {
    std::vector<hz::EventRecord> out;
    int n = 0;
    for (int year = 1985; year <= 2006; year += 1 + (year % 3 == 0)) {
        for (const Area& a : kAreas) {
            const auto* office = demodisc::climate::station(a.office);
            if (!office || ++n % 3 == 0)
                continue; // not every area every year
            int serial = 0;
            for (const hc::Event& ev : hc::extreme_events(*office, a.area, year, 1 + n % 3)) {
                hz::EventRecord e;
                e.layout = n % 3 == 0   ? hz::Layout::long_big_endian
                           : n % 3 == 1 ? hz::Layout::short_little_endian
                                        : hz::Layout::short_big_endian;
                e.header = fx::header(a.office, a.area, year < 2000 ? year - 1900 : year - 2000, ++serial,
                                      ev.month, ev.day, ev.end_month, ev.end_day);
                hc::put_codes(e, ev);
                hc::put_values(e, ev, a.site, e.is_long() ? 16 : 8);
                const auto damage = hc::damage_of(ev, e.damage_count(), a.people);
                hc::put_damage(e, damage);
                e.damage_source = "県の災害対策本部の調べによる";
                e.publication = "府県気象月報";
                e.summary_text = hc::summary_of(ev, a.place, damage);
                out.push_back(std::move(e));
            }
        }
    }
    return out;
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_disc(const demodisc::Disc& d) {
    // hazardlog's table first, as its part wrote it.
    std::vector<hz::RecordHeader> headers = hz::parse_search_table(read_file(d.root / "sgdata" / "sgtable.stb"));
    for (const auto& e : events()) {
        const int year = e.header.word(3) < 50 ? 2000 + e.header.word(3) : 1900 + e.header.word(3);
        d.write("sgdata/" + fx::record_path(e.header.word(2), year, e.header.word(4), e.header.word(1)),
                fx::record_bytes(e, e.layout));
        headers.push_back(e.header);
    }
    d.write("sgdata/sgtable.stb", fx::search_table_bytes(headers));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("hazardstats/saigai_zurude.txt");
}

const demodisc::Register reg{{"hazardstats", write_disc, configure_suite}};

} // namespace
