#include "apps/zidu/readers/station_month.h"

#include "platform/files/binary.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zidu {

namespace files = platform::files;
namespace tx = platform::text;

namespace {

std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v % 100);
    return b;
}
std::string four(int v) {
    return std::to_string(v);
}

const char* ship_prefix(int station_no, bool old) {
    static constexpr const char* kOld[] = {"shpa", "shpb", "shpc", "shpd", "shpe"};
    static constexpr const char* kNew[] = {"pa", "pb", "pc", "pd", "pe"};
    int i = station_no - 995;
    return old ? kOld[i] : kNew[i];
}

bool is_ship(int station_no) {
    return station_no >= 995 && station_no <= 999;
}

ReadError open_error(files::FileError e, const std::string& path) {
    // A lookup that found nothing may have met a file that is there but cannot be reached.
    if (shared::absent(path, e))
        return {Problem::missing, path};
    return {Problem::unreadable, path};
}

} // namespace

std::array<std::string, 3> data_dirs_of(std::string_view data_path) {
    std::string root(data_path);
    if (root.empty() || root.back() != '\\')
        root += '\\';
    return {root + "upperair\\sonde\\data\\", root + "upperair\\ship\\data\\",
            root + "upperair\\ant_bf2005\\data\\"};
}

int platform_kind_of(int station_no, int year) {
    if (is_ship(station_no))
        return station_no - 995 + 2;
    if (station_no == 532 && year <= 2005)
        return 7;
    return 1;
}

std::string scan_name(const std::array<std::string, 3>& dirs, int k, int year, int month) {
    std::string mm = two(month);
    if (k == 1) {
        if (year >= 1980 && year <= 1999)
            return dirs[0] + "zidu" + two(year) + mm + ".mon";
        if (year >= 2000 && year <= kLastYear)
            return dirs[0] + "ks" + four(year) + mm + ".mon";
        return {};
    }
    if (k >= 2 && k <= 6) {
        int station = 995 + k - 2;
        if (year >= 1980 && year <= 1999)
            return dirs[1] + ship_prefix(station, true) + two(year) + mm + ".mon";
        if (year >= 2000 && year <= kLastYear)
            return dirs[1] + ship_prefix(station, false) + four(year) + mm + ".mon";
        return {};
    }
    if (k == 7 && year >= kFirstYear && year <= 2005)
        return dirs[2] + four(year) + "\\ks" + four(year) + mm + ".mon";
    return {};
}

std::array<std::string, 6> station_month_files(const std::array<std::string, 3>& dirs, int station_no,
                                               int year, int month) {
    std::string stem;
    std::string mm = two(month);
    if (station_no == 532) {
        stem =
            year <= 2005 ? dirs[2] + four(year) + "\\ks" + four(year) + mm : dirs[0] + "ks" + four(year) + mm;
    } else {
        const std::string& folder = is_ship(station_no) ? dirs[1] : dirs[0];
        bool old = year < 2000;
        std::string prefix = is_ship(station_no) ? ship_prefix(station_no, old) : (old ? "zidu" : "ks");
        stem = folder + prefix + (old ? two(year) : four(year)) + mm;
    }
    std::array<std::string, 6> out;
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = stem + kExtensions[k];
    return out;
}

int month_index_of(int year, int month) {
    return (year % 4 == 0 && month == 2) ? 13 : month;
}

std::optional<DefFile> parse_def(std::string_view text) {
    tx::InputReader in{std::string(text)};
    DefFile d;
    auto text_item = [&](std::string& out) {
        auto v = in.input_text();
        if (!v)
            return false;
        out = *v;
        return true;
    };
    auto number_item = [&](int& out) {
        auto v = in.input_number();
        if (!v)
            return false;
        double x = std::round(*v);
        out = std::abs(x) < 2147483647.0 ? static_cast<int>(x) : 0;
        return true;
    };
    for (auto& v : d.days)
        if (!number_item(v))
            return std::nullopt;
    for (auto& v : d.station_names)
        if (!text_item(v))
            return std::nullopt;
    for (auto& v : d.level_captions)
        if (!text_item(v))
            return std::nullopt;
    for (auto& v : d.station_numbers)
        if (!number_item(v))
            return std::nullopt;
    int unused = 0;
    for (int i = 0; i < 26; ++i)
        if (!number_item(unused))
            return std::nullopt;
    for (auto& v : d.hours)
        if (!number_item(v))
            return std::nullopt;
    return d;
}

ReadError read_def(const std::string& path, DefFile& out) {
    // 124 short items, each under 64 characters: under 8 KB. The limit is 16 times that, so that only a
    // runaway file is not a definition file.
    constexpr std::uint64_t kMaxDefBytes = 16 * 8 * 1024;
    auto length = files::file_length(path);
    if (!length)
        return open_error(length.error(), path);
    if (*length > kMaxDefBytes)
        return {Problem::bad_def, path};
    auto bytes = files::read_file(path);
    if (!bytes)
        return open_error(bytes.error(), path);
    auto d = parse_def(tx::cp932_to_utf8(*bytes));
    if (!d)
        return {Problem::bad_def, path};
    out = std::move(*d);
    return {};
}

int find_station_entry(const DefFile& def, const std::string& name) {
    for (int i = 1; i <= 21; ++i)
        if (def.station_names[static_cast<std::size_t>(i)] == name &&
            def.station_numbers[static_cast<std::size_t>(i)] != 0)
            return i;
    return 0;
}

std::string problem_text(const ReadError& e, const std::string& station_name) {
    // The file as it lies on the disc, not as the drive letter and backslashes of the settings spell it.
    const std::string file = shared::shown_path(e.file);
    switch (e.problem) {
    case Problem::none:
        return {};
    case Problem::missing:
        return "資料ファイル(" + file + ")が見つかりません。\r" + shared::unreadable_file_line(e.file);
    case Problem::unreadable:
        return "資料ファイル(" + file + ")を読み込めませんでした。\r" + shared::unreadable_file_line(e.file);
    case Problem::bad_def:
        return "定義ファイル(" + file + ")の内容が正しくありません。";
    case Problem::bad_days:
        return "定義ファイル(" + file + ")の日数が正しくありません。";
    case Problem::no_station:
        return "定義ファイル(" + file + ")に「" + station_name + "」の資料がありません。";
    case Problem::not_found:
        return "資料ファイル(" + file + ")に「" + station_name + "」のデータが見つかりません。\r" +
               shared::bad_file_line(e.file);
    case Problem::cut_short:
        // The table shows the days read before the cut; the rest of the month stays blank.
        return "資料ファイル(" + file +
               (e.first_missing_day > 0 ? ")が途中で切れていて、" + std::to_string(e.first_missing_day) +
                                              "日以降のデータがありません。\r"
                                        : ")が途中で切れています。\r") +
               shared::damaged_file_line(e.file, shared::kCutShort);
    }
    return {};
}

ReadError read_day_records(const std::string& path, int entry, std::int64_t block_bytes, int record_bytes,
                           int per_day, int slot, int days, int station, int words, std::vector<Words>& out) {
    auto r = files::BinaryReader::open(path);
    if (!r)
        return open_error(r.error(), path);
    return read_day_records(*r, path, entry, block_bytes, record_bytes, per_day, slot, days, station, words,
                            out);
}

ReadError read_day_records(files::BinaryReader& f, const std::string& path, int entry,
                           std::int64_t block_bytes, int record_bytes, int per_day, int slot, int days,
                           int station, int words, std::vector<Words>& out) {
    out.clear();
    words = std::min(words, record_bytes / 2);
    if (record_bytes < 6 || words < 3 || days < 1 || entry < 1 || entry > kMaxEntries || block_bytes < 1)
        return {Problem::unreadable, path};
    if (f.length() > static_cast<std::uint64_t>(max_station_month_bytes(block_bytes)))
        return {Problem::unreadable, path};
    const std::int64_t block_start = static_cast<std::int64_t>(entry - 1) * block_bytes;
    const std::int64_t length = static_cast<std::int64_t>(f.length());
    const std::int64_t rb = record_bytes;
    auto fits = [&](std::int64_t at) { return at >= 0 && at + rb <= length; };
    auto read_at = [&](std::int64_t at, Words& w) {
        f.seek(static_cast<std::uint64_t>(at));
        w.resize(static_cast<std::size_t>(words));
        for (auto& x : w)
            x = f.i16();
        return !f.failed();
    };

    out.reserve(static_cast<std::size_t>(days));
    // Day 1: the slot's record, then further records one at a time until the station's own; bounded by the
    // end of the file.
    std::int64_t at = block_start + static_cast<std::int64_t>(slot - 1) * rb;
    // The file ends before the block begins: nothing of the station is there.
    if (!fits(at))
        return {Problem::cut_short, path, days > 1 ? 1 : 0};
    Words w;
    for (;;) {
        if (!fits(at))
            return {Problem::not_found, path};
        if (!read_at(at, w))
            return {Problem::unreadable, path};
        if (w[0] == station)
            break;
        at += rb;
    }
    out.push_back(w);
    for (int d = 2; d <= days; ++d) {
        at += static_cast<std::int64_t>(per_day) * rb;
        if (!fits(at))
            return {Problem::cut_short, path, d};
        if (!read_at(at, w))
            return {Problem::unreadable, path};
        out.push_back(w);
    }
    return {};
}

int IndDay::data(int s, int j) const {
    int w = j - 1;
    if (s < 1 || s > 4 || w < 0 || w > 28 || (w >= 13 && w <= 15))
        return 0;
    return words[static_cast<std::size_t>(29 * (s - 1) + w)];
}

ReadError read_ind(const std::string& path, int entry, int station, int days, std::vector<IndDay>& out) {
    auto r = files::BinaryReader::open(path);
    if (!r)
        return open_error(r.error(), path);
    return read_ind(*r, path, entry, station, days, out);
}

ReadError read_ind(files::BinaryReader& f, const std::string& path, int entry, int station, int days,
                   std::vector<IndDay>& out) {
    std::vector<Words> records;
    auto e =
        read_day_records(f, path, entry, kIndBlock, kIndRecord, 1, 1, days, station, kIndRecord / 2, records);
    if (e && e.problem != Problem::cut_short)
        return e;
    out.assign(records.size(), IndDay{});
    for (std::size_t d = 0; d < records.size(); ++d) {
        const Words& w = records[d];
        IndDay& day = out[d];
        for (std::size_t i = 0; i < 128; ++i)
            day.words[i] = w[i];
        for (int t = 0; t < 4; ++t) {
            std::string marks;
            for (int b = 0; b < 6; ++b) {
                int byte_at = 58 * t + 26 + b;
                auto u = static_cast<std::uint16_t>(w[static_cast<std::size_t>(byte_at / 2)]);
                unsigned char c = static_cast<unsigned char>(byte_at % 2 == 0 ? (u & 0xFF) : (u >> 8));
                // Only printable characters reach the grid and the files made from it.
                marks += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : ' ';
            }
            day.marks[static_cast<std::size_t>(t)] = marks;
        }
    }
    return e;
}

TemLayout tem_layout_for(std::int64_t length, int station_no) {
    const std::int64_t a = static_cast<std::int64_t>(kTemBlockRecords) * kTemLayoutA.tem_record_bytes;
    const std::int64_t b = static_cast<std::int64_t>(kTemBlockRecords) * kTemLayoutB.tem_record_bytes;
    bool whole_a = length > 0 && length % a == 0;
    bool whole_b = length > 0 && length % b == 0;
    if (whole_a != whole_b)
        return whole_a ? kTemLayoutA : kTemLayoutB;
    return (length == kTemFileA || station_no == 532) ? kTemLayoutA : kTemLayoutB;
}

} // namespace zidu
