#pragma once
// The printed record sheet: the page routines of the long sheet (two pages, page 2 only when the summary or the
// remarks run past page 1) and of the short sheet (one page). Every routine draws on the PrintSurface it is
// given, so the printer and the preview draw the same pages; the print state carries the scale, the corner and
// the weight.
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"
#include "platform/ui/app.h"
#include "shared/print/print_surface.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace hazardlog {

// The print state the page routines share.
struct PrintState {
    double print_scale = 0.81;
    double cm_unit = 0.81 * 567;
    double shift_x = 0, shift_y = 0;
    double sheet_left = 0, sheet_top = 0, sheet_right = 0, sheet_bottom = 0;
    int line_no = 1;   // the long sheet's next value row
    int extra_row = 1; // the short sheet's next extra row
    int line_y = 0;
    int value_index = 0, damage_index = 0;
    std::array<int, 101> code_count{}; // the short sheet's lines printed per element code
    bool bold = false;

    // The long sheet's state at a scale and a page corner (shift) in twips.
    static PrintState long_sheet(double scale = 0.8, double shift_x_cm = -1, double shift_y_cm = -1);
    // The short sheet's state: scale 0.81, no shift.
    static PrintState short_sheet(double scale = 0.81, double shift_x_cm = 0, double shift_y_cm = 0);
    // A sheet position in twips, rounded to single precision as the printer takes it.
    double x(double cm) const;
    double y(double cm) const;
    double size(double base) const { return base * print_scale; }
};

// What a sheet prints of a record: the record as re-read, with the names the window looks up for it.
struct SheetInput {
    const shared::hazard::CodeTables& t;
    shared::hazard::EventRecord r;
    std::string area_name, office_name;
};

// The short sheet's frame, fixed captions and value lines, drawn by the short-record routines.
struct ShortSheetRoutines {
    std::function<void(const shared::print::PrintSurface&, PrintState&)> WAKU_old_PRT;
    std::function<void(const shared::print::PrintSurface&, PrintState&, const SheetInput&)> KOUMOKU_old_PRT;
    std::function<void(const shared::print::PrintSurface&, PrintState&, const SheetInput&, int code)> IJYO_old_PRT_1,
        IJYO_old_PRT_2;
};
// The short sheet's routines: its frame, its captions and its value lines.
ShortSheetRoutines short_sheet_routines();
// The short sheet's frame (title size 12 on A4 paper, else 14) and its spaced title.
void WAKU_old_PRT(const shared::print::PrintSurface& s, PrintState& st, bool paper_a4 = true);
std::string short_sheet_title();
// The short sheet's caption rows of the value block (three of them chosen by the record's first entries of
// their kinds), the damage captions and units, and the summary heading.
void KOUMOKU_old_PRT(const shared::print::PrintSurface& s, PrintState& st, const SheetInput& in);
// The damage block's captions and units, the same rows on both sheets; the publication's caption row differs.
void damage_captions(const shared::print::PrintSurface& s, const PrintState& st, double publication_y);

// Texts of the sheet.
std::string era_text(long year, long start_month, long start_day);
// The following year's " 1992年" when the event runs into the next year from April 1990 on; empty otherwise.
std::string following_year_text(const shared::hazard::RecordHeader& h);
// " 7月 3日～ 7月 5日"; an end without month or day prints blanks for it.
std::string sheet_period_text(const shared::hazard::RecordHeader& h);

// The summary or the remarks broken into at most `max_lines` lines of `width` columns from the first
// `max_chars` characters; `content[k]` tells whether line k + 1 holds more than half-width blanks.
struct WrappedText {
    std::vector<std::string> lines;
    std::vector<bool> content;
    int last_content_line() const;
};
WrappedText wrap_sheet_text(const std::string& text, std::size_t max_chars, int width, int max_lines);

// Whether a long record needs page 2 (summary past line 23 or remarks past line 19).
bool needs_second_page(const shared::hazard::EventRecord& r);

// The long sheet's frames.
void WAKU_new_PRT_1(const shared::print::PrintSurface& s, const PrintState& st);
void WAKU_new_PRT_2(const shared::print::PrintSurface& s, const PrintState& st);
// The header block of both sheets (word 25 on the long sheet only).
void header_block(const shared::print::PrintSurface& s, const PrintState& st, const SheetInput& in);
// One value line of the long sheet for the entry at st.value_index.
void IJYO_new_PRT(const shared::print::PrintSurface& s, PrintState& st, const SheetInput& in, int code);
// One damage value for the entry at st.damage_index of `damage`.
void HIGAI_PRT(const shared::print::PrintSurface& s, const PrintState& st, const shared::hazard::CodeTables& t,
               int code, std::int32_t value);
// The long record's damage entries 1 to 82: codes 21 and 43 cleared, 81 and 82 the merged items.
std::array<shared::hazard::DamageEntry, 83> merged_damage(const shared::hazard::EventRecord& r);

// A whole page: the long sheet's page 1 or 2, or the short sheet (page 1).
void long_sheet_page(const shared::print::PrintSurface& s, PrintState& st, const SheetInput& in, int page);
void short_sheet_page(const shared::print::PrintSurface& s, PrintState& st, const SheetInput& in,
                      const ShortSheetRoutines& routines);

// The question before the sheet goes to the printer.
inline constexpr const char* kSheetPrintQuestion =
    "資料印刷を行います\rプリンターの用紙を「Ａ４横」に変更し「ＯＫ」をクリックして下さい";
// The record's sheet on the printer under the hourglass, `documents` times over, each page a document of its own with `copies`
// copies; a printer failure abandons the document and says so.
void print_sheet_documents(platform::ui::App& app, const SheetInput& in, const ShortSheetRoutines& routines,
                           int documents, int copies, bool bold);

} // namespace hazardlog
