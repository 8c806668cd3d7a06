#include "apps/zaviderezu/rank_file.h"

#include "platform/files/io.h"
#include "platform/files/separators.h"
#include "platform/text/fields.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zaviderezu {

namespace text = platform::text;

int level_index(int hpa) {
    for (int i = 1; i <= kLevels; ++i)
        if (kLevelTable[static_cast<std::size_t>(i)] == hpa)
            return i;
    return 0;
}

namespace {
int small_field(std::string_view line, std::size_t start, std::size_t len) {
    long v = text::field_int(line, start, len);
    return static_cast<int>(std::clamp(v, -99999L, 99999L));
}
} // namespace

SondeRankKey decode_rank_key(std::string_view line) {
    SondeRankKey k;
    k.item = small_field(line, 2, 2);
    k.hpa = small_field(line, 4, 4);
    k.station = text::field_int(line, 8, 5);
    k.month = small_field(line, 13, 2);
    k.hour = small_field(line, 15, 2);
    return k;
}

SondeRankLine decode_rank_line(std::string_view line) {
    SondeRankKey k = decode_rank_key(line);
    SondeRankLine r;
    r.item = k.item, r.hpa = k.hpa, r.station = k.station, r.month = k.month, r.hour = k.hour;
    r.period = text::field_text(line, 36, 4) + "年" + text::field_text(line, 40, 2) + "月～" +
               text::field_text(line, 42, 4) + "年" + text::field_text(line, 46, 2) + "月";
    for (int k2 = 1; k2 <= kRanks; ++k2) {
        std::size_t at = static_cast<std::size_t>(16 * k2 + 32);
        SondeRankField& f = r.ranks[static_cast<std::size_t>(k2)];
        f.value = text::field_int(line, at, 7);
        f.remark = small_field(line, at + 7, 1);
        f.date = text::field_int(line, at + 8, 8);
    }
    return r;
}

RankTable::RankTable() {
    clear();
}

void RankTable::clear() {
    for (auto& m : rank_value)
        for (auto& l : m)
            l.fill(0);
    for (auto& m : rank_remark)
        for (auto& l : m)
            l.fill(0);
    for (auto& m : rank_date)
        for (auto& l : m)
            l.fill(0);
    for (auto& m : rank_period)
        for (auto& l : m)
            l.clear();
    rank_found = 0;
}

namespace {
// Calls `line` for every line of the file, without its line end, until it returns false. The file is read a
// block at a time into one buffer, so that a large file is never held whole, and each block is looked at once
// for its line ends and for bytes no text holds; a line within a block is passed where it lies, and only one
// that a block's end cuts is gathered, its first kKeep bytes (more than a rank line has columns). A block
// that holds bytes no text holds sets no_text; its lines are passed all the same, since a stray byte spoils
// its own line at most. A file that grows beyond `bound` while it is read is refused (too_large set).
template <class Line>
bool each_line(const platform::files::InputFile& f, std::uint64_t bound, bool& too_large, bool& no_text,
               Line&& line) {
    constexpr std::size_t kBlock = 1 << 20, kKeep = 4096;
    const std::unique_ptr<char[]> block(new char[kBlock]);
    std::vector<std::uint32_t> ends;
    ends.reserve(kBlock / 128);
    std::string carry;
    bool carrying = false;
    std::uint64_t offset = 0;
    auto pass = [&](std::string_view l) {
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        return line(l);
    };
    for (;;) {
        auto n = f.read_at(offset, block.get(), kBlock);
        if (!n)
            return false;
        if (*n == 0)
            break;
        offset += *n;
        if (offset > bound) {
            too_large = true;
            return false;
        }
        const std::string_view data(block.get(), *n);
        ends.clear();
        if (shared::line_feeds(data, ends).no_text)
            no_text = true;
        std::size_t at = 0, next = 0;
        if (carrying) {
            const std::size_t nl = ends.empty() ? data.size() : ends[0];
            carry.append(data.substr(0, nl).substr(0, kKeep - std::min(kKeep, carry.size())));
            if (ends.empty())
                continue;
            at = nl + 1;
            next = 1;
            carrying = false;
            if (!pass(carry))
                return true;
            carry.clear();
        }
        for (; next < ends.size(); ++next) {
            const std::size_t nl = ends[next];
            const std::string_view l = data.substr(at, std::min(nl - at, kKeep));
            at = nl + 1;
            if (!pass(l))
                return true;
        }
        if (at < data.size()) {
            carry.assign(data.substr(at, kKeep));
            carrying = true;
        }
    }
    if (carrying && !carry.empty())
        pass(carry);
    return true;
}
} // namespace

namespace {
// The station of a line, the last three digits of columns 8-12. Every line is asked, and a field of five digits
// (every line of a real file) is read from its last three bytes; any other goes through the tolerant reading.
long line_station(std::string_view line) {
    if (line.size() >= 12) {
        auto digit = [&](std::size_t i) { return static_cast<unsigned>(line[i] - '0'); };
        const unsigned a = digit(7), b = digit(8), c = digit(9), d = digit(10), e = digit(11);
        if ((a <= 9) & (b <= 9) & (c <= 9) & (d <= 9) & (e <= 9))
            return c * 100L + d * 10L + e;
    }
    return text::field_int(line, 8, 5) % 1000;
}

// Two columns from `i` that are two digits or a blank and a digit, as every real file writes its item and
// hour, read as the tolerant reading reads them; -1 for any others, left to it.
int two_columns(std::string_view line, std::size_t i) {
    if (line.size() < i + 2)
        return -1;
    const auto a = static_cast<unsigned>(line[i] - '0'), b = static_cast<unsigned>(line[i + 1] - '0');
    if (b > 9)
        return -1;
    if (a <= 9)
        return static_cast<int>(a * 10 + b);
    return line[i] == ' ' ? static_cast<int>(b) : -1;
}
} // namespace

RankReadResult read_rank_file(const std::string& path, const RankSelection& sel, RankTable& table,
                              const std::function<void(int)>& progress, std::uint64_t* length) {
    table.clear();
    auto bar = [&](long v) {
        if (progress)
            progress(static_cast<int>(std::clamp(v, 0L, 991L)));
    };
    auto f = platform::files::open_read(path);
    if (!f)
        return RankReadResult::cannot_open;
    if (length)
        *length = f->length();
    if (f->length() > kMaxRankFileBytes)
        return RankReadResult::too_large;
    bool too_large = false, no_text = false;
    long last_bar = -1;
    bool read = each_line(*f, kMaxRankFileBytes, too_large, no_text, [&](std::string_view line) {
        const long s = line_station(line);
        // The bar moves with each station, not each of its thousands of lines.
        if (s != last_bar) {
            bar(s - 400);
            last_bar = s;
        }
        if (s != sel.station) {
            if (s > sel.station) {
                bar(991);
                return false; // the chosen station's block is over
            }
            return true;
        }
        // The chosen station's lines of other items and hours are passed over by those columns alone.
        if (const int item = two_columns(line, 1); item >= 0 && item != sel.item)
            return true;
        if (const int hour = two_columns(line, 14); hour >= 0 && hour != sel.hour)
            return true;
        const SondeRankKey k = decode_rank_key(line);
        if (k.item != sel.item || k.hour != sel.hour)
            return true;
        table.rank_found = 1;
        int level = level_index(k.hpa);
        // The table has no entry for a month outside 1-13 or a pressure that is no standard level.
        if (level == 0 || k.month < 1 || k.month > kMonths)
            return true;
        SondeRankLine r = decode_rank_line(line);
        auto m = static_cast<std::size_t>(k.month);
        auto v = static_cast<std::size_t>(level);
        for (std::size_t rank = 1; rank <= kRanks; ++rank) {
            table.rank_value[m][v][rank] = r.ranks[rank].value;
            table.rank_remark[m][v][rank] = r.ranks[rank].remark;
            table.rank_date[m][v][rank] = r.ranks[rank].date;
        }
        table.rank_period[m][v] = std::move(r.period);
        return true;
    });
    if (too_large) {
        table.clear();
        if (length)
            *length = std::max(*length, kMaxRankFileBytes + 1);
        return RankReadResult::too_large;
    }
    if (!read)
        return RankReadResult::cannot_read;
    return no_text ? RankReadResult::no_text : RankReadResult::ok;
}

std::string rank_read_message(RankReadResult r, const std::string& file, std::uint64_t length) {
    const std::string path = platform::files::native_separators(file);
    if (r == RankReadResult::too_large)
        return "ランクファイルが大きすぎるため読み込めませんでした。\r\n" + path + "\r\n大きさ " +
               std::to_string(length) + " バイト（読み込めるのは " + std::to_string(kMaxRankFileBytes) +
               " バイトまで）";
    if (r == RankReadResult::no_text)
        return shared::damaged_file_text(file, shared::kNoTextBytes);
    return "ランクファイルを読み込めませんでした。\r\n" + shared::bad_file_line(file);
}

namespace {
std::string one_decimal(long tenths) {
    return text::format_number(static_cast<double>(tenths) / 10.0, "#0.0");
}

std::string direction_text(long d) {
    if (d >= 0 && d <= 9)
        return "  " + std::to_string(d);
    if (d >= 10 && d <= 99)
        return " " + std::to_string(d);
    if (d >= 100 && d <= 360)
        return std::to_string(d);
    if (d == 999)
        return " ×";
    return {};
}
} // namespace

std::string rank_cell_text(const RankTable& t, int item, int month, int level, int rank) {
    if (month < 1 || month > kMonths || level < 1 || level > kLevels || rank < 1 || rank > kRanks)
        return {};
    auto m = static_cast<std::size_t>(month), v = static_cast<std::size_t>(level),
         k = static_cast<std::size_t>(rank);
    int r = t.rank_remark[m][v][k];
    if (r == 0)
        return " ";
    if (r != 8)
        return "???";
    long value = t.rank_value[m][v][k];
    std::string digits = std::to_string(t.rank_date[m][v][k]);
    std::string date = text::mid(digits, 1, 4) + "-" + text::mid(digits, 5, 2);
    if (item >= 1 && item <= 8)
        date += "-" + text::mid(digits, 7, 2);
    switch (item) {
    case 1:
    case 2:
    case 11:
    case 12:
        return std::to_string(value) + "ｍ(" + date + ")";
    case 3:
    case 4:
    case 13:
    case 14:
        return one_decimal(value) + "℃(" + date + ")";
    case 6:
    case 16:
        return std::to_string(value) + "％(" + date + ")";
    case 7:
    case 8: {
        long dir = value / 10000, speed = value % 10000;
        std::string d = direction_text(dir);
        if (d == " ×")
            return one_decimal(speed) + "m/s " + " ×" + "  (" + date + ")";
        if (speed == 0)
            return std::string("0.0") + "m/s " + " ―" + "  (" + date + ")";
        return one_decimal(speed) + "m/s " + d + "°(" + date + ")";
    }
    case 17:
    case 18:
        return one_decimal(value) + "m/s  (" + date + ")";
    default:
        return {};
    }
}

} // namespace zaviderezu
