// The wind profilers' day files read word by word, as profilograph walks them: each of the three files of a
// station's day announcing the same levels as the measured file and holding as many records as it announces;
// each gate's wind, vertical speed and signal within the atmosphere's bounds and no spike against the gates
// above and below it and the same gate ten minutes before and after (the air a profiler sees changes over
// hundreds of metres and tens of minutes, not from one gate to the next); each QC word within its code table
// and carrying the measured file's verdict on the gate; each gate's beams seeing one spectral width.
#include "apps/profilograph/day_files.h"
#include "tools/demodisc/check/report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace pg = profilograph;

constexpr int kSteps = pg::kSlotCount * pg::kStepCount; // the ten-minute steps of a day, 00:10 to 24:00

// One day file as its reader walks it: the count table and, for each step, its levels' words.
struct DayWords {
    std::array<int, kSteps> count{};
    std::vector<std::vector<std::vector<std::int16_t>>> levels; // step, level, word
    std::string fault; // why the file cannot be walked, or empty
};

std::int16_t word_at(const std::string& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

DayWords walk(const fs::path& path, std::size_t record_size) {
    DayWords d;
    const std::string b = read_bytes(path);
    if (b.size() < pg::kRecordsOffset) {
        d.fault = "shorter (" + std::to_string(b.size()) + " bytes) than its count table";
        return d;
    }
    std::size_t at = pg::kRecordsOffset, announced = 0;
    d.levels.resize(kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const int c = word_at(b, 16 + 2 * static_cast<std::size_t>(i));
        d.count[static_cast<std::size_t>(i)] = c;
        if (c < 0 || c > pg::kLevelMax) {
            d.fault = "step " + std::to_string(i / 6) + "h" + std::to_string(i % 6 * 10 + 10) + " announces " +
                      std::to_string(c) + " levels";
            return d;
        }
        announced += static_cast<std::size_t>(c);
    }
    if (b.size() != pg::kRecordsOffset + announced * record_size) {
        d.fault = "announces " + std::to_string(announced) + " levels of " + std::to_string(record_size) +
                  " bytes and holds " + std::to_string(b.size()) + " bytes";
        return d;
    }
    for (int i = 0; i < kSteps; ++i)
        for (int n = 0; n < d.count[static_cast<std::size_t>(i)]; ++n) {
            std::vector<std::int16_t> w(record_size / 2);
            for (std::size_t k = 0; k < w.size(); ++k, at += 2)
                w[k] = word_at(b, at);
            d.levels[static_cast<std::size_t>(i)].push_back(std::move(w));
        }
    return d;
}

// The measured file's words of a gate.
enum Field { height = 0, flag = 1, direction = 2, speed = 3, vertical = 4, signal = 5 };

struct Bound {
    Field field;
    const char* what;
    int low, high; // the atmosphere's and the instrument's bounds
    int spike;     // how far from every neighbour a gate may not stand
    bool circular;
};
// Winds below 10 km stay under 100 m/s even in the winter jet; the air's vertical speed (0.1 m/s) stays within
// 10 m/s, a raindrop's fall included; a profiler's signal to noise within -40 and 60 dB.
constexpr Bound kBounds[] = {
    {direction, "a wind direction of", 0, 360, 30, true},
    {speed, "a wind speed (m/s) of", 0, 100, 15, false},
    {vertical, "a vertical speed (0.1 m/s) of", -100, 100, 25, false},
    {signal, "a signal to noise ratio (dB) of", -40, 60, 20, false},
};

int apart(int a, int b, bool circular) {
    const int d = std::abs(a - b);
    return circular ? std::min(d, 360 - d) : d;
}

std::string at_step(int i, int level) {
    const int minutes = (i + 1) * 10;
    char b[48];
    std::snprintf(b, sizeof b, "%02d:%02d gate %d: ", minutes / 60, minutes % 60, level + 1);
    return b;
}

// The first few faults of a file told, each naming it.
struct Teller {
    CheckReport& r;
    fs::path path;
    int told = 0;
    void operator()(const std::string& what) {
        if (++told <= 3)
            r.breach(path, what);
    }
};

void measured_file(CheckReport& r, const fs::path& path, const DayWords& d) {
    Teller tell{r, path};
    for (int i = 0; i < kSteps; ++i) {
        const auto& step = d.levels[static_cast<std::size_t>(i)];
        for (std::size_t n = 0; n < step.size(); ++n) {
            const auto& g = step[n];
            const std::string at = at_step(i, static_cast<int>(n));
            if (g[flag] < 0 || g[flag] > 2)
                tell(at + "a gate flag " + std::to_string(g[flag]) + ", not 0 (valid), 1 (doubtful) or 2 (bad)");
            if (n > 0 && g[height] <= step[n - 1][height])
                tell(at + "at " + std::to_string(g[height]) + " m, not above the gate below at " +
                     std::to_string(step[n - 1][height]) + " m");
            for (const Bound& b : kBounds) {
                const int v = g[b.field];
                if (v == pg::kMissing)
                    continue;
                if (v < b.low || v > b.high) {
                    tell(at + b.what + " " + std::to_string(v) + ", not between " + std::to_string(b.low) + " and " +
                         std::to_string(b.high));
                    continue;
                }
                // The gate's neighbours: the gates above and below, the same gate ten minutes before and after.
                int nearest = -1;
                auto near = [&](const std::vector<std::int16_t>& o) {
                    if (o[b.field] == pg::kMissing)
                        return;
                    const int d2 = apart(v, o[b.field], b.circular);
                    nearest = nearest < 0 ? d2 : std::min(nearest, d2);
                };
                if (n > 0)
                    near(step[n - 1]);
                if (n + 1 < step.size())
                    near(step[n + 1]);
                for (int j : {i - 1, i + 1})
                    if (j >= 0 && j < kSteps && n < d.levels[static_cast<std::size_t>(j)].size())
                        near(d.levels[static_cast<std::size_t>(j)][n]);
                if (nearest > b.spike)
                    tell(at + b.what + " " + std::to_string(v) + ", " + std::to_string(nearest) +
                         " or more from the gates above and below it and ten minutes before and after");
            }
        }
    }
}

// A QC word's categories, as profilograph's table gives them: bits 0 to 10 the seven tests, bits 11 and 12
// the verdict on the gate (11 doubtful, 12 bad); bits 13 to 15 are not used.
int test_category(int bit) {
    static constexpr int kCategory[] = {8, 7, 6, 5, 5, 4, 4, 3, 3, 2, 2};
    return kCategory[bit];
}

void quality_file(CheckReport& r, const fs::path& path, const fs::path& measured, const DayWords& q,
                  const DayWords& w) {
    Teller tell{r, path};
    const std::string other = measured.filename().string();
    for (int i = 0; i < kSteps; ++i) {
        const auto& step = q.levels[static_cast<std::size_t>(i)];
        for (std::size_t n = 0; n < step.size(); ++n) {
            const int word = step[n][1];
            const std::string at = at_step(i, static_cast<int>(n)) + "QC word " + std::to_string(word);
            if (word < 0 || word >= 1 << 13) {
                tell(at + ", outside the code table (bits 0 to 12)");
                continue;
            }
            // The quality control stops at a gate's first failed test: one test's category at most.
            int category = 0;
            bool more = false;
            for (int bit = 0; bit <= 10; ++bit)
                if (word >> bit & 1) {
                    more = more || (category != 0 && category != test_category(bit));
                    category = test_category(bit);
                }
            if (more)
                tell(at + " marks more than one test's category");
            // The measured file's doubtful (1) and bad (2) gates carry that verdict.
            if (n < w.levels[static_cast<std::size_t>(i)].size()) {
                const int f = w.levels[static_cast<std::size_t>(i)][n][flag];
                if ((f == 1 && !(word >> 11 & 1)) || (f == 2 && !(word >> 12 & 1)))
                    tell(at + " without the verdict of " + other + "'s flag " + std::to_string(f));
            }
        }
    }
}

// The beams of one gate look at nearly the same air: their spectral widths (0.1 m/s) within 0.8 m/s of another.
constexpr int kBeamSpread = 8;

void beam_file(CheckReport& r, const fs::path& path, const DayWords& b) {
    Teller tell{r, path};
    for (int i = 0; i < kSteps; ++i) {
        const auto& step = b.levels[static_cast<std::size_t>(i)];
        for (std::size_t n = 0; n < step.size(); ++n) {
            std::array<int, 5> width{};
            for (std::size_t g = 0; g < 5; ++g)
                width[g] = static_cast<std::uint16_t>(step[n][2 + 3 * g]) >> 8; // the group's fourth byte
            for (std::size_t g = 0; g < 5; ++g) {
                if (width[g] == 255)
                    continue;
                int nearest = -1;
                for (std::size_t o = 0; o < 5; ++o)
                    if (o != g && width[o] != 255)
                        nearest = nearest < 0 ? std::abs(width[g] - width[o]) : std::min(nearest, std::abs(width[g] - width[o]));
                if (nearest > kBeamSpread) {
                    tell(at_step(i, static_cast<int>(n)) + "beam " + std::to_string(g + 1) + "'s spectral width " +
                         std::to_string(width[g]) + ", " + std::to_string(nearest) + " or more from every other beam's");
                    break;
                }
            }
        }
    }
}

void profiler_files(CheckReport& r) {
    r.each_file("wpr", "wpr(\\d{8})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const DayWords w = walk(path, pg::kWprRecordSize);
        if (!w.fault.empty()) {
            r.breach(path, w.fault);
            return;
        }
        measured_file(r, path, w);
        const std::string stem = m[1].str() + "." + m[2].str();
        for (const auto& [prefix, size] : {std::pair{"qc", pg::kQcRecordSize}, std::pair{"bm", pg::kBmRecordSize}}) {
            const fs::path companion = path.parent_path() / (prefix + stem);
            if (!fs::exists(companion))
                continue;
            ++r.files;
            const DayWords c = walk(companion, size);
            if (!c.fault.empty()) {
                r.breach(companion, c.fault);
                continue;
            }
            for (int i = 0; i < kSteps; ++i)
                if (c.count[static_cast<std::size_t>(i)] != w.count[static_cast<std::size_t>(i)]) {
                    r.breach(companion, at_step(i, 0).substr(0, 6) + std::to_string(c.count[static_cast<std::size_t>(i)]) +
                                            " levels, where " + path.filename().string() + " has " +
                                            std::to_string(w.count[static_cast<std::size_t>(i)]));
                    break;
                }
            if (size == pg::kQcRecordSize)
                quality_file(r, companion, path, c, w);
            else
                beam_file(r, companion, c);
        }
    });
}

} // namespace

CHECK_RULE("profilers: the day files' gates within their bounds, their neighbours, code table and beams", profiler_files);

} // namespace demodisc
