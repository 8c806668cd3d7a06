#pragma once
// The texts of the record sheet window's tabs, free of windows: the period of the header, one row of the values
// tab per value entry, the rows of the damage tab (with items 21/112 and 43/128 merged), and the summary's
// lines wrapped at 78 or 90 columns.
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"

#include <optional>
#include <string>
#include <vector>

namespace hazardlog {

// The two-character text of a number: the last two characters of its blank-signed text (7 gives " 7").
std::string two_chars(long n);
// The header's period: " 1995年12月25日～ 1996年 1月 5日", or the previous-year form before April 1990.
std::string period_text(const shared::hazard::RecordHeader& h);
// The region text of a header word by the record's date (old coding before April 1990); empty for 0.
std::string sheet_region_text(const shared::hazard::CodeTables& t, const shared::hazard::RecordHeader& h, int word);

// The area and office names of a record's office (the last listed row of its station number); empty when none.
struct OfficeNames {
    std::string area, office;
};
OfficeNames office_names(const shared::hazard::CodeTables& t, const shared::hazard::RecordHeader& h);

struct ValueRow {
    std::string caption, value, time, site;
};
// The row of a value entry, nothing for a code the tab has no row for. `times_shown` by no_times_mark.
std::optional<ValueRow> value_row(const shared::hazard::CodeTables& t, const shared::hazard::ValueEntry& e,
                                  bool times_shown);
// Whether a record's no_times_mark lets the times show (it reads as 0).
bool times_shown(const shared::hazard::EventRecord& r);

struct DamageRow {
    std::string name, value;
    bool wide = false; // item 71 with a text of 12 characters or more: sized to its text, left-aligned
};
struct DamageRows {
    std::vector<DamageRow> rows; // rows 0 to 23 at most
    std::optional<DamageRow> item70;
};
// The damage tab's rows of a record: entries in order, then items 21 (+112) and 43 (+128) merged at the end.
// Parts of -999 or less stay out of a sum; an item whose parts are all missing shows "***".
DamageRows damage_rows(const shared::hazard::CodeTables& t, const shared::hazard::EventRecord& r);

// The summary wrapped into at most 50 lines of `width` columns (a double-byte character counts two). A CR ends
// a line and takes one following LF with it; an LF alone ends a line too.
std::vector<std::string> summary_lines(const std::string& text, int width);

} // namespace hazardlog
