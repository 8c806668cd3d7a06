/*
 * Turns the year's code page 932 text into lines of 250 characters and picks out those that each
 * table needs. read_report gives the whole file as a ReportFile; each reader then scans it from
 * the top without changing it, so they can run in any order and repeatedly. Several of them stop
 * at the first key beyond their table, which relies on the ascending order of the keys. Stations
 * beyond kMaxBlocks are left out with a note, not treated as a failure.
 */
#include "apps/tablebook/further_tables/annual_report.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"

namespace tablebook::further {

namespace text = platform::text;

std::string report_path(std::string_view data_path, std::string_view year) {
    std::string p(data_path);
    // The empty() test guards back(), which must not be called on an empty string. Path "d:\data"
    // and year "1990" give "d:\data\syp\syp1990.txt".
    p += !p.empty() && p.back() == '\\' ? "syp\\syp" : "\\syp\\syp";
    return p + std::string(year) + ".txt";
}

Line blank_line() {
    return std::string(kLineLength, ' ');
}

std::string columns(const Line& l, int first, int last) {
    // Without this test a reversed range would turn into a huge unsigned length. Columns 33 to 34
    // become start 33, length 2.
    if (first < 1 || last < first)
        return {};
    return text::mid(l, static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
}

std::optional<int> key_of(const Line& l) {
    std::string k = text::trim(columns(l, 1, 5));
    if (k.empty())
        return std::nullopt;
    // Only digits count, so a sign or a blank inside the columns makes the line keyless. Five
    // digits at most reach stoi, which therefore cannot overflow.
    for (char c : k)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoi(k);
}

// val reads leniently where key_of is strict; readers that use the number as an index check its
// range first, so 0 is dropped there.
int line_number(const Line& l) {
    return static_cast<int>(text::val(columns(l, 33, 34)));
}

ReportFile parse_report(std::string_view cp932) {
    ReportFile f;
    text::for_each_line(cp932, [&f](std::string_view raw) {
        // Plain text needs no decoding, and its characters are its bytes.
        if (text::first_multibyte(raw) == raw.size()) {
            // For single-byte text, cutting and padding by bytes equals cutting by characters,
            // which saves the conversion. Lines with a multibyte character must be decoded first,
            // or the cut could fall inside a character and the columns would shift.
            std::string l(raw.substr(0, kLineLength));
            l.resize(kLineLength, ' ');
            f.lines.push_back(std::move(l));
        } else {
            f.lines.push_back(text::lset(text::cp932_to_utf8(raw), kLineLength));
        }
        return true;
    });
    return f;
}

ReportFile read_report(std::string_view data_path, std::string_view year) {
    std::string path = report_path(data_path, year);
    auto bytes = platform::files::read_file(path);
    // On failure the lines stay empty and only the message is set, so a caller must look at
    // failure before it takes an empty table for a real one.
    if (!bytes) {
        ReportFile f;
        f.failure = "年報の表のファイルを読み込めませんでした。\r\n" + shared::unreadable_file_line(path);
        return f;
    }
    return parse_report(*bytes);
}

std::string progress_text(int table) {
    switch (table) {
    case 11:
    case 12:
        return "月別値の読み込み中";
    case 20:
        return "半旬別値の読み込み中";
    case 30:
        return "時別月平均値の読み込み中";
    case 40:
        return "時別・月別雲量区分日数と\n\r降水日数を読み込み中";
    case 50:
        return "霜と雪の初日・終日・初終間\n\r日数の読み込み中";
    case 60:
        return "24時間降水量の月最大値を\n\r読み込み中";
    // Every table number without a case of its own gets this text, 71 and 72 among them.
    default:
        return "降水・無降水の最大継続期間\n\rの読み込み中";
    }
}

namespace {
// Either callback may be empty; begin and step test it so that the readers can call them freely.
void begin(const Progress& p, int table, int max) {
    if (p.begin)
        p.begin(progress_text(table), max);
}
void step(const Progress& p, int v) {
    if (p.step)
        p.step(v);
}
std::string limit_note(int table) {
    return "表" + std::to_string(table) + "の地点が" + std::to_string(kMaxBlocks) + "を超えています。\r\n" +
           std::to_string(kMaxBlocks + 1) + "地点目以降は表示しません。";
}
} // namespace

Blocks read_tbl11_blocks(const ReportFile& f, const Progress& p) {
    Blocks b;
    if (p.begin)
        p.begin(progress_text(11), 0);
    std::size_t i = 0;
    bool full11 = false, full12 = false;
    // An index loop, because one pass may use up 13 lines: the inner loop moves i itself, and the
    // passes that take no block must advance it or leave.
    while (i < f.lines.size()) {
        const Line& l = f.lines[i];
        std::string k = columns(l, 1, 5);
        if (k == "11999") {
            ++i;
            continue;
        }
        if (k == "12999")
            break;
        std::string t = k.substr(0, 2);
        if (t == "11" || t == "12") {
            auto& blocks = t == "11" ? b.tbl11_line : b.tbl12_line;
            bool& full = t == "11" ? full11 : full12;
            std::array<Line, 14> block;
            block.fill(blank_line());
            // The lines are taken as they come, without a look at their keys or numbers. Entry 0
            // stays blank, and so do the entries left when the file ends early.
            for (int n = 1; n <= 13 && i < f.lines.size(); ++n, ++i)
                block[static_cast<std::size_t>(n)] = f.lines[i];
            // A block over the limit has already been read past, so the scan stays in step with
            // the block starts. The flag keeps the note to one per table.
            if (blocks.size() < static_cast<std::size_t>(kMaxBlocks)) {
                blocks.push_back(block);
            } else if (!full) {
                full = true;
                b.notes.push_back(limit_note(t == "11" ? 11 : 12));
            }
            continue;
        }
        if (auto key = key_of(l); key && *key >= 20000)
            break;
        ++i; // a line of no table of these two: passed over
    }
    b.tbl11_count = static_cast<int>(b.tbl11_line.size());
    b.tbl12_count = static_cast<int>(b.tbl12_line.size());
    return b;
}

MonthLines read_tbl11_month(const ReportFile& f, int month, const Progress& p) {
    MonthLines m;
    begin(p, 11, 22000);
    int counter = 0;
    for (const Line& l : f.lines) {
        // The counter is capped at the maximum given to begin, so a longer file leaves the bar
        // full instead of overrunning it.
        step(p, std::min(++counter, 22000));
        auto key = key_of(l);
        if (!key)
            continue;
        if (*key > 12999)
            break;
        // Integer division drops the station: 11412 gives 11.
        int table = *key / 1000;
        if ((table == 11 || table == 12) && line_number(l) == month) {
            auto& v = table == 11 ? m.tbl11_line : m.tbl12_line;
            if (v.size() < static_cast<std::size_t>(kMaxBlocks))
                v.push_back(l);
            else if (v.size() == static_cast<std::size_t>(kMaxBlocks) && m.notes.size() < 2)
                m.notes.push_back(limit_note(table));
        }
    }
    return m;
}

std::array<Line, 74> read_tbl20(const ReportFile& f, int station, const Progress& p) {
    std::array<Line, 74> out;
    out.fill(blank_line());
    begin(p, 20, 22000);
    // Station 412 has key 20412. The scan ends at the first greater key, and if two lines carry
    // the same number the later one stays.
    const int target = 20000 + station;
    int counter = 0;
    for (const Line& l : f.lines) {
        step(p, std::min(++counter, 22000));
        auto key = key_of(l);
        if (!key)
            continue;
        if (*key > target)
            break;
        if (*key != target)
            continue;
        int n = line_number(l);
        if (n >= 1 && n <= 73)
            out[static_cast<std::size_t>(n)] = l;
    }
    return out;
}

StationLines read_station_table(const ReportFile& f, int table, const std::array<int, 7>& sel_no,
                                const Progress& p) {
    StationLines out;
    for (auto& s : out)
        s.fill(blank_line());
    begin(p, table, 22000);
    int counter = 0;
    for (const Line& l : f.lines) {
        auto key = key_of(l);
        ++counter;
        if (!key)
            continue;
        // All six positions are compared without stopping at a match, so a station chosen twice
        // fills both. With table 40, station 412 matches key 40412.
        for (int k = 1; k <= 6; ++k) {
            int no = sel_no[static_cast<std::size_t>(k)];
            if (no != 0 && *key == table * 1000 + no) {
                int m = line_number(l);
                if (m >= 1 && m <= 13)
                    out[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)] = l;
            }
        }
        if (*key > table * 1000 + 999)
            break;
        step(p, std::min(counter, 22000));
    }
    return out;
}

TableLines read_table_lines(const ReportFile& f, int table, const Progress& p) {
    TableLines t;
    begin(p, table, 22000);
    const std::string prefix = std::to_string(table);
    const std::string end = prefix + "999";
    int counter = 0;
    for (const Line& l : f.lines) {
        step(p, std::min(++counter, 22000));
        // Compared as text, not through key_of, so a line of this table counts even if its station
        // columns are not all digits.
        std::string k = columns(l, 1, 5);
        if (k == end)
            break;
        if (k.substr(0, 2) != prefix)
            continue;
        // Tested only once a further line of the table has turned up: exactly 160 lines followed
        // by the end line give no note, the 161st gives one and ends the read.
        if (t.lines.size() == static_cast<std::size_t>(kMaxBlocks)) {
            t.notes.push_back(limit_note(table));
            break;
        }
        t.lines.push_back(l);
    }
    return t;
}

} // namespace tablebook::further
