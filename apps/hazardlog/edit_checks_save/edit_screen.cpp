#include "apps/hazardlog/edit_checks_save/edit_screen.h"

#include "apps/hazardlog/program.h"

namespace hazardlog {

EditScreen::EditScreen(platform::ui::App& app, std::string name, HazardlogProgram& p)
    : Form(app, std::move(name)), p_(p) {
    make_mdi_child(p.frame());
}

platform::ui::Form& EditScreen::edit_design(std::string text, int left, int top, int width, int height) {
    return caption(std::move(text))
        .move(left, top, width, height)
        .back_color(platform::ui::rgb(255, 255, 192))
        .border_style(platform::ui::border::FixedSingle)
        .max_button(false)
        .control_box(false);
}

bool EditScreen::load_copy() {
    refused_ = !sg_data_read(app(), p_.module(), copy_, EditRead::load);
    return !refused_;
}

void EditScreen::save(EditRead what, const std::function<bool()>& put_own_part) {
    Module& m = p_.module();
    if (!sg_data_read(app(), m, copy_, what))
        return;
    if (put_own_part())
        sg_data_save(app(), m, copy_, *this);
}

} // namespace hazardlog
