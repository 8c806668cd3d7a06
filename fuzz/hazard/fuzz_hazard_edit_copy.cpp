// The edit screens' copy of a short record on arbitrary 3072 bytes: read, written in its byte order and read
// again gives the first copy (texts that are no code page 932 text come back as "?", so those are compared
// from the second reading on), and the bytes written are a short record again. Every value entry is shown in
// its rows' texts (the fill's and the revert's) and put through the checks of an untouched row, which store
// nothing: the entries come back as read.
#include "apps/hazardlog/edit_checks_save/edit_copy.h"
#include "apps/hazardlog/edit_checks_save/value_store.h"
#include "apps/hazardlog/value_rows/row_texts.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool same_numbers(const hazardlog::EditCopy& a, const hazardlog::EditCopy& b) {
    return a.edit_header == b.edit_header && a.value_code == b.value_code && a.value_data == b.value_data &&
           a.value_words == b.value_words && a.damage_code == b.damage_code && a.damage_value == b.damage_value &&
           a.spare_byte == b.spare_byte && a.edit_big_endian == b.edit_big_endian &&
           a.summary_stored == b.summary_stored;
}

bool lossless(const std::string& s) {
    return s.find("\xEF\xBF\xBD") == std::string::npos;
}

bool same_texts(const hazardlog::EditCopy& a, const hazardlog::EditCopy& b, bool all) {
    auto same = [all](const std::string& x, const std::string& y) { return (!all && !lossless(x)) || x == y; };
    for (std::size_t k = 1; k <= 12; ++k)
        if (!same(a.value_site_name[k], b.value_site_name[k]))
            return false;
    return same(a.event_text, b.event_text) && same(a.damage_source, b.damage_source) &&
           same(a.report_publication, b.report_publication) && same(a.date_omit_mark, b.date_omit_mark) &&
           a.summary_text == b.summary_text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.resize(3072, '\0');
    hazardlog::EditCopy first, second, third;
    hazardlog::fill_edit_copy(first, bytes, hazardlog::EditRead::load);
    std::string written = hazardlog::edit_copy_bytes(first);
    if (written.size() != 3072)
        __builtin_trap();
    hazardlog::fill_edit_copy(second, written, hazardlog::EditRead::load);
    hazardlog::fill_edit_copy(third, hazardlog::edit_copy_bytes(second), hazardlog::EditRead::load);
    if (!same_numbers(first, second) || !same_texts(first, second, false) || !same_numbers(second, third) ||
        !same_texts(second, third, true))
        __builtin_trap();
    static const shared::hazard::CodeTables tables;
    hazardlog::EditCopy rows = first;
    for (std::size_t k = 1; k <= 12; ++k) {
        int code = rows.value_code[k];
        hazardlog::RowTexts shown =
            hazardlog::fill_texts(code, rows.value_data[k], rows.value_words[k], rows.value_site_name[k]);
        (void)hazardlog::revert_texts(tables, code, rows.value_data[k], rows.value_words[k], rows.value_site_name[k]);
        hazardlog::RowInput in;
        in.value = shown.value;
        in.departure = shown.departure;
        in.times = shown.times;
        in.site_number = shown.site_number;
        in.site_name = shown.site_name;
        in.direction = shown.direction;
        (void)hazardlog::store_value_row(in, code, rows, k, false, true);
    }
    if (!same_numbers(first, rows) || rows.value_site_name != first.value_site_name)
        __builtin_trap();
    return 0;
}
