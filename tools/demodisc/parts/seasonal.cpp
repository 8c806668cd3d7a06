// The seasonal-phenomena normals: the rainy-season file (normal_baiu\nml_baiu_period.csv) with the onset and
// end normals of the twelve regions and their class boundaries, near the published normals.
#include "apps/baiu/fixtures/baiu_writer.h"
#include "tools/demodisc/demodisc.h"

namespace {

using baiu::fixtures::BaiuRecordSpec;

struct Season {
    int region;
    int onset, end; // month x 100 + day
};
// Onset and end of the rainy season, near the normals of 1971-2000.
constexpr Season kSeasons[] = {{18, 612, 727}, {19, 610, 725}, {20, 608, 720}, {21, 610, 723},
                               {22, 608, 720}, {23, 607, 719}, {24, 607, 719}, {26, 607, 720},
                               {27, 607, 720}, {29, 605, 718}, {30, 605, 719}, {32, 531, 713},
                               {33, 511, 628}, {34, 508, 623}};

int shift(int mmdd, int days) {
    static constexpr int kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = mmdd / 100, d = mmdd % 100 + days;
    while (d > kDays[m]) {
        d -= kDays[m];
        ++m;
    }
    while (d < 1) {
        --m;
        d += kDays[m];
    }
    return m * 100 + d;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<BaiuRecordSpec> recs;
    for (const auto& s : kSeasons) {
        for (int block = 0; block < 2; ++block) {
            int normal = block == 0 ? s.onset : s.end;
            int base = block == 0 ? 9300 : 9400;
            BaiuRecordSpec n{.region = s.region, .element = base, .years = 29, .month = normal / 100,
                             .day = normal % 100};
            // Tohoku north has years in which the end could not be told: the normal is marked.
            if (s.region == 18 && block == 1)
                n.month = n.day = 88;
            recs.push_back(n);
            const int offsets[] = {-9, -4, 3, 8};
            for (int k = 0; k < 4; ++k) {
                int b = shift(normal, offsets[k]);
                BaiuRecordSpec r{.region = s.region, .element = base + 22 + k, .years = 30, .first = 1961,
                                 .month = b / 100, .day = b % 100};
                // One boundary of Shikoku could not be set.
                if (s.region == 29 && block == 0 && k == 3)
                    r.flag = '0';
                recs.push_back(r);
            }
        }
    }
    disc.write("normal_baiu/nml_baiu_period.csv", baiu::fixtures::baiu_file(recs));
}

const demodisc::Register reg{{"seasonal", write_disc, {}}};

} // namespace
