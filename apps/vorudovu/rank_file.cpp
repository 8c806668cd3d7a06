#include "apps/vorudovu/rank_file.h"

#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include "platform/files/separators.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/area_code.h"

#include <algorithm>
#include <cstdio>

namespace vorudovu {

namespace text = platform::text;

namespace {
// Lenient reading of a fixed-column number: blanks skipped, the leading number taken, none reads as 0.
long number(std::string_view s) {
    return text::to_integer_or<long>(text::val(s), 0);
}

std::string_view cols(std::string_view s, std::size_t first, std::size_t width) {
    if (first - 1 >= s.size())
        return {};
    return s.substr(first - 1, std::min(width, s.size() - (first - 1)));
}

constexpr long kReadAhead = 512; // records per read
} // namespace

RankField cut_rank_field(std::string_view f) {
    RankField r;
    r.text = std::string(f);
    r.value = number(cols(f, 1, 6));
    r.direction = static_cast<int>(number(cols(f, 1, 3)));
    r.speed = static_cast<int>(number(cols(f, 4, 3)));
    r.remark = static_cast<int>(number(cols(f, 7, 1)));
    r.year = std::string(cols(f, 8, 4));
    r.month = std::string(cols(f, 12, 2));
    r.day = std::string(cols(f, 14, 2));
    return r;
}

NetworzenitRecord cut_record(std::string_view b) {
    NetworzenitRecord r;
    r.item = static_cast<int>(number(cols(b, 2, 2)));
    r.station = number(cols(b, 4, 5));
    r.area = static_cast<int>(number(cols(b, 4, 2)));
    r.month = static_cast<int>(number(cols(b, 9, 2)));
    r.name = text::cp932_to_utf8(cols(b, 11, 15));
    r.period = std::string(cols(b, 57, 12));
    r.period.resize(12, ' ');
    for (std::size_t k = 0; k < 10; ++k) {
        std::string f(cols(b, 69 + 15 * k, 15));
        f.resize(15, ' ');
        r.fields[k] = std::move(f);
    }
    return r;
}

int NetworzenitRecord::first_rank_year() const {
    return static_cast<int>(number(cols(fields[0], 8, 4)));
}

RankFile::RankFile(const std::string& path) {
    auto f = platform::files::open_read(path);
    if (!f) {
        error_ = platform::files::native_separators(path) + kNotOpened + "\r\n" +
                 shared::unreadable_file_line(path);
        return;
    }
    file_ = std::move(*f);
    // The stride is the first line's length and its line end; every record of the file has the same.
    std::string head = file_.read_head(kRecordBytes + 2).value_or(std::string());
    std::size_t eol = head.find_first_of("\r\n");
    std::size_t len = eol == std::string::npos ? head.size() : eol;
    if (head.empty() || len != static_cast<std::size_t>(kLineLength)) {
        error_ = path + kBadLength + "\r\n" + shared::bad_file_line(path);
        return;
    }
    records_ = static_cast<long>(file_.length() / kRecordBytes);
    // A last line without its line end still holds its whole record; one cut inside is a file cut short:
    // the records before it are read, and the readers that reach them name the cut.
    const std::uint64_t rest = file_.length() % kRecordBytes;
    if (rest >= static_cast<std::uint64_t>(kLineLength))
        ++records_;
    else if (rest > 0)
        cut_ = shared::shown_path(path) + kCutShort + "\r\n" +
               shared::damaged_file_line(path, shared::kCutShort);
}

std::string_view RankFile::record(long n) {
    if (!ok() || n < 1 || n > records_)
        return {};
    const long held = static_cast<long>(buf_.size() / kRecordBytes) + (buf_.size() % kRecordBytes ? 1 : 0);
    if (buf_.empty() || n < first_ || n >= first_ + held) {
        // Stepping back reads the window that ends at n, going on reads the one that begins there.
        first_ = !buf_.empty() && n < first_ ? std::max(1L, n - kReadAhead + 1) : n;
        buf_.assign(static_cast<std::size_t>(kReadAhead * kRecordBytes), ' ');
        auto got =
            file_.read_at(static_cast<std::uint64_t>(first_ - 1) * kRecordBytes, buf_.data(), buf_.size());
        if (!got) {
            buf_.clear();
            return {};
        }
        buf_.resize(*got);
    }
    std::size_t off = static_cast<std::size_t>(n - first_) * kRecordBytes;
    if (off >= buf_.size())
        return {};
    return std::string_view(buf_).substr(off, std::min<std::size_t>(kLineLength, buf_.size() - off));
}

std::string kind_mark(int kind_code) {
    switch (kind_code) {
    case 1:
        return "(積雪深)";
    case 10000:
        return "(雨のみ)";
    case 11100:
        return "(３要素)";
    default:
        return "(４要素)";
    }
}

int kind_number(std::string_view mark) {
    if (mark == "(積雪深)")
        return 5;
    if (mark == "(雨のみ)")
        return 1;
    if (mark == "(３要素)")
        return 3;
    if (mark == "(４要素)")
        return 4;
    return 0;
}

namespace {
// The forward pass from record `from`: stations opened by a rising number, flags from their further records,
// the end at the first further record of a higher area.
// Whether the pass ran to the end of the records.
bool forward_scan(RankFile& f, long from, int area_code, long previous, std::array<int, 5>& flags,
                  AreaSearch& out) {
    for (long n = from; n <= f.records(); ++n) {
        std::string_view b = f.record(n);
        if (b.empty())
            return false;
        const long station = number(cols(b, 4, 5));
        if (station > previous) {
            if (static_cast<int>(out.stations.size()) >= kMaxScanStations) {
                out.message = "1スキャンで読める地点数（" + std::to_string(kMaxScanStations) +
                              "地点）を超えました。最初の" + std::to_string(kMaxScanStations) +
                              "地点を表示します。";
                return false;
            }
            ScanStation s;
            s.no = station;
            s.name = text::replace_all(text::cp932_to_utf8(cols(b, 11, 15)), " ", "");
            s.name = text::replace_all(s.name, "　", "");
            out.stations.push_back(std::move(s));
            previous = station;
            flags = {};
            continue;
        }
        if (station == previous && !out.stations.empty()) {
            const int item = static_cast<int>(number(cols(b, 2, 2)));
            const bool has = number(cols(b, 76, 4)) != 0;
            // rain, wind, temperature, sunshine, snow
            int k = item == 17                   ? 4
                    : item == 1                  ? 1
                    : (item == 4 || item == 5)   ? 0
                    : (item == 6 || item == 7)   ? 2
                    : (item == 13 || item == 14) ? 3
                                                 : -1;
            if (k >= 0 && has)
                flags[static_cast<std::size_t>(k)] = 1;
            out.stations.back().kind_code =
                10000 * flags[0] + 1000 * flags[1] + 100 * flags[2] + 10 * flags[3] + flags[4];
        }
        if (number(cols(b, 4, 2)) > area_code)
            return false;
    }
    return true;
}

// The cut of a file read to its end, unless a message of the read says more already.
void tell_cut(const RankFile& f, bool reached_end, AreaSearch& out) {
    if (reached_end && !f.cut().empty() && out.message.empty())
        out.message = f.cut();
}
} // namespace

AreaSearch rankdata_read(RankFile& f, int area_code) {
    AreaSearch out;
    if (!f.ok()) {
        out.message = f.error();
        return out;
    }
    const long last = f.records();
    if (last < 1)
        return out;
    std::array<int, 5> flags{};
    if (area_code == 11) {
        tell_cut(f, forward_scan(f, 2, area_code, 0, flags, out), out);
        return out;
    }
    auto area_of = [&](long n) { return static_cast<int>(number(cols(f.record(n), 4, 2))); };
    for (int s = 1; s <= kSamples + 1; ++s) {
        long r = 1 + static_cast<long>(kSampleStep) * (s - 1);
        // A sample past the end of the file (or past the last sample) is the file's last record, so that an
        // area after the last sample inside the file is still found.
        if (r > last || s > kSamples)
            r = last;
        if (area_of(r) < area_code) {
            if (r == last) {
                tell_cut(f, true, out); // the file ends below the area
                return out;
            }
            continue;
        }
        long k = r;
        while (k >= 1 && area_of(k) >= area_code)
            --k; // never before record 1
        out.region_offset = std::max(1L, RankFile::offset_of(k - 1));
        const long first = k + 1;
        if (area_of(first) != area_code)
            return out; // the area has no records
        std::string_view b = f.record(first);
        ScanStation s0;
        s0.no = number(cols(b, 4, 5));
        s0.name =
            text::replace_all(text::replace_all(text::cp932_to_utf8(cols(b, 11, 15)), " ", ""), "　", "");
        out.stations.push_back(std::move(s0));
        tell_cut(f, forward_scan(f, first + 1, area_code, out.stations.back().no, flags, out), out);
        return out;
    }
    return out;
}

AreaSearch rankdata_read(const std::string& work_path, int area_code) {
    RankFile f(work_path);
    return rankdata_read(f, area_code);
}

const std::string& StationRanks::at(int item, int month, int rank) const {
    static const std::string empty;
    if (item < 0 || item >= kItems || month < 0 || month >= kMonths || rank < 0 || rank >= kRanks)
        return empty;
    return cells_[index(item, month, rank)];
}

void StationRanks::clear() {
    for (auto& c : cells_)
        c.clear();
}

std::string StationRanks::read(const std::string& work_path, long region_offset, long station,
                               const std::function<void(int)>& on_item) {
    clear();
    RankFile f(work_path);
    if (!f.ok())
        return f.error();
    for (long n = RankFile::record_at(region_offset); n <= f.records(); ++n) {
        std::string_view b = f.record(n);
        if (b.empty())
            break;
        NetworzenitRecord r = cut_record(b);
        if (r.station < station)
            continue;
        if (r.station > station)
            return {};
        if (r.item < 0 || r.item > kMaxItem || r.month < 1 || r.month > 13)
            continue;
        if (on_item)
            on_item(r.item);
        char no[16];
        std::snprintf(no, sizeof no, "%05ld", r.station);
        set(r.item, r.month, 0, std::string(no) + " " + r.period);
        for (int k = 1; k <= 10; ++k)
            set(r.item, r.month, k, r.fields[static_cast<std::size_t>(k - 1)]);
    }
    // The station's records ran to the end of the file: a cut there may have taken some of them.
    return f.cut();
}

std::string read_area_block(const std::string& work_path, long region_offset, int area_code,
                            const std::vector<int>& numbers,
                            const std::function<void(const NetworzenitRecord&, int place)>& take) {
    RankFile f(work_path);
    if (!f.ok())
        return f.error();
    for (long n = RankFile::record_at(region_offset); n <= f.records(); ++n) {
        std::string_view b = f.record(n);
        if (b.empty())
            break;
        const NetworzenitRecord r = cut_record(b);
        if (r.area > area_code)
            return {};
        if (r.area < area_code)
            continue;
        if (r.item < 0 || r.item > kMaxItem || r.month < 1 || r.month > 13)
            continue;
        const int within = static_cast<int>(r.station % 1000);
        for (std::size_t d = 0; d < numbers.size(); ++d)
            if (numbers[d] == within)
                take(r, static_cast<int>(d) + 1);
    }
    return f.cut();
}

} // namespace vorudovu
