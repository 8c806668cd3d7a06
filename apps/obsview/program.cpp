#include "apps/obsview/program.h"

#include <memory>

namespace obsview {

ObsviewProgram::ObsviewProgram(platform::ui::App& app) : app_(app), form4_(app, module_) {}

void ObsviewProgram::start() {
    // The code tables come first, as at every start; the selection windows that lead to the display window
    // are not part of this program yet, so the display window opens empty (no display was requested).
    fill_code_tables(module_);
    form4_.show();
}

} // namespace obsview

void register_obsview() {
    platform::ui::register_program(
        {"obsview", obsview::kTitle,
         [](platform::ui::App& app) { return std::make_unique<obsview::ObsviewProgram>(app); },
         APP_FILES_DIR});
}
