#include "platform/text/fields.h"

#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace platform::text {

namespace {

long whole(double v) {
    auto r = clng(v);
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
    return whole(field_val(raw, start1, len));
}

double field_val_chars(std::string_view utf8, std::size_t start1, std::size_t len) {
    return val(field_chars(utf8, start1, len));
}

long field_int_chars(std::string_view utf8, std::size_t start1, std::size_t len) {
    return whole(field_val_chars(utf8, start1, len));
}

} // namespace platform::text
