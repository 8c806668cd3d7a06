/*
 * Reads a station's monthly register into memory and decodes its header, day records and code
 * texts. RegisterFile::open reads a bounded part of the file and hands it, with the file's full
 * length, to from_bytes, which derives the day count from that length. header() and day() then cut
 * 3072-byte records out of the buffer, and bytes that are not there read as zeros. Because length
 * and buffer are kept separately, a file can name more days than it offers, and missing_day judges
 * completeness by the length alone.
 */
#include "shared/formats/sd_register_file.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace shared::sd {

namespace {
// One header and 31 days make 32 records, 98304 bytes.
constexpr std::size_t kMaxBytes = kRecordBytes * (kMaxDays + 1);
// The largest register is the header and 31 days (kMaxBytes); a file 16 times that size is a runaway one and
// is refused unread. Anything up to it offers its header and first 31 days, as a longer file always did.
constexpr std::uint64_t kMaxFileBytes = 16 * static_cast<std::uint64_t>(kMaxBytes);

// Leading blanks are skipped and reading stops at the first character that is no digit, so "662"
// gives 662, "6a2" gives 6 and "abc" gives 0.
int numeric_value(std::string_view s) {
    // The extension's leading digits, as a numeric conversion of text reads them.
    int v = 0;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    // Continuation bytes of UTF-8 have the form 10xxxxxx; counting the other bytes counts one per
    // character.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The last n characters of a UTF-8 text (the programs count characters, not bytes).
std::string_view last_characters(std::string_view s, std::size_t n) {
    std::size_t count = utf8_length(s);
    if (count <= n)
        return s;
    std::size_t skip = count - n, i = 0;
    // Each turn passes one lead byte and then its continuation bytes, so the cut never falls
    // inside a character.
    while (skip > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        --skip;
    }
    return s.substr(i);
}
} // namespace

// Collects the byte offset at which each character starts, then takes pieces by character position
// within the last 12. Only the two leading letters are compared; year, month and extension are
// returned as found, without a check that they are digits.
std::optional<PathParts> check_path(std::string_view path) {
    // The programs count characters, not bytes: cut the name by code points.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < path.size(); ++i)
        if ((static_cast<unsigned char>(path[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    if (starts.size() < 12)
        return std::nullopt;
    std::size_t first = starts.size() - 12;
    auto piece = [&](std::size_t from, std::size_t count) {
        std::size_t b = starts[first + from];
        // A piece that reaches the last character has no following start, so the end of the path
        // closes it.
        std::size_t e = first + from + count < starts.size() ? starts[first + from + count] : path.size();
        return std::string(path.substr(b, e - b));
    };
    std::string head = piece(0, 2);
    if (head != "sd" && head != "Sd" && head != "SD")
        return std::nullopt;
    // Position 8 holds the dot and belongs to no piece: "sd199001.662" gives "1990", "01" and
    // "662".
    return PathParts{piece(2, 4), piece(6, 2), piece(9, 3)};
}

long station_from_extension(std::string_view extension) {
    // This station does not follow the 47000 rule, which would make it 47532; decode_header makes
    // the same exception, and the two must agree.
    if (extension == "532")
        return 89532;
    return 47000L + numeric_value(extension);
}

std::string register_path(std::string_view genbo_dir, std::string_view year, std::string_view station,
                          std::string_view month2) {
    // The extension is the end of the station number: year "1990", station "47662" and month "01"
    // give 1990\47662\sd199001.662 below the root. The month must already have two characters, or
    // check_path will not find the parts again.
    std::string ext(last_characters(station, 3));
    std::string p(genbo_dir);
    p += year;
    p += '\\';
    p += station;
    p += "\\sd";
    p += year;
    p += month2;
    p += '.';
    p += ext;
    return p;
}

int month_days(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // Century years are leap years only when divisible by 400: February has 28 days in 1900 and 29
    // in 2000.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int day_count(std::uint64_t length) {
    // 98304 bytes give 32 - 1 = 31. Halves show the rounding: 4608 bytes give 0.5 and so 0, 7680
    // bytes give 1.5 and so 2, although the second day is only half there. missing_day accounts
    // for that.
    double v = static_cast<double>(length) / static_cast<double>(kRecordBytes) - 1.0;
    double r = std::nearbyint(v); // the default rounding mode is to the even neighbour
    // The cap keeps the conversion to int in range for huge lengths.
    if (r > 1e6)
        return 1000000;
    return static_cast<int>(r);
}

DayRecord::DayRecord(std::string_view bytes) {
    // Zeros go in first, because the copy covers only the bytes given and a short record must read
    // as zeros behind them.
    bytes_.fill(0);
    std::memcpy(bytes_.data(), bytes.data(), std::min(bytes.size(), kRecordBytes));
}

std::int16_t DayRecord::word_at(std::size_t offset) const {
    // Going through uint8_t keeps a negative char from spreading its sign bits over the other
    // byte. Bytes 9C FF give 0xFF9C, which is -100. There is no range check here; the callers
    // check their item numbers first.
    auto lo = static_cast<std::uint8_t>(bytes_[offset]);
    auto hi = static_cast<std::uint8_t>(bytes_[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

std::int16_t DayRecord::daily(int n) const {
    if (n < 1 || n > kDailyWords)
        return 0;
    return word_at(daily_item_offset(n));
}

std::uint8_t DayRecord::summary(int k) const {
    if (k < 1 || k > kSummaryBytes)
        return 0;
    return static_cast<std::uint8_t>(bytes_[kSummaryOffset + static_cast<std::size_t>(k - 1)]);
}

std::string_view DayRecord::remark_line(int k) const {
    if (k < 1 || k > kRemarkLines)
        return {};
    // The view points into this record's own bytes, so it must not outlive the record. Keep the
    // result of RegisterFile::day in a variable before taking lines from it.
    return std::string_view(bytes_.data() + remark_line_offset(k), kRemarkLineBytes);
}

std::int16_t DayRecord::hourly(int h, int i) const {
    if (h < 1 || h > kHours || i < 1 || i > kHourlyItems)
        return 0;
    // Three hours share a 256-byte block: a 4-byte head and 3 times 84 bytes. Hour 5, item 2 lies
    // at 1024 + 256 + 4 + 84 + 2 = 1370.
    return word_at(hourly_item_offset(h, i));
}

Header decode_header(std::string_view record) {
    // Decoding works on a zero-filled copy, so a short or empty record gives zero words instead of
    // reading past its end.
    std::array<char, kRecordBytes> b{};
    std::memcpy(b.data(), record.data(), std::min(record.size(), kRecordBytes));
    // Words are numbered from 1, as in the layout: word 1 is at byte 0, word 14 at byte 26.
    auto u16 = [&](int word) {
        std::size_t o = static_cast<std::size_t>(word - 1) * 2;
        return static_cast<unsigned>(static_cast<std::uint8_t>(b[o]) |
                                     (static_cast<std::uint8_t>(b[o + 1]) << 8));
    };
    auto i16 = [&](int word) {
        return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(u16(word))));
    };
    Header h;
    h.station_word = i16(1);
    h.station = h.station_word == 532 ? 89532 : 47000L + h.station_word;
    h.year = i16(2);
    h.month = i16(3);
    unsigned w4 = u16(4);
    // One word carries two counts: 0x0803 gives 8 observations and 3 reports.
    h.observations = static_cast<int>(w4 >> 8);
    h.reports = static_cast<int>(w4 & 0xFF);
    h.long_term = i16(5) == 1;
    // The latitude code is an unsigned word as the longitude code is: a station 49 degrees or more away from
    // the 20th parallel (89532 at 69ﾟ00.4' codes 49004) needs the sixteenth bit.
    h.latitude_word = u16(6);
    h.latitude_degrees = 20 + static_cast<int>(h.latitude_word / 1000);
    h.latitude_minutes = static_cast<double>(h.latitude_word % 1000) / 10.0;
    h.longitude_word = u16(7);
    // The thousands are whole degrees from 120 and the rest is tenths of a minute: 19423 gives 139
    // degrees and 42.3 minutes.
    h.longitude_degrees = 120 + static_cast<int>(h.longitude_word / 1000);
    h.longitude_minutes = static_cast<double>(h.longitude_word % 1000) / 10.0;
    for (int k = 0; k < 6; ++k)
        h.heights[static_cast<std::size_t>(k)] = u16(8 + k);
    h.gravity_word = i16(14);
    std::string raw(b.data() + kAddressOffset, kAddressBytes);
    // The field is cut at its first zero byte before decoding, so padding does not enter the
    // address.
    auto z = raw.find('\0');
    if (z != std::string::npos)
        raw.resize(z);
    std::string text = platform::text::cp932_to_utf8(raw);
    std::string address;
    // Blanks are removed after the conversion to UTF-8, where the double-byte blank is three bytes
    // long. Other characters are copied byte by byte, which cannot mistake the middle of one for a
    // blank because its first byte is a lead byte.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.compare(i, 3, "\u3000") == 0) {
            i += 3;
        } else {
            address += text[i++];
        }
    }
    h.address = address;
    return h;
}

platform::files::Result<RegisterFile> RegisterFile::open(std::string_view windows_path) {
    auto f = platform::files::open_read(windows_path);
    if (!f)
        return f.error();
    std::uint64_t length = f->length();
    if (length > kMaxFileBytes)
        return platform::files::FileError::too_large;
    // At most 32 records are read, but the full length is passed on below, so day_count() can
    // still exceed 31.
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(length, kMaxBytes));
    std::string bytes(want, '\0');
    std::size_t got = 0;
    // A read may deliver less than was asked for, so it is repeated from where the last one ended.
    while (got < want) {
        auto n = f->read_at(got, bytes.data() + got, want - got);
        if (!n)
            return n.error();
        if (*n == 0)
            break; // the file shrank since it was opened: the rest reads as zeros
        got += *n;
    }
    return from_bytes(std::move(bytes), length);
}

RegisterFile RegisterFile::from_bytes(std::string bytes, std::uint64_t length) {
    RegisterFile f;
    if (bytes.size() > kMaxBytes)
        bytes.resize(kMaxBytes);
    // The length is stored as given and not compared with the buffer; day() has its own check for
    // a day that the length names but the buffer lacks.
    f.bytes_ = std::move(bytes);
    f.length_ = length;
    // The sd:: prefix is needed because the member day_count() hides the free function here.
    f.day_count_ = length == 0 ? -1 : sd::day_count(length);
    return f;
}

int RegisterFile::missing_day(int year, int month) const {
    const int n = days_available();
    // True when rounding counted a day that is not complete. 7680 bytes give n = 2 but 3 records
    // need 9216, so day 2 is reported. A file shorter than its header gives n = 0, raised to day
    // 1.
    if (length_ < (static_cast<std::uint64_t>(n) + 1) * kRecordBytes)
        return std::max(n, 1); // the last day it names is cut inside
    // Every counted day is whole here, so the first gap is the next one: 28 days in a February of
    // 29 give 29. A month outside 1 to 12 has 0 days and therefore reports nothing missing.
    return n < month_days(year, month) ? n + 1 : 0;
}

int RegisterFile::missing_day_of(std::string_view path) const {
    const auto parts = check_path(path);
    if (!parts)
        return 0;
    return missing_day(platform::text::val_integer<int>(parts->year),
                       platform::text::val_integer<int>(parts->month));
}

std::string cut_short_text(int day) {
    return day > 0 ? "データファイルが途中で切れていて、" + std::to_string(day) + "日のデータがありません。"
                   : std::string("データファイルが途中で切れています。");
}

int RegisterFile::days_available() const {
    // -1 for an empty file becomes 0, and a longer file is held to the 31 days that the buffer can
    // contain.
    return std::clamp(day_count_, 0, kMaxDays);
}

Header RegisterFile::header() const {
    return decode_header(std::string_view(bytes_).substr(0, std::min(bytes_.size(), kRecordBytes)));
}

DayRecord RegisterFile::day(int d) const {
    if (d < 1 || d > days_available())
        return DayRecord{};
    std::size_t at = static_cast<std::size_t>(d) * kRecordBytes;
    // substr throws when its start is past the end, so a day without any bytes must be answered
    // before it. A day cut inside passes, and DayRecord fills up its rest.
    if (at >= bytes_.size())
        return DayRecord{};
    return DayRecord(std::string_view(bytes_).substr(at, kRecordBytes));
}

// --- texts
// ----------------------------------------------------------------------------------------------------

const std::string& connective_text(int c) {
    // Codes 0 and 1 both have empty text but are not the same: summary_pieces gives one piece for
    // 0 and two for 1. The table is static, so the returned references stay valid.
    static const std::array<std::string, 8> t{"", "", "一時", "時々", "後", "後一時", "後時々", "を伴う"};
    static const std::string empty;
    return c >= 0 && c < 8 ? t[static_cast<std::size_t>(c)] : empty;
}

const std::string& summary_word(int w) {
    // The position is the code, so the empty entries must stay to keep the later words in place.
    static const std::array<std::string, 32> t{
        "",        "快晴",      "晴",        "薄曇",  "曇",   "霧",     "霧雨",   "雨",
        "大雨",    "暴風雨",    "みぞれ",    "雪",    "大雪", "暴風雪", "ふぶき", "地ふぶき",
        "",        "",          "",          "",      "大風", "雷",     "あられ", "ひょう",
        "大風･雷", "雷･あられ", "雷･ひょう", "雷･霧", "",     "",       "",       "× "};
    static const std::string empty;
    return w >= 0 && w < 32 ? t[static_cast<std::size_t>(w)] : empty;
}

std::array<std::string, 2> summary_pieces(std::uint8_t b, int& count) {
    // Byte 103 splits into connective 3 and word 7, giving "時々" then "雨". Byte 245 splits into 7
    // and 21, where the order turns round: "雷" then "を伴う".
    SummaryByte s = decode_summary(b);
    if (s.connective == 0) {
        count = 1;
        return {summary_word(s.word), ""};
    }
    count = 2;
    if (s.connective == 7)
        return {summary_word(s.word), connective_text(7)};
    return {connective_text(s.connective), summary_word(s.word)};
}

const std::string& present_weather_word(int code) {
    // Built once, on the first call, from the pairs below; codes without a pair, such as 20, keep
    // the empty string. A new code above 101 needs a larger array and a wider check in the return.
    static const std::array<std::string, 102> table = [] {
        std::array<std::string, 102> t{};
        const std::pair<int, const char*> words[] = {
            {1, "快晴"},      {2, "晴"},          {3, "薄曇"},        {4, "曇"},        {5, "煙霧"},
            {6, "砂塵嵐"},    {7, "高い地吹雪"},  {8, "霧"},          {9, "霧雨"},      {10, "雨"},
            {11, "みぞれ"},   {12, "雪"},         {13, "あられ"},     {14, "ひょう"},   {15, "雷"},
            {16, "にわか雨"}, {17, "着氷性の雨"}, {18, "着氷性の霧"}, {19, "にわか雪"}, {22, "霧雪"},
            {23, "凍雨"},     {24, "細氷"},       {28, "もや"},       {101, "降水現象"}};
        for (auto& [code, word] : words)
            t[static_cast<std::size_t>(code)] = word;
        return t;
    }();
    static const std::string empty;
    return code >= 0 && code <= 101 ? table[static_cast<std::size_t>(code)] : empty;
}

std::string day_marked_time(Item item) {
    using platform::text::format_number;
    // The digit chooses the pattern for the quantity: a stored 9309 is quantity 930 with digit 9
    // and takes the next-day pattern. For 6 and 1 the quantity is ignored.
    switch (item.r) {
    case 7:
        return format_number(item.q, "前0000");
    case 8:
        return format_number(item.q, "0000");
    case 9:
        return format_number(item.q, "翌0000");
    case 5:
        return format_number(item.q, "0000") + ")";
    case 6:
        return "― ";
    case 1:
        return "× ";
    default:
        return {};
    }
}

} // namespace shared::sd
