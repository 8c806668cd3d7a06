// The print command of the record sheet window: the record re-read into a copy of its own (the window's tabs
// stay as loaded), the question, the printer dialog, then the sheet. Each page of a long record is a document
// of its own; a failure abandons the document and says so.
#include "apps/hazardlog/program.h"
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "apps/hazardlog/sheet/sheet_texts.h"

namespace hazardlog {

namespace hz = shared::hazard;
namespace ui = platform::ui;
using shared::print::PrintSurface;

void RecordSheetWindow::printg_Click() {
    Module& m = p_.module();
    m.sg_file = record_path_;
    m.sg_not_found = 0;
    auto r = read_told_record(app(), m.sg_file);
    if (!r) {
        m.sg_not_found = 1;
        return;
    }
    m.paper_a4 = 1;
    if (!shared::print::ask_to_print(app(), kSheetPrintQuestion, 0))
        return;
    CommonDialog1.cancel_error(true);
    if (CommonDialog1.show_printer() != 0)
        return;
    int copies = CommonDialog1.copies() < 1 ? 1 : CommonDialog1.copies();
    auto names = office_names(m.tables, r->header);
    print_sheet_documents(app(), {m.tables, std::move(*r), names.area, names.office}, short_routines, 1,
                          copies, false);
}

void print_sheet_documents(ui::App& app, const SheetInput& in, const ShortSheetRoutines& routines,
                           int documents, int copies, bool bold) {
    app.mouse_pointer(ui::pointer::Hourglass);
    PrintSurface target = PrintSurface::printer(app);
    bool ok = true;
    auto page = [&](int n) {
        target.landscape_a4();
        target->copies(copies);
        target->draw_style(0);
        if (in.r.is_long()) {
            PrintState st = PrintState::long_sheet();
            st.bold = bold;
            long_sheet_page(target, st, in, n);
        } else {
            PrintState st = PrintState::short_sheet();
            st.bold = bold;
            short_sheet_page(target, st, in, routines);
        }
        ok = target.finish();
    };
    const int pages = in.r.is_long() && needs_second_page(in.r) ? 2 : 1;
    for (int d = 0; d < documents && ok; ++d)
        for (int n = 1; n <= pages && ok; ++n)
            page(n);
    app.mouse_pointer(ui::pointer::Default);
    shared::print::report_finished(app, target, ok, "");
}

} // namespace hazardlog
