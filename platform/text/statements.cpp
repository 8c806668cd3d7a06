/*
 * Reads comma-separated items and whole lines from a text held in memory, and builds the matching
 * output lines. A reader owns its text and moves one byte offset through it; a read starts at that
 * offset and leaves it behind the delimiter it consumed, so item reads and line reads can be
 * mixed. On the way out, values become OutputItems that already hold their decimal text, and the
 * write and print functions join them. Code page 932 is met at read_cp932_file and cp932_bytes.
 */
#include "platform/text/statements.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <fstream>
#include <iterator>

namespace platform::text {

namespace {

constexpr char kEndOfFile = '\x1A';

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

Checked<std::string> past_end() {
    return Checked<std::string>::failure(error::InputPastEnd);
}

} // namespace

// Text behind the first 0x1A stays in text_ but is out of reach, because the reading methods stop
// at end_, not at text_.size(). With 0x1A at offset 3, end_ is 3.
InputReader::InputReader(std::string text, LineEnds line_ends)
    : line_ends_(line_ends), text_(std::move(text)) {
    std::size_t stop = text_.find(kEndOfFile);
    end_ = stop == std::string::npos ? text_.size() : stop;
}

// The reader made here has the default LineEnds::cr; for a lone LF to end a line, pass the text
// and LineEnds::any to the constructor.
std::optional<InputReader> InputReader::open_cp932_file(const std::filesystem::path& path) {
    auto text = read_cp932_file(path);
    if (!text)
        return std::nullopt;
    return InputReader(std::move(*text));
}

// CR LF must go as one line end: with the CR alone consumed, the LF would be read as an extra
// empty item. Where no line end stands at pos_, nothing moves.
void InputReader::skip_line_end() {
    if (pos_ < end_ && text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < end_ && text_[pos_] == '\n')
            ++pos_;
    } else if (pos_ < end_ && text_[pos_] == '\n') {
        ++pos_;
    }
}

// The view points into text_, so use it before the reader is moved or destroyed. In `"a,b"x,7` the
// item is `a,b`, the x is dropped, the comma at offset 6 is consumed and pos_ becomes 7. A comma
// that is the last character gives no empty item after it: the next call returns nothing.
std::optional<std::string_view> InputReader::next_item() {
    while (pos_ < end_ && is_blank(text_[pos_]))
        ++pos_;
    if (pos_ >= end_)
        return std::nullopt;
    std::string_view item;
    const std::string_view text(text_);
    if (text_[pos_] == '"') {
        // find looks through all of text_, so a quote at or behind end_ counts as missing and the
        // item runs to end_.
        std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos || close >= end_)
            close = end_;
        item = text.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close < end_ ? close + 1 : end_;
        // Whatever stands between the closing quote and the delimiter is not part of any item.
        while (pos_ < end_ && text_[pos_] != ',' && !is_line_end(text_[pos_]))
            ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < end_ && text_[pos_] != ',' && !is_line_end(text_[pos_]))
            ++pos_;
        std::size_t stop = pos_;
        while (stop > start && is_blank(text_[stop - 1]))
            --stop;
        item = text.substr(start, stop - start);
    }
    if (pos_ < end_ && text_[pos_] == ',')
        ++pos_;
    else
        skip_line_end();
    return item;
}

Checked<std::string> InputReader::input_text() {
    auto item = next_item();
    if (!item)
        return past_end();
    return Checked<std::string>{std::string(*item), error::None};
}

Checked<double> InputReader::input_number() {
    // The item is read where it stands in the text, not copied first: a table's numbers are most of its
    // items.
    auto item = next_item();
    if (!item)
        return Checked<double>::failure(error::InputPastEnd);
    return Checked<double>{val(*item), error::None};
}

Checked<std::string> InputReader::line_input() {
    if (pos_ >= end_)
        return past_end();
    // The search sees the text cut at end_. With LineEnds::cr it stops at a CR or at end_, so
    // skip_line_end cannot swallow a lone LF here.
    const std::size_t stop =
        find_line_end(std::string_view(text_).substr(0, end_), pos_, line_ends_ == LineEnds::any);
    std::string line(text_, pos_, stop - pos_);
    pos_ = stop;
    skip_line_end();
    return Checked<std::string>{std::move(line), error::None};
}

std::optional<std::string> read_cp932_file(const std::filesystem::path& path) {
    // The same rule as platform::files' reads: only a regular file, and no more than the default bound, so
    // that a FIFO is never waited on and a huge file never loaded.
    constexpr std::uintmax_t kBound = 64ull << 20;
    std::error_code ec;
    // On an error file_size returns the largest uintmax_t, which is above kBound, so a failed size
    // query is refused too. Exactly 67108864 bytes still pass.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kBound || ec)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return cp932_to_utf8(bytes);
}

// The decimal text goes to own_ and text_ stays empty; text() makes its view of own_ when called,
// so a copied item refers to its own string.
OutputItem::OutputItem(double value) : kind_(Kind::Number), own_(cstr(value)), negative_(value < 0) {}
OutputItem::OutputItem(float value) : kind_(Kind::Number), own_(cstr(value)), negative_(value < 0) {}

// The integral constructor leaves kind_ unset, so set_integer and set_bool must each set it.
void OutputItem::set_integer(std::int64_t value) {
    kind_ = Kind::Number;
    own_ = cstr_integer(value);
    negative_ = value < 0;
}

void OutputItem::set_bool(bool value) {
    kind_ = Kind::Boolean;
    // print_items compares with this exact spelling to choose True or False; change both together.
    own_ = value ? "#TRUE#" : "#FALSE#";
}

std::string write_line(std::span<const OutputItem> items) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ',';
        first = false;
        if (item.kind() == OutputItem::Kind::Text) {
            out += '"';
            out += item.text();
            out += '"';
        } else {
            out += item.text();
        }
    }
    out += "\r\n";
    return out;
}

std::string write_line(std::initializer_list<OutputItem> items) {
    return write_line(std::span<const OutputItem>(items.begin(), items.size()));
}

std::string print_items(std::span<const OutputItem> items) {
    std::string out;
    for (const auto& item : items) {
        if (item.kind() == OutputItem::Kind::Number) {
            // The print statement writes a number as Str does (no zero before the point), then one blank.
            std::string_view t = item.text();
            if (!item.negative())
                out += ' ';
            // The zero is dropped only before a point, so "0" stays "0" while "0.5" becomes ".5".
            if (t.size() > 1 && t[0] == '0' && t[1] == '.')
                t.remove_prefix(1);
            // For "-0.5" the sign is written first, then "-0" is cut, which leaves ".5".
            if (t.size() > 2 && t[0] == '-' && t[1] == '0' && t[2] == '.') {
                out += '-';
                t.remove_prefix(2);
            }
            out += t;
            out += ' ';
        } else if (item.kind() == OutputItem::Kind::Boolean) {
            out += item.text() == "#TRUE#" ? "True" : "False";
        } else {
            out += item.text();
        }
    }
    return out;
}

std::string print_items(std::initializer_list<OutputItem> items) {
    return print_items(std::span<const OutputItem>(items.begin(), items.size()));
}

std::string print_line(std::span<const OutputItem> items) {
    return print_items(items) + "\r\n";
}

std::string print_line(std::initializer_list<OutputItem> items) {
    return print_line(std::span<const OutputItem>(items.begin(), items.size()));
}

std::string OutputText::cp932_bytes() const {
    return utf8_to_cp932_lossy(text_);
}

} // namespace platform::text
