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

  protected:
    void design() override;
    void on_load() override;

  private:
    std::string caption_;
    platform::ui::Color back_color_;
    bool control_box_ = true;
};

} // namespace shared
