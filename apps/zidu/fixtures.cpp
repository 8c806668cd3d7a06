#include "apps/zidu/fixtures.h"

#include "platform/files/binary.h"
#include "platform/text/cp932.h"

#include <stdexcept>

namespace zidu::fixtures {

namespace {
constexpr int kPressures[] = {1000, 925, 900, 850, 800, 700, 600, 500, 400, 300, 250, 200, 150,
                              100,  70,  50,  40,  30,  20,  10,  7,   5,   3,   2,   1};
}

int level_pressure(int level) {
    return kPressures[level - 2];
}

std::string level_caption(int level) {
    if (level == 1)
        return "地上";
    return std::to_string(level_pressure(level)) + "hPa";
}

DefFile make_def(const std::vector<std::pair<std::string, int>>& stations) {
    DefFile d;
    d.days = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 29};
    for (int L = 1; L <= 26; ++L)
        d.level_captions[static_cast<std::size_t>(L)] = level_caption(L);
    for (std::size_t i = 0; i < stations.size() && i < 25; ++i) {
        d.station_names[i + 1] = stations[i].first;
        d.station_numbers[i + 1] = stations[i].second;
    }
    d.hours = {0, 3, 9, 15, 21};
    return d;
}

std::string def_bytes(const DefFile& d) {
    std::string t;
    auto numbers = [&](auto begin, auto end) {
        for (auto it = begin; it != end; ++it)
            t += (it == begin ? "" : ",") + std::to_string(*it);
        t += "\r\n";
    };
    auto texts = [&](const auto& a) {
        for (std::size_t i = 0; i < a.size(); ++i)
            t += (i ? ",\"" : "\"") + a[i] + "\"";
        t += "\r\n";
    };
    numbers(d.days.begin(), d.days.end());
    texts(d.station_names);
    texts(d.level_captions);
    numbers(d.station_numbers.begin(), d.station_numbers.end());
    std::array<long, 26> unused{};
    numbers(unused.begin(), unused.end());
    numbers(d.hours.begin(), d.hours.end());
    return platform::text::utf8_to_cp932_lossy(t);
}

BlockFile::BlockFile(int entries, int records, int record_bytes)
    : entries_(entries), records_(records), record_bytes_(record_bytes),
      data_(static_cast<std::size_t>(entries * records),
            std::vector<std::int16_t>(static_cast<std::size_t>(record_bytes / 2), kMissing)) {}

void BlockFile::station(int entry, int number) {
    for (int i = 0; i < records_; ++i)
        record(entry, i)[0] = static_cast<std::int16_t>(number);
}

std::vector<std::int16_t>& BlockFile::record(int entry, int index) {
    if (entry < 1 || entry > entries_ || index < 0 || index >= records_)
        throw std::out_of_range("record outside the file");
    return data_[static_cast<std::size_t>((entry - 1) * records_ + index)];
}

std::string BlockFile::bytes(std::int64_t length) const {
    platform::files::BinaryWriter w;
    for (const auto& r : data_)
        for (auto v : r)
            w.put_i16(v);
    std::string b = w.bytes();
    if (length >= 0 && static_cast<std::size_t>(length) < b.size())
        b.resize(static_cast<std::size_t>(length));
    return b;
}

BlockFile spl_file(int entries) {
    return BlockFile(entries, kSplBlock / kSplRecord, kSplRecord);
}
BlockFile mon_file(int entries) {
    return BlockFile(entries, kMonBlock / kMonRecord, kMonRecord);
}
BlockFile tem_file(int entries, const TemLayout& layout) {
    return BlockFile(entries, kTemBlockRecords, layout.tem_record_bytes);
}
BlockFile win_file(int entries) {
    return BlockFile(entries, kWinBlock / kWinRecord, kWinRecord);
}
BlockFile ind_file(int entries) {
    return BlockFile(entries, kIndBlock / kIndRecord, kIndRecord);
}

void set_date(std::vector<std::int16_t>& r, int year, int month, int day) {
    r[1] = static_cast<std::int16_t>(year);
    r[2] = static_cast<std::int16_t>(month * 100 + day);
}
void spl_value(std::vector<std::int16_t>& r, int level, int item, int v) {
    r[static_cast<std::size_t>(6 + 7 * (level - 1) + item - 1)] = static_cast<std::int16_t>(v);
}
void mon_value(std::vector<std::int16_t>& r, int level, int j, int v) {
    r[static_cast<std::size_t>(6 + 30 * (level - 1) + j - 1)] = static_cast<std::int16_t>(v);
}
void point_value(std::vector<std::int16_t>& r, int point, int item, int v) {
    r[static_cast<std::size_t>(6 + 7 * (point - 1) + item - 1)] = static_cast<std::int16_t>(v);
}
void ind_word(std::vector<std::int16_t>& r, int t, int j, int v) {
    if (j >= 13 && j <= 15)
        throw std::out_of_range("the flag bytes stand there");
    r[static_cast<std::size_t>(29 * t + j)] = static_cast<std::int16_t>(v);
}
void ind_flags(std::vector<std::int16_t>& r, int t, const std::string& six) {
    for (int b = 0; b < 6; ++b) {
        unsigned char c = b < static_cast<int>(six.size()) ? static_cast<unsigned char>(six[static_cast<std::size_t>(b)]) : ' ';
        int byte_at = 58 * t + 26 + b;
        auto& w = r[static_cast<std::size_t>(byte_at / 2)];
        auto u = static_cast<std::uint16_t>(w);
        u = byte_at % 2 == 0 ? static_cast<std::uint16_t>((u & 0xFF00) | c)
                             : static_cast<std::uint16_t>((u & 0x00FF) | (c << 8));
        w = static_cast<std::int16_t>(u);
    }
}

} // namespace zidu::fixtures
