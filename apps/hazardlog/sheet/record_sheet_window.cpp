#include "apps/hazardlog/sheet/record_sheet_window.h"

#include "apps/hazardlog/program.h"

namespace hazardlog {

namespace ui = platform::ui;

Form9::Form9(ui::App& app, HazardlogProgram& p, int slot) : Form(app, "Form9"), p_(p), slot_(slot) {
    make_mdi_child(p.frame());
}

void Form9::design() {
    caption("異常気象・気象災害資料").move(0, 0, 11700, 7800);
}

void Form9::on_load() {
    record_path_ = p_.module().sg_file;
}

void Form9::on_unload(bool&) {
    if (slot_ > 0 && static_cast<std::size_t>(slot_) <= p_.sheet_free.size())
        p_.sheet_free[static_cast<std::size_t>(slot_ - 1)].free = 1;
}

} // namespace hazardlog
