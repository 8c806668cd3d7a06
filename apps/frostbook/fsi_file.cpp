/*
 * Turns the CP932 bytes of fsi.txt into lines, decodes fields at fixed character columns and
 * stores them in FsiArrays for the table windows. Each reader has a path overload that loads the
 * file and a text overload that does the work on lines already in memory. A reader writes its
 * defaults before it tests whether there is any text, then walks the lines once and reports
 * through ReadResult. The probe takes its verdict and largest year from the head of the file and
 * touches no arrays.
 */
#include "apps/frostbook/fsi_file.h"

#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frostbook {

namespace text = platform::text;
namespace files = platform::files;

namespace {
// The largest fsi.txt the tables can hold is about 1.4 MB (160 stations, 60 years, 145 characters and a
// CR LF); the bound is 16 times that, so that only a runaway file is refused.
constexpr std::uint64_t kReadBound = 16ull * 160 * 60 * 147;

// Columns count from 1. A number that is not finite or beyond 1e9 in size becomes the largest
// long, since casting a double outside the range of long is undefined. Callers clamp that value or
// reject it with fits_short, so it reaches no cell.
long field(std::string_view line, std::size_t col, std::size_t width) {
    double v = text::val(text::mid_view(line, col, width));
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return std::numeric_limits<long>::max();
    return static_cast<long>(v);
}

bool fits_short(long v) {
    return v >= std::numeric_limits<short>::min() && v <= std::numeric_limits<short>::max();
}
} // namespace

// A last line without a line break is kept, a break at the very end adds no empty line, and a
// blank line in between stays as an empty string.
std::vector<std::string> split_lines(std::string_view t) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < t.size()) {
        std::size_t nl = t.find('\n', pos);
        std::size_t end = nl == std::string_view::npos ? t.size() : nl;
        std::string_view l = t.substr(pos, end - pos);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        out.emplace_back(l);
        if (nl == std::string_view::npos)
            break;
        pos = nl + 1;
    }
    return out;
}

// Decoding comes before splitting because the field columns count characters, not CP932 bytes.
FsiText fsi_text(std::string_view cp932_bytes) {
    return split_lines(text::cp932_to_utf8(cp932_bytes));
}

FsiText read_fsi_text(const std::string& data_file) {
    auto bytes = files::read_file(data_file, kReadBound);
    if (!bytes)
        return std::nullopt;
    return fsi_text(*bytes);
}

FsiLine decode_fsi_line(std::string_view l) {
    FsiLine f;
    // Clamped while still a long, before the narrowing to int; 99999 lies beyond any three-digit
    // station code and any season the arrays hold.
    f.station = static_cast<int>(std::min<long>(field(l, 1, 3), 99999));
    f.season_year = static_cast<int>(std::min<long>(field(l, 4, 4), 99999));
    // First, flag, last, flag, days for each of frost, snow and ice, 18 columns apart.
    for (int e = 0; e < 3; ++e) {
        std::size_t c = 8 + static_cast<std::size_t>(e) * 18;
        // For snow, e = 1 gives c = 26 and s = 4: first day in columns 26 to 30, flag 31 to 32,
        // last day 33 to 37, flag 38 to 39, days 40 to 43. The flags of 3, 6 and 9 stay 0.
        std::size_t s = static_cast<std::size_t>(e) * 3 + 1;
        f.value[s] = field(l, c, 5);
        f.flag[s] = field(l, c + 5, 2);
        f.value[s + 1] = field(l, c + 7, 5);
        f.flag[s + 1] = field(l, c + 12, 2);
        f.value[s + 2] = field(l, c + 14, 4);
    }
    // Earliest (9), its start (4), latest (9), its start (4) for each, 28 columns apart from 64.
    for (int e = 0; e < 3; ++e) {
        // For ice, e = 2 gives c = 120, and the last start year takes columns 142 to 145, the end
        // of the line.
        std::size_t c = 64 + static_cast<std::size_t>(e) * 28;
        std::size_t k = static_cast<std::size_t>(e) + 1;
        std::size_t s = static_cast<std::size_t>(e) * 3 + 1;
        f.earliest[k] = text::mid(l, c, 9);
        f.start[s] = text::mid(l, c + 9, 4);
        f.latest[k] = text::mid(l, c + 13, 9);
        f.start[s + 1] = text::mid(l, c + 22, 4);
    }
    return f;
}

ReadResult fsi_chiten_read(FsiArrays& a, const std::string& data_file, int code) {
    return fsi_chiten_read(a, read_fsi_text(data_file), code);
}

ReadResult fsi_chiten_read(FsiArrays& a, const FsiText& text, int code) {
    // The arrays outlive a read, so they are reset before the text is tested; otherwise a failed
    // read or a year without a line would keep the cells of the station read before.
    for (int s = 1; s <= 9; ++s)
        for (int y = kFirstSeason; y <= kLastSeason; ++y) {
            a.value(1, s, y) = 2;
            a.flag(1, s, y) = 0;
        }
    for (int k = 1; k <= 3; ++k)
        a.earliest(k, 1).clear(), a.latest(k, 1).clear();
    for (int k : {1, 2, 4, 5, 7, 8})
        a.start(k, 1).clear();
    ReadResult r;
    if (!text) {
        r.error = "file";
        return r;
    }
    const std::vector<std::string>& lines = *text;
    for (const std::string& line : lines) {
        FsiLine f = decode_fsi_line(line);
        if (f.station == code) {
            bool fits = f.season_year >= kFirstSeason && f.season_year <= kLastSeason;
            // All nine columns are checked before anything is stored, so a line is taken whole or
            // counted as skipped.
            for (int s = 1; s <= 9 && fits; ++s)
                fits = fits_short(f.value[static_cast<std::size_t>(s)]) &&
                       fits_short(f.flag[static_cast<std::size_t>(s)]);
            if (!fits) {
                ++r.skipped;
                continue;
            }
            for (int s = 1; s <= 9; ++s) {
                a.value(1, s, f.season_year) = static_cast<short>(f.value[static_cast<std::size_t>(s)]);
                if (s % 3 != 0)
                    a.flag(1, s, f.season_year) = static_cast<short>(f.flag[static_cast<std::size_t>(s)]);
            }
            for (int k = 1; k <= 3; ++k) {
                // Each accepted line overwrites these texts, so the station's last accepted line
                // decides them.
                a.earliest(k, 1) = f.earliest[static_cast<std::size_t>(k)];
                a.latest(k, 1) = f.latest[static_cast<std::size_t>(k)];
            }
            for (int k : {1, 2, 4, 5, 7, 8})
                a.start(k, 1) = f.start[static_cast<std::size_t>(k)];
        } else if (code < f.station) {
            // Relies on ascending station codes: the first greater code ends the search, and lines
            // of the wanted station after it would not be seen.
            break;
        }
    }
    // A break flagged in cold-season year 1990 marks every earlier year of its column.
    for (int s = 1; s <= 9; ++s) {
        short b = a.flag(1, s, 1990);
        if (b != 0)
            for (int y = kFirstSeason; y <= 1989; ++y)
                a.flag(1, s, y) = b;
    }
    return r;
}

ReadResult fsi_kyoku_read(FsiArrays& a, const std::string& data_file, std::vector<int>& codes) {
    return fsi_kyoku_read(a, read_fsi_text(data_file), codes);
}

ReadResult fsi_kyoku_read(FsiArrays& a, const FsiText& text, std::vector<int>& codes) {
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= kMaxColumns; ++j)
            a.earliest(k, j) = "2", a.latest(k, j) = "2";
    codes.clear();
    ReadResult r;
    if (!text) {
        r.error = "file";
        return r;
    }
    const std::vector<std::string>& lines = *text;
    int previous = 0;
    bool beyond = false;
    for (const std::string& l : lines) {
        int n = static_cast<int>(std::min<long>(field(l, 1, 3), 99999));
        if (n != previous) {
            previous = n;
            // Stays true until the code changes again, so skipped grows once per run of a
            // station's lines here, while fsi_all_read counts each line.
            beyond = codes.size() >= static_cast<std::size_t>(kMaxColumns);
            if (beyond)
                ++r.skipped;
            else
                codes.push_back(n);
        }
        if (beyond)
            continue;
        // The size after any push is the 1-based slot of the current line, so codes[j - 1] is the
        // station of slot j.
        int j = static_cast<int>(codes.size());
        for (int k = 1; k <= 3; ++k) {
            std::size_t c = 64 + static_cast<std::size_t>(k - 1) * 28;
            a.earliest(k, j) = text::mid(l, c, 13);
            a.latest(k, j) = text::mid(l, c + 13, 13);
        }
    }
    return r;
}

ReadResult fsi_all_read(FsiArrays& a, const std::string& data_file, const std::vector<ReadItem>& items,
                        int record_item, std::vector<int>& codes) {
    return fsi_all_read(a, read_fsi_text(data_file), items, record_item, codes);
}

ReadResult fsi_all_read(FsiArrays& a, const FsiText& text, const std::vector<ReadItem>& items,
                        int record_item, std::vector<int>& codes) {
    for (const ReadItem& it : items)
        for (int j = 1; j <= kMaxColumns; ++j)
            for (int y = kFirstSeason; y <= kLastSeason; ++y)
                a.value(it.k, j, y) = 2, a.flag(it.k, j, y) = 0;
    codes.clear();
    ReadResult r;
    if (!text) {
        r.error = "file";
        return r;
    }
    const std::vector<std::string>& lines = *text;
    // The RecordDate of items 1 to 6: first days the earliest, last days the latest, m by the phenomenon.
    const int m = (record_item + 1) / 2;
    // Item 4, the last day of snow, gives m = 5 / 2 = 2 and record_s = 3 + 2 = 5. With record_item
    // 0 the result is no usable index, so it is read only inside the test for 1 to 6.
    const std::size_t record_s = static_cast<std::size_t>((m - 1) * 3 + (record_item % 2 == 1 ? 1 : 2));
    int previous = 0;
    bool beyond = false;
    for (const std::string& l : lines) {
        FsiLine f = decode_fsi_line(l);
        if (f.station != previous) {
            previous = f.station;
            beyond = codes.size() >= static_cast<std::size_t>(kMaxColumns);
            if (!beyond)
                codes.push_back(f.station);
        }
        if (beyond) {
            ++r.skipped;
            continue;
        }
        const int j = static_cast<int>(codes.size());
        // Stored ahead of the year check, so even a line skipped for its year or codes sets these
        // texts.
        if (record_item >= 1 && record_item <= 6) {
            std::size_t mi = static_cast<std::size_t>(m);
            a.earliest(m, j) = record_item % 2 == 1 ? f.earliest[mi] : a.earliest(m, j);
            a.latest(m, j) = record_item % 2 == 0 ? f.latest[mi] : a.latest(m, j);
            a.start(1, j) = f.start[record_s];
        }
        // Only the columns named in items are checked; an oversized code elsewhere does not drop
        // the line, unlike in fsi_chiten_read.
        bool fits = f.season_year >= kFirstSeason && f.season_year <= kLastSeason;
        for (const ReadItem& it : items)
            fits = fits && fits_short(f.value[static_cast<std::size_t>(it.s)]) &&
                   fits_short(f.flag[static_cast<std::size_t>(it.s)]);
        if (!fits) {
            ++r.skipped;
            continue;
        }
        for (const ReadItem& it : items) {
            a.value(it.k, j, f.season_year) = static_cast<short>(f.value[static_cast<std::size_t>(it.s)]);
            if (it.s % 3 != 0)
                a.flag(it.k, j, f.season_year) = static_cast<short>(f.flag[static_cast<std::size_t>(it.s)]);
        }
    }
    // Waits until all lines are in, so the order of years within a station does not matter, and
    // visits only slots that got a station.
    for (const ReadItem& it : items)
        for (int j = 1; j <= static_cast<int>(codes.size()); ++j)
            if (short b = a.flag(it.k, j, 1990); b != 0)
                for (int y = kFirstSeason; y <= 1989; ++y)
                    a.flag(it.k, j, y) = b;
    return r;
}

FsiProbe probe_fsi(const std::string& path) {
    // 301 lines of 145 characters at most, two bytes a character, are what the probe asks of the file.
    constexpr std::size_t kHead = 301 * 400;
    auto bytes = files::read_file(path, kReadBound);
    if (!bytes)
        return {};
    // A file read line by line to its end is whole however it ends and however far its last station's
    // lines reach. A stray byte of no text spoils its own line at most: the file is read, and named.
    std::string damage = shared::text_damage(*bytes);
    // The cut follows the damage check, which needs the whole file. The min keeps resize from
    // padding a short file with zero bytes.
    bytes->resize(std::min(bytes->size(), kHead));
    FsiProbe p = probe_fsi_head(*bytes);
    p.damage = std::move(damage);
    return p;
}

FsiProbe probe_fsi_head(const std::optional<std::string>& head) {
    FsiProbe p;
    if (!head)
        return p;
    p.found = true;
    auto lines = split_lines(text::cp932_to_utf8(*head));
    int n = 0;
    int largest = 0;
    for (const std::string& l : lines) {
        if (++n > 301)
            break;
        largest = std::max(largest, static_cast<int>(std::min<long>(field(l, 4, 4), 9999)));
    }
    p.max_year = largest;
    // A longer file leaves the loop with n at 302. Without a year of 1000 or more it counts as not
    // found, though max_year stays set; an empty file is found with max_year 0.
    if (n > 300 && largest < 1000)
        p.found = false;
    return p;
}

} // namespace frostbook
