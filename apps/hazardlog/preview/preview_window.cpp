#include "apps/hazardlog/preview/preview_window.h"

#include "apps/hazardlog/program.h"
#include "apps/hazardlog/sheet/sheet_texts.h"

namespace hazardlog {

namespace hz = shared::hazard;
namespace ui = platform::ui;

namespace {
shared::print::PreviewDesign record_preview_design() {
    shared::print::PreviewDesign d;
    d.form_name = "Form5";
    d.caption = "印刷プレビュー";
    d.close_item = false;
    return d;
}
} // namespace

RecordPreviewWindow::RecordPreviewWindow(ui::App& app, HazardlogProgram& p)
    : PreviewWindow(app, record_preview_design()), p_(p) {
    make_mdi_child(p.frame());
    page1.on_click = [this] {
        cls();
        page1.enabled(true), page2.enabled(false);
        preview_draw();
        page1.enabled(false), page2.enabled(true);
    };
    page2.on_click = [this] {
        cls();
        page1.enabled(false), page2.enabled(true);
        preview_draw();
        page1.enabled(true), page2.enabled(false);
    };
    hyojisyu.on_click = [this] { unload(); };
}

void RecordPreviewWindow::design() {
    PreviewWindow::design();
    pagesel.caption("ページ選択");
    page1.caption("１ページ").under(pagesel);
    page2.caption("２ページ").under(pagesel);
    hyojisyu.caption("プレビュー終了");
}

void RecordPreviewWindow::on_load() {
    PreviewWindow::on_load();
    surface().scale_mode(platform::draw::scale_mode::Twips);
    Module& m = p_.module();
    m.sg_not_found = 0;
    record_ = read_told_record(app(), m.sg_file);
    if (!record_) {
        m.sg_not_found = 1;
        return;
    }
    page1.enabled(true);
    page2.enabled(record_->is_long());
    pagesel.enabled(record_->is_long());
    // Both items stay enabled after the opening: either page can be chosen, page 1 is shown.
    preview_draw();
}

SheetInput RecordPreviewWindow::input() const {
    const Module& m = p_.module();
    auto names = office_names(m.tables, record_->header);
    return {m.tables, *record_, names.area, names.office};
}

void RecordPreviewWindow::draw_page(double scale, double corner_x, double corner_y, bool bold) {
    if (!record_)
        return;
    SheetInput in = input();
    auto target = shared::print::PrintSurface::preview(*this);
    if (record_->is_long()) {
        PrintState st = PrintState::long_sheet(scale, corner_x, corner_y);
        st.bold = bold;
        long_sheet_page(target, st, in, page_);
    } else {
        PrintState st = PrintState::short_sheet(scale, corner_x, corner_y);
        st.bold = bold;
        short_sheet_page(target, st, in, short_sheet_routines());
    }
}

void RecordPreviewWindow::preview_draw() {
    if (!record_)
        return;
    caption("印刷プレビュー" + p_.module().preview_caption);
    // The page menu's states while it draws name the page: page 1 while its item is enabled.
    page_ = page1.enabled() ? 1 : 2;
    draw_page(0.8, -1, -1, false);
}

void RecordPreviewWindow::cascade_children() {
    p_.frame().arrange(0);
}

void RecordPreviewWindow::preview_draw_lower_right() {
    cls();
    draw_page(1.2, -17, -12, true);
}
void RecordPreviewWindow::preview_draw_upper_right() {
    cls();
    draw_page(1.2, -17, -1, true);
}
void RecordPreviewWindow::preview_draw_left_middle() {
    cls();
    draw_page(1.1, -1, -5, true);
}
void RecordPreviewWindow::preview_draw_upper_left() {
    cls();
    draw_page(1.2, -2.5, -1, true);
}
void RecordPreviewWindow::preview_draw_whole() {
    cls();
    draw_page(0.8, -1, -1, false);
}

void RecordPreviewWindow::siryo_print() {
    Module& m = p_.module();
    m.paper_a4 = 1;
    if (!shared::print::ask_to_print(app(), kSheetPrintQuestion, 0) || m.sg_not_found == 1 || !record_)
        return;
    CommonDialog1.cancel_error(true);
    // A cancelled dialog ends the print silently.
    if (CommonDialog1.show_printer() != 0)
        return;
    int copies = CommonDialog1.copies();
    if (copies < 1)
        return;
    print_sheet_documents(app(), input(), short_sheet_routines(), copies, 1, true);
}

} // namespace hazardlog
