#include "apps/seriesview/series_file.h"

#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace seriesview {

namespace {

double field(std::string_view line, std::size_t from1, std::size_t width) {
    if (from1 - 1 >= line.size())
        return 0;
    return platform::text::val(line.substr(from1 - 1, width));
}

template <class T> T rounded(double v) {
    if (!std::isfinite(v))
        return 0;
    double r = std::nearbyint(v);
    r = std::clamp(r, static_cast<double>(std::numeric_limits<T>::min()),
                   static_cast<double>(std::numeric_limits<T>::max()));
    return static_cast<T>(r);
}

constexpr std::size_t kDataBytes = kRecordBytes - 2;

// A record of the file, or nothing when it cannot be read whole or does not end in CR LF; record `open_end`
// is the file's last line, which may lack its line end.
struct RecordReader {
    const platform::files::InputFile& file;
    std::uint64_t open_end = 0;
    std::optional<QmfRecord> read(std::uint64_t i) {
        char buf[kRecordBytes];
        auto got = file.read_at((i - 1) * kRecordBytes, buf, kRecordBytes);
        if (!got)
            return std::nullopt;
        const bool ended =
            *got == kRecordBytes && buf[kRecordBytes - 2] == '\r' && buf[kRecordBytes - 1] == '\n';
        if (!ended && !(i == open_end && *got >= kDataBytes))
            return std::nullopt;
        return parse_record(std::string_view(buf, kDataBytes));
    }
};

} // namespace

int Series::break_count() const {
    int n = 0;
    for (std::size_t i = 1; i < break_no.size(); ++i)
        if (break_no[i] != break_no[i - 1])
            ++n;
    return n;
}

QmfRecord parse_record(std::string_view line) {
    QmfRecord r;
    r.vudor = rounded<std::int16_t>(field(line, 1, 2));
    r.stn = rounded<std::int16_t>(field(line, 3, 3));
    r.year = rounded<std::int16_t>(field(line, 17, 4));
    for (std::size_t m = 1; m <= 13; ++m) {
        r.mval[m] = rounded<std::int32_t>(field(line, 21 + 6 * (m - 1), 5));
        r.mrmk[m] = rounded<std::int16_t>(field(line, 26 + 6 * (m - 1), 1));
    }
    r.setsudan = rounded<std::int16_t>(field(line, 99, 2));
    return r;
}

ReadResult series_read(const std::string& path, int vudor_code, int stn_code, Series& out, bool* cut) {
    auto opened = platform::files::open_read(path);
    if (!opened)
        return ReadResult::cannot_open;
    const platform::files::InputFile& file = *opened;
    const std::uint64_t length = file.length();
    if (length == 0)
        return ReadResult::empty;
    // The whole records; a last line of its 100 characters without its line end is one of them. Bytes after
    // them that are no whole line are a cut. An LF-only copy shifts every record: each record read is
    // checked for its CR LF before anything of it is trusted.
    std::uint64_t n = length / kRecordBytes;
    const std::uint64_t rest = length % kRecordBytes;
    RecordReader rd{file};
    if (rest >= kDataBytes)
        rd.open_end = ++n;
    const bool file_cut = rest > 0 && rest < kDataBytes;
    if (n == 0)
        return ReadResult::bad_layout;
    auto same = [&](const QmfRecord& r) { return r.vudor == vudor_code && r.stn == stn_code; };
    // Where the file is cut, a series after its last whole record may have been in the part cut off.
    auto lies_after_the_end = [&]() {
        if (!file_cut)
            return false;
        auto last = rd.read(n);
        return last && (vudor_code != last->vudor ? vudor_code > last->vudor : stn_code > last->stn);
    };
    if (cut)
        *cut = false;

    std::uint64_t lo = 1, hi = n, i = 0;
    std::optional<QmfRecord> rec;
    for (;;) {
        i = (lo + hi) / 2;
        rec = rd.read(i);
        if (!rec)
            return ReadResult::bad_layout;
        if (same(*rec))
            break;
        if (lo >= hi) {
            if (cut)
                *cut = lies_after_the_end();
            return ReadResult::not_found;
        }
        bool below = rec->vudor != vudor_code ? vudor_code > rec->vudor : stn_code > rec->stn;
        if (below)
            lo = i + 1;
        else
            hi = i;
    }
    while (i > 1) {
        auto prev = rd.read(i - 1);
        if (!prev)
            return ReadResult::bad_layout;
        if (!same(*prev))
            break;
        --i;
        rec = prev;
    }

    Series s;
    s.first_year = rec->year;
    s.last_year = rec->year;
    while (rec && same(*rec)) {
        // Years go up within a series; a line out of order is not allowed to shrink or rewind the arrays.
        if (rec->year >= s.last_year && rec->year - s.first_year < 10000) {
            s.last_year = rec->year;
            auto size = static_cast<std::size_t>(s.last_year - s.first_year + 1);
            s.data.resize(size);
            s.break_no.resize(size);
            SeriesYear& y = s.data[size - 1];
            for (std::size_t m = 1; m <= 13; ++m)
                y[m] = SeriesCell{rec->mval[m], rec->mrmk[m]};
            s.break_no[size - 1] = rec->setsudan;
        }
        if (++i > n) {
            // The series runs to the end of the whole records.
            if (cut)
                *cut = file_cut;
            break;
        }
        rec = rd.read(i);
        if (!rec)
            return ReadResult::bad_layout;
    }
    out = std::move(s);
    return ReadResult::found;
}

std::string read_failure_text(ReadResult r) {
    switch (r) {
    case ReadResult::cannot_open:
        return "系列ファイル(qmf.txt)を開けませんでした。\r\nフォルダを選び直して下さい。";
    case ReadResult::empty:
        return "系列ファイル(qmf.txt)にデータがありません。";
    case ReadResult::bad_layout:
        return "系列ファイル(qmf.txt)の形式が正しくありません。\r\n(1行102バイトでCR LFで終わる行が必要です)";
    default:
        return {};
    }
}

std::string read_failure_text(ReadResult r, const std::string& path) {
    std::string text = read_failure_text(r);
    if (r == ReadResult::cannot_open)
        text += "\r\n" + shared::unreadable_file_line(path);
    else if (r == ReadResult::bad_layout)
        text += "\r\n" + shared::bad_file_line(path);
    return text;
}

std::string cut_text(const std::string& path, bool found) {
    return std::string(
               found ? "系列ファイル(qmf.txt)が途中で切れています。切れた行の前までのデータを表示します。"
                     : "目的のデータがありません\r\n系列ファイル(qmf.txt)が途中で切れています。") +
           "\r\n" + shared::damaged_file_line(path, shared::kCutShort);
}

std::string cell_text(const SeriesCell& cell, float factor) {
    const char* pattern = factor < 1 ? "0.0" : "0";
    float x = static_cast<float>(cell.value) * factor;
    switch (cell.rmk) {
    case 1:
        return "×";
    case 2:
        return "";
    case 3:
    case 8:
        return platform::text::format_number(x, pattern);
    case 4:
        return platform::text::format_number(x, pattern) + "]";
    case 5:
        return platform::text::format_number(x, pattern) + ")";
    case 6:
        return "-";
    default:
        return "";
    }
}

} // namespace seriesview
