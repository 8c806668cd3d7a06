#pragma once
// Form1, the start screen: what the program needs, its date and version; "続行" goes on, "終了" ends at once.
#include "platform/ui/form.h"

namespace hazardlog {

class StartScreen : public platform::ui::Form {
  public:
    explicit StartScreen(platform::ui::App& app);

    platform::ui::ControlArray<platform::ui::Label> Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::CommandButton Command1{*this, "Command1"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
};

} // namespace hazardlog
