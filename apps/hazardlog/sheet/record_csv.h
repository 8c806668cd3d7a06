#pragma once
// The comma-separated form of a record, for both exports (the search results and a sheet window's record): the
// 173 heads, the eight fields of an abnormal value, the two of a damage item, the category texts of damage items
// 70 and 71 as the damage tab shows them, and one line builder whose differing parts (columns 1 to 4, the
// number of entries) are parameters. A field holding a comma or a double quote is quoted with its quotes
// doubled; the three texts and the texts of items 70 and 71 are always quoted.
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"

#include <string>
#include <vector>

namespace hazardlog {

// A number as the program writes it into lists, labels and fields: one blank for the sign of 0 and above.
std::string signed_text(long long v);
void append_signed_text(std::string& out, long long v);
// Division rounding down, as the codings take their digit parts.
std::int64_t floor_div(std::int64_t a, std::int64_t b);
// A temperature code of the coding: below 500 the value in tenths, from 500 on 50 minus it.
double temperature_of(std::int64_t code);

// Line 1 of an export.
const std::string& csv_heads();

// The category texts of items 70 and 71 (the tab's and the exports'); "***" for a value of -999 or less.
std::string damage70_text(const shared::hazard::CodeTables& t, std::int32_t v);
std::string damage71_text(const shared::hazard::CodeTables& t, std::int32_t v);

// A text right-aligned in a field of six characters; a longer text is kept whole.
std::string six_wide(const std::string& text);

// The printed unit label of a value line as its pieces, each at its offset in sheet centimetres: the label
// whole at `at`, except the wind label "風向          風速               m/s", whose "風速" stands after the
// direction's field (three full-width characters of the fixed face from 6.4 cm, then a blank of the
// proportional one): the label's own blanks would run it into a direction of three characters.
struct LabelPiece {
    double at;
    std::string text;
};
std::vector<LabelPiece> unit_label_pieces(double at, const std::string& label);

// The value and the time cells of a value line end at these rules (centimetres from the line's origin); a
// label stands clear of its cell's rule by kLabelGap.
inline constexpr double kValueCellEnd = 10.0, kTimeCellEnd = 13.8, kLabelGap = 0.06;
// The share of its size at which a label of the lines' proportional face, set at `at`, ends kLabelGap before
// the rule that closes its cell: 1 where it fits ("月    日     時     分まで" of the short sheet is a little
// too long in our face) and in the site cell, which the sheet's frame closes.
double label_fit(double at, const std::string& label);

// The eight fields of a value entry; `dates_shown` by the record's no_times_mark.
std::string IJYO_csv(const shared::hazard::CodeTables& t, const shared::hazard::ValueEntry& e, bool dates_shown);
// The two fields of a damage entry.
std::string HIGAI_csv(const shared::hazard::CodeTables& t, long code, std::int32_t value);
// A region code of header words 19 to 21 as text, by the record's date (old coding before April 1990).
std::string region_text(const shared::hazard::CodeTables& t, long code, long year, long start_month, long area);

// A field as written: quoted (quotes doubled) when it holds a comma or a quote, or always when `always`.
std::string csv_field(const std::string& text, bool always = false);

struct CsvLineHead {
    std::string area_name, office_name, year_text, serial_text;
};

// One record's line: columns 1 to 4 from the head, then the header's names, `value_entries` value blocks,
// `damage_entries` damage pairs and the three texts.
std::string record_csv_line(const shared::hazard::CodeTables& t, const shared::hazard::EventRecord& r,
                            const CsvLineHead& head, int value_entries = 12, int damage_entries = 25);

} // namespace hazardlog
