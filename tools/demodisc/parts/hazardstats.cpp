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
#include "tools/demodisc/network_climate.h"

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
                       {94, 918, {"西表島", "西表島浦内川河口付近観測地点", 54}, "八重山地方", 0.05},
                       // The snow of the Sea of Japan side and the typhoons of the Pacific coast.
                       {32, 582, {"大曲", "雄物川中流大曲水位観測所付近", 15}, "秋田県", 1.2},
                       {35, 588, {"寒河江", "最上川中流寒河江水位観測所付近", 25}, "山形県", 1.2},
                       {55, 607, {"高岡", "庄川下流大門水位観測所付近", 36}, "富山県", 1.1},
                       {56, 605, {"小松", "梯川下流小松水位観測所付近", 47}, "石川県", 1.2},
                       {57, 616, {"大野", "九頭竜川中流中角水位観測所付近", 58}, "福井県", 0.8},
                       {50, 656, {"浜松", "天竜川下流鹿島水位観測所付近", 69}, "静岡県", 3.8},
                       {65, 777, {"新宮", "熊野川下流相賀水位観測所付近", 74}, "和歌山県", 1.1},
                       {74, 893, {"四万十", "四万十川下流具同水位観測所付近", 83}, "高知県", 0.8}};

std::vector<hz::EventRecord> events() {
    std::vector<hz::EventRecord> out;
    // Each office's deepest storm, in whatever year it came.
    std::vector<hc::Deepest> deepest(std::size(kAreas));
    demodisc::network::side_by_side(deepest.size(), [&](std::size_t i) {
        if (const auto* office = demodisc::climate::station(kAreas[i].office))
            deepest[i] = hc::deepest_day(*office);
    });
    int n = 0;
    for (int year = hc::kFirstYear, next = year; year <= hc::kLastYear; ++year) {
        const bool sampled = year == next;
        if (sampled)
            next += 1 + (year % 3 == 0), ++n; // so that the areas left out turn from year to year
        for (std::size_t i = 0; i < std::size(kAreas); ++i) {
            const Area& a = kAreas[i];
            const auto* office = demodisc::climate::station(a.office);
            const bool deepest_year = deepest[i].year == year;
            // Not every area every year, but always the year of its deepest storm.
            const bool skipped = !sampled || ++n % 3 == 0;
            if (!office || (skipped && !deepest_year))
                continue;
            int serial = 0;
            for (const hc::Event& ev : hc::extreme_events(*office, a.area, year, 1 + n % 3,
                                                          deepest_year ? deepest[i].md : 0, skipped)) {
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
