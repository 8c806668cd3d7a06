#include "platform/text/fields.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "platform/text/val.h"

#include <algorithm>
#include <cstdint>

namespace platform::text {

namespace {

// A field read with Val and stored into a whole-number variable; beyond the 32-bit range 0.
long whole(std::string_view field) {
    // Nearly every field of the data files is blanks, perhaps a minus, then up to nine digits: read at once.
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    const bool minus = i < field.size() && field[i] == '-';
    const std::size_t first = i + (minus ? 1 : 0);
    if (first < field.size() && field.size() - first <= 9) {
        long v = 0;
        std::size_t k = first;
        for (; k < field.size(); ++k) {
            const auto d = static_cast<unsigned>(field[k] - '0');
            if (d > 9)
                break;
            v = v * 10 + static_cast<long>(d);
        }
        if (k == field.size())
            return minus ? -v : v;
    }
    if (auto w = plain_whole(field))
        return *w >= INT32_MIN && *w <= INT32_MAX ? static_cast<long>(*w) : 0L;
    auto r = clng(val(field));
    return r ? static_cast<long>(r.value) : 0L;
}

} // namespace

std::string_view field_bytes(std::string_view raw, std::size_t start1, std::size_t len) {
    std::size_t begin = start1 == 0 ? 0 : start1 - 1;
    if (begin >= raw.size())
        return {};
    return raw.substr(begin, len);
}

std::string field_text(std::string_view raw, std::size_t start1, std::size_t len) {
    return cp932_to_utf8(field_bytes(raw, start1, len));
}

std::string_view field_chars(std::string_view utf8, std::size_t start1, std::size_t len) {
    return mid_view(utf8, start1, len);
}

double field_val(std::string_view raw, std::size_t start1, std::size_t len) {
    return val(field_bytes(raw, start1, len));
}

long field_int(std::string_view raw, std::size_t start1, std::size_t len) {
    return whole(field_bytes(raw, start1, len));
}

double field_val_chars(std::string_view utf8, std::size_t start1, std::size_t len) {
    return val(field_chars(utf8, start1, len));
}

long field_int_chars(std::string_view utf8, std::size_t start1, std::size_t len) {
    return whole(field_chars(utf8, start1, len));
}

void CharColumns::assign(std::string_view utf8) {
    line_ = utf8;
    offsets_.clear();
    const std::size_t first = first_multibyte(utf8);
    if (first == utf8.size())
        return;
    offsets_.reserve(utf8.size() + 1);
    for (std::size_t i = 0; i < first; ++i)
        offsets_.push_back(static_cast<std::uint32_t>(i));
    for (std::size_t i = first; i < utf8.size();) {
        offsets_.push_back(static_cast<std::uint32_t>(i));
        if (static_cast<unsigned char>(utf8[i]) < 0x80)
            ++i;
        else
            next_code_point(utf8, i);
    }
    offsets_.push_back(static_cast<std::uint32_t>(utf8.size()));
}

double CharColumns::val(std::size_t start1, std::size_t len) const {
    return platform::text::val(field(start1, len));
}

long CharColumns::integer(std::size_t start1, std::size_t len) const {
    return whole(field(start1, len));
}

} // namespace platform::text
