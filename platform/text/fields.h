#pragma once
// Fixed-column fields of data lines. A format says whether its columns count bytes of the code page 932 line
// (the raw bytes as read from the disc) or characters of the decoded text; the caller picks the matching
// form. Columns are 1-based; a field that runs past the end of the line gives what is there, possibly
// nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The bytes start1 .. start1 + len - 1 of a raw line (the old MidB on the code page 932 text). No allocation:
// the view points into raw_cp932.
std::string_view field_bytes(std::string_view raw_cp932, std::size_t start1, std::size_t len);

// field_bytes decoded to UTF-8. A field edge that cuts a two-byte character gives U+FFFD for the cut half,
// or, where the cut half and the next byte happen to form a pair, that pair's character, as the old MidB did.
std::string field_text(std::string_view raw_cp932, std::size_t start1, std::size_t len);

// Characters start1 .. start1 + len - 1 of decoded text (Mid). No allocation.
std::string_view field_chars(std::string_view utf8, std::size_t start1, std::size_t len);

// The field read with Val semantics, without allocating: blanks ignored, a blank field reads 0.
double field_val(std::string_view raw_cp932, std::size_t start1, std::size_t len);
// The same, rounded to a whole number with halves to even (what storing Val into a whole-number variable
// gave); a value beyond the 32-bit range reads 0.
long field_int(std::string_view raw_cp932, std::size_t start1, std::size_t len);

// The same two on characters of decoded text.
double field_val_chars(std::string_view utf8, std::size_t start1, std::size_t len);
long field_int_chars(std::string_view utf8, std::size_t start1, std::size_t len);

// The character columns of one decoded line, found in one pass, so that every field of the line costs the
// same wherever it stands: a line of single-byte characters is cut by its bytes, any other through a table of
// its characters' offsets. The fields are those of field_chars, field_val_chars and field_int_chars. Keep the
// line alive while its fields are used; assign() takes the next line and keeps the table's room.
class CharColumns {
  public:
    CharColumns() = default;
    explicit CharColumns(std::string_view utf8) { assign(utf8); }
    void assign(std::string_view utf8);

    // Inline: a table reads dozens of fields a line.
    std::string_view field(std::size_t start1, std::size_t len) const {
        const std::size_t n = chars();
        const std::size_t begin = std::min(start1 == 0 ? 0 : start1 - 1, n);
        const std::size_t end = begin + std::min(len, n - begin);
        if (offsets_.empty())
            return line_.substr(begin, end - begin);
        return line_.substr(offsets_[begin], offsets_[end] - offsets_[begin]);
    }
    double val(std::size_t start1, std::size_t len) const;
    long integer(std::size_t start1, std::size_t len) const;
    // The number of characters of the line (Len).
    std::size_t chars() const { return offsets_.empty() ? line_.size() : offsets_.size() - 1; }

  private:
    std::string_view line_;
    std::vector<std::uint32_t> offsets_; // empty for a single-byte line; else each character's and the end
};

} // namespace platform::text
