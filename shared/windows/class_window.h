#pragma once
// Form23, the class divisions of one element of a normals table window: for each month, the year and each 3-month
// period the normal and the four boundaries of its five classes.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <memory>
#include <vector>

namespace shared {

class ClassWindow : public platform::ui::Form {
  public:
    explicit ClassWindow(platform::ui::App& app);

    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::Label lbltokei{*this, "lbltokei"};
    platform::ui::Label lblnenshu{*this, "lblnenshu"};
    platform::ui::ControlArray<platform::ui::Label> lblkubun{*this, "lblkubun"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Line Line3{*this, "Line3"};
    platform::ui::Line Line4{*this, "Line4"};
    platform::ui::ControlArray<platform::ui::Label> Label4{*this, "Label4"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // lbldata1 .. lbldata25, each indexed 0..5.
    platform::ui::ControlArray<platform::ui::Label>& lbldata(int line) {
        return *lbldata_[static_cast<std::size_t>(line - 1)];
    }

  protected:
    void design() override;
    void on_load() override;

  private:
    std::vector<std::unique_ptr<platform::ui::ControlArray<platform::ui::Label>>> lbldata_;
};

} // namespace shared
