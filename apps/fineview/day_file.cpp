/*
 * Finds one station's month in a binary file by bisection, unpacks its day blocks into MonthData,
 * then splits the packed integers into values to show. file_read wraps the opened file in a
 * FileSource and hands it to read_station_month, which works on offsets alone and fills raw and
 * the block_ arrays. data_henkan has to run after that, since it takes the kind and day_count from
 * the same MonthData. Failure travels as matigai = 1, with read_error set when the file layer gave
 * a reason. month_file_damage and parse_yearly_index share no state with this path.
 */
#include "apps/fineview/day_file.h"

#include "platform/files/binary.h"
#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>
#include <functional>

namespace fineview {

namespace text = platform::text;

int month_days(std::string_view year, std::string_view month) {
    if (month == "01" || month == "03" || month == "05" || month == "07" || month == "08" || month == "10" ||
        month == "12")
        return 31;
    if (month == "04" || month == "06" || month == "09" || month == "11")
        return 30;
    if (month == "02")
        return text::val_integer<long>(year) % 4 == 0 ? 29 : 28;
    // A 0 passed on as days makes read_station_month set matigai instead of dividing by a zero
    // stride.
    return 0;
}

// Days, slots and items count from 1, so each of these dimensions has an unused index 0: 32 days,
// 24 hours, 7 slots, 4 items. raw_value multiplies by the same sizes without a bounds check;
// change them together.
MonthData::MonthData() : raw(static_cast<std::size_t>(kMaxDays + 1) * 24 * 7 * 4, 0) {}

std::int16_t& MonthData::raw_value(int d, int h, int s, int k) {
    return raw[((static_cast<std::size_t>(d) * 24 + static_cast<std::size_t>(h)) * 7 + static_cast<std::size_t>(s)) *
                   4 +
               static_cast<std::size_t>(k)];
}
std::int16_t MonthData::raw_value(int d, int h, int s, int k) const {
    return const_cast<MonthData&>(*this).raw_value(d, h, s, k);
}

namespace {
// Each byte goes through unsigned char first; a plain char of 0x80 or more could sign-extend and
// overwrite the higher bytes.
std::int32_t le32(const char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 16 |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(p[3])) << 24);
}
std::int16_t le16(const char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                                                static_cast<unsigned char>(p[1]) << 8));
}
// Round half to even, as the search's midpoints were taken.
std::int64_t round_even(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

class FileSource : public ByteSource {
  public:
    explicit FileSource(platform::files::InputFile f) : f_(std::move(f)) {}
    std::uint64_t length() const override { return f_.length(); }
    // A short read returns false but leaves error_ as it was, so error() reports failures of the
    // file layer and not a file that ends early. error_ is mutable because read is const.
    bool read(std::uint64_t offset, char* dest, std::size_t count) const override {
        auto n = f_.read_at(offset, dest, count);
        if (!n)
            error_ = n.error();
        return n && *n == count;
    }
    platform::files::FileError error() const { return error_; }

  private:
    platform::files::InputFile f_;
    mutable platform::files::FileError error_ = platform::files::FileError::none;
};
} // namespace

void read_station_month(const ByteSource& file, long n, int days, MonthData& m) {
    m.matigai = 0;
    m.day_count = 0;
    if (n < 11001 || n > 99999 || days <= 0) {
        m.matigai = 1;
        return;
    }
    // days sets the stride of the search and the start of the month found; how many days are read
    // is decided by the blocks themselves.
    const std::uint64_t S = static_cast<std::uint64_t>(days) * kBlockBytes;
    const std::uint64_t L = file.length();
    std::int64_t M = round_even(static_cast<double>(L) / static_cast<double>(S));
    // A count rounded up past the file's end would probe outside it; a cut last month still has its number.
    while (M > 0 && static_cast<std::uint64_t>(M - 1) * S + 4 > L)
        --M;
    std::int64_t lo = 0, hi = M - 1;
    std::int64_t found = -1;
    char head[kBlockBytes];
    while (lo <= hi) {
        // Halves go to the even number: 0 and 3 probe 2, 0 and 1 probe 0. The result stays within
        // lo..hi, and both branches below step past it, so the loop ends.
        std::int64_t mid = round_even(static_cast<double>(lo + hi) / 2);
        if (!file.read(static_cast<std::uint64_t>(mid) * S, head, 4)) {
            m.matigai = 1;
            return;
        }
        long at = le32(head);
        if (n < at)
            hi = mid - 1;
        else if (n > at)
            lo = mid + 1;
        else {
            found = mid;
            break;
        }
    }
    if (found < 0) {
        m.matigai = 1;
        return;
    }
    const std::uint64_t P = static_cast<std::uint64_t>(found) * S;
    int d = 0;
    for (int day = 1;; ++day) {
        std::uint64_t off = P + static_cast<std::uint64_t>(kBlockBytes) * static_cast<std::uint64_t>(day - 1);
        // Checked before reading, so the end of the file closes the last station's month normally
        // and is not taken for a read error.
        if (off + kBlockBytes > L)
            break; // a cut last block counts as no block
        if (!file.read(off, head, kBlockBytes)) {
            m.matigai = 1;
            return;
        }
        long station = le32(head);
        // The header is stored before the station is compared, so the block that ends the month
        // also leaves its header, at day_count + 1. With 31 days that is index 32, the last one
        // the arrays have.
        if (day <= kMaxDays + 1) {
            m.block_station[static_cast<std::size_t>(day)] = station;
            m.block_kind[static_cast<std::size_t>(day)] = le16(head + 4);
            m.block_year[static_cast<std::size_t>(day)] = le16(head + 6);
            m.block_month[static_cast<std::size_t>(day)] = le16(head + 8);
            m.block_day[static_cast<std::size_t>(day)] = le16(head + 10);
        }
        if (station != n)
            break;
        if (day > kMaxDays) {
            // A 32nd block of one station does not fit: nothing to show.
            m.matigai = 1;
            m.day_count = 0;
            return;
        }
        // Items follow a 12-byte header: 36 bytes an hour, 6 a slot, 2 an item. Hour 23, slot 6,
        // item 3 starts at 12 + 828 + 30 + 4 = 874 and ends the 876-byte block.
        for (int h = 0; h < 24; ++h)
            for (int s = 1; s <= 6; ++s)
                for (int k = 1; k <= 3; ++k)
                    m.raw_value(day, h, s, k) = le16(head + 12 + 36 * h + 6 * (s - 1) + 2 * (k - 1));
        d = day;
    }
    // Set after the loop, so a read that fails midway leaves day_count at 0 although raw already
    // holds some days.
    m.day_count = d;
    if (d == 0)
        m.matigai = 1;
}

std::string month_file_damage(const std::string& path, int year, int month) {
    auto f = platform::files::open_read(path);
    if (!f)
        return {};
    // An empty file passes this test, and the short header read below then gives an empty result
    // too. A file that can't be opened also returns empty.
    if (f->length() % kBlockBytes != 0)
        return "途中で切れています";
    char head[12];
    auto n = f->read_at(0, head, sizeof head);
    if (n && *n == sizeof head && (le16(head + 6) != year || le16(head + 8) != month))
        return "形式が違います（最初の記録が " + std::to_string(year) + "年" + std::to_string(month) +
               "月のものではありません）";
    return {};
}

void file_read(const std::string& path, long n, int days, MonthData& m) {
    m.matigai = 0;
    m.read_error = platform::files::FileError::none;
    if (n < 11001 || n > 99999) {
        m.matigai = 1;
        return;
    }
    auto f = platform::files::open_read(path);
    if (!f) {
        m.matigai = 1;
        m.read_error = f.error();
        return;
    }
    FileSource source(std::move(*f));
    read_station_month(source, n, days, m);
    if (m.matigai == 1)
        m.read_error = source.error();
}

void data_henkan(MonthData& m, const std::function<void(int)>& progress) {
    // The first block's kind is applied to the whole month; the kinds of later days are not looked
    // at.
    const int kind = m.block_kind[1];
    for (int d = 1; d <= m.day_count; ++d) {
        if (progress)
            progress(d);
        auto D = static_cast<std::size_t>(d);
        for (int h = 0; h < 24; ++h)
            for (int s = 1; s <= 6; ++s) {
                auto H = static_cast<std::size_t>(h), S = static_cast<std::size_t>(s);
                int p = m.raw_value(d, h, s, 1), q = m.raw_value(d, h, s, 2), r = m.raw_value(d, h, s, 3);
                switch (kind) {
                case 1:
                case 3:
                case 4:
                    // The thousands hold the flag and the rest tenths: 2015 gives flag 2 and 1.5.
                    m.precip[D][H][S] = static_cast<float>((p % 1000) / 10.0);
                    m.flag_bits[D][H][S] = static_cast<std::int16_t>(p / 1000);
                    if (kind == 1)
                        break;
                    // Division and remainder both keep the sign, so q = -3052 gives -5.2 here. The
                    // sign belongs to the temperature, which is why kind 4 takes the absolute
                    // value of the thousands, here 3, for sunshine.
                    m.temperature[D][H][S] = static_cast<float>((q % 1000) / 10.0);
                    m.wind_dir[D][H][S] = static_cast<std::int16_t>(r / 1000);
                    m.wind_speed[D][H][S] = static_cast<std::int16_t>(r % 1000);
                    if (kind == 4)
                        m.sunshine[D][H][S] = static_cast<std::int16_t>(std::abs(q / 1000));
                    break;
                case 9:
                    // Kind 9 keeps whole units, with no division by 10.
                    m.snow_depth[D][H][S] = static_cast<std::int16_t>(p % 1000);
                    m.flag_bits[D][H][S] = static_cast<std::int16_t>(p / 1000);
                    m.snow_diff[D][H][S] = static_cast<std::int16_t>(q % 1000);
                    break;
                default:
                    break;
                }
            }
    }
    if (progress)
        progress(0);
}

std::string_view direction_text(int code) {
    static constexpr std::string_view kTexts[] = {" -", "NNE", "NE", "ENE", "E",  "ESE", "SE",  "SSE", "S",
                                                  "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW", "N"};
    return code >= 0 && code <= 16 ? kTexts[code] : std::string_view();
}

std::vector<YearlyEntry> parse_yearly_index(std::string_view bytes, std::size_t limit) {
    std::vector<YearlyEntry> out;
    std::string_view rest = bytes;
    while (!rest.empty() && out.size() < limit) {
        // Splitting before decoding works because a CP932 trail byte is 0x40 or higher and can't
        // be mistaken for a line feed or carriage return.
        std::size_t nl = rest.find('\n');
        std::string_view raw = rest.substr(0, nl);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        std::string line = text::cp932_to_utf8(raw);
        // Empty lines add no entry and don't count towards limit.
        if (!line.empty()) {
            std::string name(text::mid_view(line, 6, 9));
            if (auto cut = name.find("　"); cut != std::string::npos)
                name.resize(cut);
            out.push_back({text::left(line, 5), name});
        }
        // A last line without a line feed has been handled by now.
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    return out;
}

} // namespace fineview
