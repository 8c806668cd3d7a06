#include "apps/obsview/program.h"

#include "apps/obsview/reference_tables.h"

#include <memory>

namespace obsview {

namespace ui = platform::ui;

namespace {

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.title = kTitle;
    d.version = "3.0C";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地上気象観測原簿と日別値資料の値を編集したものです";
    return d;
}

shared::PathDialogOptions path_options(ObsviewProgram& p) {
    shared::PathDialogOptions o;
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "d:\\";
    o.data_path = &p.module().data_path;
    o.on_saved = [&p] { p.selection().drive(); };
    return o;
}

} // namespace

ObsviewProgram::ObsviewProgram(ui::App& app)
    : app_(app), frame_(app, *this), splash_(app, splash_design()), commentary_(app),
      path_dialog_(app, path_options(*this)), selection_(app, *this), display_(app, module_),
      day_window_(app, *this), month_window_(app, *this), print_windows_(app, display_) {
    splash_.make_mdi_child(frame_);
    selection_.make_mdi_child(frame_);
}

void ObsviewProgram::start() {
    frame_.show();
}

int ObsviewProgram::new_display_window() {
    int slot = shared::find_free_index(display_windows, window_free);
    if (slot == 0)
        return 0;
    auto& window = display_windows[static_cast<std::size_t>(slot - 1)];
    if (!window)
        window = std::make_unique<ObservationTableWindow>(app_, module_);
    window->tag(std::to_string(slot));
    window->show();
    current_slot = slot;
    return slot;
}

ObsviewProgram& program_of(ui::App& app) {
    // The frame window lives for the whole run and knows its program.
    auto* frame = dynamic_cast<FrameWindow*>(app.find_form("MDIForm1"));
    if (!frame)
        throw ui::Error(91, "Object variable not set");
    return frame->program();
}

} // namespace obsview

void register_obsview() {
    platform::ui::register_program(
        {"obsview", obsview::kTitle,
         [](platform::ui::App& app) { return std::make_unique<obsview::ObsviewProgram>(app); },
         APP_FILES_DIR});
}
