#pragma once
// The blank full-screen window that stands behind a program's other windows for the whole run.
#include "platform/ui/form.h"

#include <string>

namespace shared {

class BackdropWindow : public platform::ui::Form {
  public:
    BackdropWindow(platform::ui::App& app, std::string form_name, std::string caption,
                   platform::ui::Color back_color);
    // Programs whose backdrop must not be closed by the user take the close box away.
    void set_control_box(bool v);
    // Programs whose backdrop holds the run together end when it goes.
    void set_ends_program(bool v) { ends_program_ = v; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    bool ends_program_ = false;
    std::string caption_;
    platform::ui::Color back_color_;
    bool control_box_ = true;
};

} // namespace shared
