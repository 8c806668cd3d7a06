#pragma once
// The old language's statements for text files, on UTF-8 text in memory: the comma-separated input statement
// (Input #), line input (Line Input #), EOF, the quoted write statement (Write #) and the print statement
// (Print #). The file boundary is code page 932 and is converted once, by read_cp932_file on the way in and
// by utf8_to_cp932_lossy (or OutputText::cp932_bytes) on the way out; writing the bytes to disc is the
// caller's.
#include "platform/text/errors.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::text {

// Reads items and lines from a text. A Ctrl+Z character (0x1A) ends the text, as it ended files of the old
// system. The text may be UTF-8 or the raw code page 932 bytes alike: no byte that the statements look for
// (quote, comma, blank, tab, CR, LF) can be the second byte of a two-byte character.
class InputReader {
  public:
    // Which line ends Line Input takes. The old statement's (CR LF or a lone CR) for the data files, whose
    // readers rely on it; `any` also a lone LF, for the tables a user may edit by hand, which a Linux editor
    // writes with LF alone (the input statement takes all three either way).
    enum class LineEnds { cr, any };

    explicit InputReader(std::string text, LineEnds line_ends = LineEnds::cr);

    // Reads the file whole and decodes it from code page 932; empty when the file cannot be read.
    static std::optional<InputReader> open_cp932_file(const std::filesystem::path& path);

    // EOF: nothing is left to read.
    bool eof() const { return pos_ >= end_; }

    // Input # into a text variable. Blanks and tabs before an item are skipped. A quoted item runs to the
    // closing quote, across commas and line ends, and what follows it up to the next comma or line end is
    // dropped. An unquoted item runs to the next comma or line end (CR LF, CR or LF), without the blanks and
    // tabs at its end. Two commas in a row, or a comma before a line end, give an empty item; so does an
    // empty line. The comma or line end after an item is consumed. At the end of the text: error 62, Input
    // past end of file.
    Checked<std::string> input_text();

    // Input # into a number variable: the next item as input_text reads it, taken by Val.
    Checked<double> input_number();

    // Line Input #: the text up to CR LF or a lone CR, which is consumed; a lone LF does not end a line and
    // stays in its text (with LineEnds::any it ends the line too). The last line needs no line end. At the
    // end of the text: error 62.
    Checked<std::string> line_input();

    // Byte offset of the next character to be read.
    std::size_t position() const { return pos_; }

  private:
    void skip_line_end();
    // The next item as input_text reads it, a view into the text; nothing at the end of the text.
    std::optional<std::string_view> next_item();
    LineEnds line_ends_ = LineEnds::cr;
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// Reads a file whole and decodes it from code page 932; empty when the file cannot be read, is no regular
// file or holds more than 64 MB (the default bound of platform::files).
std::optional<std::string> read_cp932_file(const std::filesystem::path& path);

// One item of a write or print statement: a text, a number or a truth value. An item refers to the text it
// was made from, so build items in the statement's call, as its argument list.
class OutputItem {
  public:
    OutputItem(std::string_view text) : kind_(Kind::Text), text_(text) {}
    OutputItem(const char* text) : kind_(Kind::Text), text_(text) {}
    OutputItem(const std::string& text) : kind_(Kind::Text), text_(text) {}
    OutputItem(double value);
    OutputItem(float value);
    template <std::integral T> OutputItem(T value) {
        if constexpr (std::is_same_v<T, bool>)
            set_bool(value);
        else
            set_integer(static_cast<std::int64_t>(value));
    }

    enum class Kind { Text, Number, Boolean };
    Kind kind() const { return kind_; }
    // The text itself, the number's plain decimal text (cstr) or "#TRUE#" / "#FALSE#".
    std::string_view text() const { return kind_ == Kind::Text ? text_ : std::string_view(own_); }
    bool negative() const { return negative_; }

  private:
    void set_integer(std::int64_t value);
    void set_bool(bool value);
    Kind kind_;
    std::string_view text_;
    std::string own_;
    bool negative_ = false;
};

// Write #: texts in double quotes (a quote inside a text is written as it is, as the old statement did),
// numbers bare in their plain decimal form (0.5 -> 0.5, no blank in front), truth values as #TRUE# and
// #FALSE#, separated by commas, then CR LF.
std::string write_line(std::initializer_list<OutputItem> items);
std::string write_line(std::span<const OutputItem> items);

// Print # with the items separated by semicolons: texts as they are; a number as its decimal text with a
// blank in front when it is not negative and one blank after it, in Str's form (7 -> " 7 ", -2.5 -> "-2.5 ",
// 0.5 -> " .5 ", -0.5 -> "-.5 "); truth values as True and False. Print
// zones (items separated by commas) are not supported. print_line ends with CR LF, print_items (a statement
// ending in a semicolon) does not.
std::string print_line(std::initializer_list<OutputItem> items);
std::string print_line(std::span<const OutputItem> items);
std::string print_items(std::initializer_list<OutputItem> items);
std::string print_items(std::span<const OutputItem> items);

// A text file being built by write and print statements, handed over as code page 932 bytes at the end.
class OutputText {
  public:
    void write(std::initializer_list<OutputItem> items) { text_ += write_line(items); }
    void print(std::initializer_list<OutputItem> items) { text_ += print_line(items); }
    void print_partial(std::initializer_list<OutputItem> items) { text_ += print_items(items); }
    const std::string& text() const { return text_; }
    // The text encoded to code page 932, "?" for characters without a code.
    std::string cp932_bytes() const;

  private:
    std::string text_;
};

} // namespace platform::text
