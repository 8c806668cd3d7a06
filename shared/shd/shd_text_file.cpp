/*
 * Reads day lines of fixed length, either from a whole file held in memory (TextFile) or one
 * record at a time (RecordReader). Both measure the first line, take its length for all records
 * and work out the record count from the size, so a record is found by multiplication and not by
 * searching for line ends. The DayLine they return cuts its numbers with the field functions,
 * which turn block, item or group numbers into columns. Measuring must come first: a failed one
 * leaves a count of 0, and lookups then find nothing.
 */
#include "shared/shd/shd_text_file.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/fields.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <limits>

namespace shared::shd {

namespace {

// Offsets from the start of a block. The items follow each other without a gap, so an offset is
// the one before plus its width (12 + 5 = 17); a changed width moves those after it.
constexpr std::array<int, kObsItems> kObsOffsets{0, 6, 12, 17, 21, 25, 28, 32, 35, 38};
constexpr std::array<int, kObsItems> kObsWidths{6, 6, 5, 4, 4, 3, 4, 3, 3, 5};

// Daily items 1 to 31 at the short-line columns.
constexpr std::array<Field, kDailyItems> kDaily{{
    {369, 6}, {375, 6}, {386, 5}, {391, 5}, {396, 5}, {401, 4}, {405, 4}, {409, 4},
    {413, 4}, {417, 5}, {422, 3}, {425, 5}, {430, 3}, {433, 4}, {437, 4}, {441, 4},
    {445, 4}, {449, 6}, {455, 5}, {460, 5}, {465, 4}, {469, 5}, {474, 3}, {477, 3},
    {480, 2}, {482, 2}, {484, 2}, {486, 2}, {488, 2}, {490, 3}, {381, 5},
}};

constexpr int kSummaryFirstColumn = 501;
constexpr int kSummaryGroupWidth = 5;

// A lookup that found no file may have met one that is there but cannot be reached (a link in a loop, a
// folder that may not be looked into): that file is unreadable, not missing.
bool is_missing(std::string_view path, platform::files::FileError e) {
    using platform::files::FileError;
    return (e == FileError::file_not_found || e == FileError::path_not_found ||
            e == FileError::disk_not_ready || e == FileError::bad_file_name_or_number ||
            e == FileError::bad_file_name || e == FileError::device_unavailable) &&
           !platform::files::read_refusal(path).there;
}

} // namespace

Field obs_field(int block, int item) {
    if (block < 1 || block > kObsBlocks || item < 1 || item > kObsItems)
        return {};
    // Items count from 1 and the arrays from 0. An item outside the range yields an empty field,
    // which field_number reads as 0.
    auto i = static_cast<std::size_t>(item - 1);
    return {kObsFirstColumn + kObsBlockWidth * (block - 1) + kObsOffsets[i], kObsWidths[i]};
}

Field daily_field(int item, int shift) {
    if (item < 1 || item > kDailyItems)
        return {};
    // The place must come from the table, since the items do not all run in column order: item 31
    // is in 381-385, between items 2 and 3.
    Field f = kDaily[static_cast<std::size_t>(item - 1)];
    f.first += shift;
    return f;
}

Field summary_group_field(int group, int shift) {
    if (group < 1 || group > kSummaryGroups)
        return {};
    // Group 3 without a shift starts at 501 + 5 * 2 = 511 and ends at 515.
    return {kSummaryFirstColumn + shift + kSummaryGroupWidth * (group - 1), kSummaryGroupWidth};
}

// Columns are counted in bytes here, with no decoding of the line.
std::int32_t field_number(std::string_view line, Field f) {
    if (f.first < 1 || f.width < 1)
        return 0;
    long n =
        platform::text::field_int(line, static_cast<std::size_t>(f.first), static_cast<std::size_t>(f.width));
    // Where long is wider than 32 bits, a number too large for the result gives 0 instead of being
    // narrowed to a wrong one.
    if (n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(n);
}

ObsBlock DayLine::block(int b) const {
    ObsBlock out;
    if (b < 1 || b > kObsBlocks)
        return out;
    for (int i = 1; i <= kObsItems; ++i)
        out.raw[static_cast<std::size_t>(i - 1)] = field_number(bytes_, obs_field(b, i));
    return out;
}

std::int32_t DayLine::daily_item(int n, int shift) const {
    if (n < 1 || n > kDailyItems)
        return 0;
    return field_number(bytes_, daily_field(n, shift));
}

SummaryGroup DayLine::summary_group(int k, int shift) const {
    Field g = summary_group_field(k, shift);
    // Needed before the sums below: an empty field moved on by 2 could still name real columns.
    if (g.width == 0)
        return {};
    // For group 1 without a shift these are column 501 and columns 503-504; 502 and 505 are not
    // read.
    return {field_number(bytes_, {g.first, 1}), field_number(bytes_, {g.first + 2, 2})};
}

TextFile TextFile::read(std::string_view windows_path) {
    TextFile f;
    auto bytes = platform::files::read_file(windows_path, kMaxFileBytes);
    if (!bytes) {
        f.file_error_ = bytes.error();
        f.error_ = is_missing(windows_path, bytes.error()) ? Error::missing : Error::unreadable;
        return f;
    }
    // The bytes must be in place before measure, which reads them to set the line length, the
    // count and the error.
    f.bytes_ = std::move(bytes).value();
    f.measure();
    return f;
}

TextFile TextFile::from_bytes(std::string bytes) {
    TextFile f;
    f.bytes_ = std::move(bytes);
    f.measure();
    return f;
}

void TextFile::measure() {
    // The first line runs to its CR; the records are that long plus CR LF. A line ended otherwise (LF alone,
    // or no end at all) would misplace every record after it, so it counts as a bad length too.
    std::size_t end = bytes_.find_first_of("\r\n");
    line_length_ = end == std::string::npos ? bytes_.size() : end;
    bool ends_in_crlf =
        end != std::string::npos && end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n';
    if (!valid_line_length(line_length_) || !ends_in_crlf) {
        // A first line of a valid length but with LF alone or no end is told apart from one of a
        // wrong length.
        error_ = valid_line_length(line_length_) ? Error::bad_line_end : Error::bad_line_length;
        record_count_ = 0;
        return;
    }
    error_ = Error::none;
    std::size_t rl = record_length();
    record_count_ = bytes_.size() / rl;
    // A last line that lacks its CR LF still counts. With lines of 520 and records of 522, 1042
    // bytes leave 520 over and make two records; 1041 bytes make one.
    if (bytes_.size() % rl >= line_length_)
        ++record_count_;
}

DayLine TextFile::line(std::size_t index) const {
    if (index >= record_count_)
        return DayLine{};
    std::size_t rl = record_length();
    std::size_t at = index * rl;
    // The last record may be shorter than the rest by its line end, so the length stops at the end
    // of the bytes.
    return DayLine{std::string_view(bytes_).substr(at, std::min(rl, bytes_.size() - at))};
}

std::optional<DayLine> TextFile::find_day(int station, int month, int day) const {
    for (std::size_t i = 0; i < record_count_; ++i) {
        DayLine l = line(i);
        if (l.station() == station && l.month() == month && l.day() == day)
            return l;
    }
    return std::nullopt;
}

// Also true when just the final CR LF is absent, although that last line is counted as a record.
// The remainder is taken only after a good measure.
bool TextFile::cut_short() const {
    return error_ == Error::none && bytes_.size() % record_length() != 0;
}

// Gives the first day of the month lost to the cut, or 0 if the cut took nothing from it.
int TextFile::missing_day(int station, int month) const {
    if (!cut_short())
        return 0;
    if (record_count_ == 0)
        return 1;
    // Lines run by station, then month and day: the cut lies just after the last line that is whole.
    const DayLine last = line(record_count_ - 1);
    const int last_station = last.station(), last_month = last.month();
    if (last_station == station && last_month == month) {
        const int next = last.day() + 1;
        // If the last line is day 14 of a 30-day month, the answer is 15; if it is day 30, then 31
        // is past the end and the answer is 0. The clamp keeps a wrong day count in the line from
        // allowing a day above 31.
        return next >= 1 && next <= std::clamp(last.days_in_month(), 0, 31) ? next : 0;
    }
    // If the lines stop before the month asked for, the whole month is lost, from day 1. If they
    // stop after it, the month lies ahead of the cut.
    const bool beyond = last_station < station || (last_station == station && last_month < month);
    return beyond ? 1 : 0;
}

// Year "1975" and station "47662" give surface\hourly_daily\1975\shd1975.662 under the data path.
std::string text_file_path(std::string_view data_path, std::string_view year, std::string_view station) {
    std::string p(data_path);
    if (p.empty() || p.back() != '\\')
        p += '\\';
    std::string y = platform::text::trim(year);
    p += "surface\\hourly_daily\\";
    p += y;
    p += "\\shd";
    p += y;
    p += '.';
    p += platform::text::right_view(station, 3);
    return p;
}

namespace {
// The longest valid line with its CR LF: enough of the head to measure the first line.
constexpr std::size_t kHeadBytes = 1552;
} // namespace

RecordReader RecordReader::open(std::string_view windows_path) {
    RecordReader r;
    auto file = platform::files::open_read(windows_path);
    if (!file) {
        r.error_ = is_missing(windows_path, file.error()) ? Error::missing : Error::unreadable;
        return r;
    }
    r.file_ = std::move(file).value();
    std::string head(kHeadBytes, '\0');
    auto got = r.file_.read_at(0, head.data(), head.size());
    if (!got) {
        r.error_ = Error::unreadable;
        return r;
    }
    // Cut to the bytes really read; otherwise the zero filling of a short file would count as part
    // of its first line.
    head.resize(got.value());
    // The head gives the line length, but the record count needs the length of the whole file.
    r.measure(head, r.file_.length());
    return r;
}

RecordReader RecordReader::from_bytes(std::string bytes) {
    RecordReader r;
    r.memory_ = std::move(bytes);
    r.in_memory_ = true;
    // The same head size as for a file on disc, so both ways in measure alike.
    r.measure(std::string_view(r.memory_).substr(0, kHeadBytes), r.memory_.size());
    return r;
}

void RecordReader::measure(std::string_view head, std::uint64_t size) {
    std::size_t end = head.find_first_of("\r\n");
    line_length_ = end == std::string_view::npos ? head.size() : end;
    bool ends_in_crlf =
        end != std::string_view::npos && end + 1 < head.size() && head[end] == '\r' && head[end + 1] == '\n';
    if (!valid_line_length(line_length_) || !ends_in_crlf) {
        // Unlike TextFile, a wrong line end is reported as a bad length too.
        error_ = Error::bad_line_length;
        record_count_ = 0;
        return;
    }
    error_ = Error::none;
    std::uint64_t rl = record_length();
    record_count_ = static_cast<std::size_t>(size / rl);
    if (size % rl >= line_length_)
        ++record_count_;
}

std::optional<DayLine> RecordReader::record(std::size_t index) {
    if (error_ != Error::none || index >= record_count_)
        return std::nullopt;
    // Widened before the multiplication, so that a large offset does not wrap where size_t has 32
    // bits.
    std::uint64_t offset = static_cast<std::uint64_t>(index) * record_length();
    if (in_memory_) {
        std::string_view all(memory_);
        // Just the line without its CR LF, whereas TextFile::line includes the line end when it is
        // there.
        return DayLine(all.substr(static_cast<std::size_t>(offset), line_length_));
    }
    buffer_.assign(line_length_, '\0');
    auto got = file_.read_at(offset, buffer_.data(), buffer_.size());
    // A short read gives no record, because the rest of the buffer would still be zero bytes.
    if (!got || got.value() < line_length_)
        return std::nullopt;
    return DayLine(buffer_);
}

} // namespace shared::shd
