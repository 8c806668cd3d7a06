#include "apps/hazardlog/preview/preview_window.h"

#include "apps/hazardlog/program.h"
#include "apps/hazardlog/sheet/sheet_texts.h"

namespace hazardlog {

namespace hz = shared::hazard;
namespace ui = platform::ui;

namespace {
shared::print::PreviewDesign form5_design() {
    shared::print::PreviewDesign d;
    d.form_name = "Form5";
    d.caption = "印刷プレビュー";
    d.close_caption = "プレビュー終了";
    return d;
}
} // namespace

Form5::Form5(ui::App& app, HazardlogProgram& p) : PreviewWindow(app, form5_design()), p_(p) {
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

void Form5::design() {
    PreviewWindow::design();
    // The page menu and the end item stand in place of the shared close item.
    mnu_close.visible(false);
    pagesel.caption("ページ選択");
    page1.caption("１ページ").under(pagesel);
    page2.caption("２ページ").under(pagesel);
    hyojisyu.caption("プレビュー終了");
}

void Form5::on_load() {
    PreviewWindow::on_load();
    surface().scale_mode(platform::draw::scale_mode::Twips);
    Module& m = p_.module();
    m.sg_not_found = 0;
    app().mouse_pointer(ui::pointer::Hourglass);
    record_ = hz::read_event_record(m.sg_file);
    app().mouse_pointer(ui::pointer::Default);
    if (!record_) {
        app().msgbox("ファイルが見つかりません\rファイルの存在を確認して下さい", ui::mb::Exclamation, "注意");
        m.sg_not_found = 1;
        return;
    }
    page1.enabled(true);
    page2.enabled(record_->is_long());
    pagesel.enabled(record_->is_long());
    preview_draw();
    if (record_->is_long())
        page1.enabled(false);
}

void Form5::preview_draw() {
    if (!record_)
        return;
    Module& m = p_.module();
    caption("印刷プレビュー" + m.preview_caption);
    auto names = office_names(m.tables, record_->header);
    SheetInput in{m.tables, *record_, names.area, names.office};
    auto target = shared::print::PrintSurface::preview(*this);
    if (record_->is_long()) {
        PrintState st = PrintState::long_sheet(0.8, -1, -1);
        long_sheet_page(target, st, in, page1.enabled() ? 1 : 2);
    } else {
        PrintState st = PrintState::short_sheet(0.8, -1, -1);
        short_sheet_page(target, st, in, short_sheet_routines());
    }
}

} // namespace hazardlog
