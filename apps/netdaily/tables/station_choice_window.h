#pragma once
// Form12 "印刷する地点の選択": the stations of the shown area day to print. Modeless beside the data window; it
// remembers what it listed, so that it never prints a table that changed under it.
#include "platform/ui/form.h"

#include <string>

namespace netdaily {

class Netdaily;

class StationChoiceWindow : public platform::ui::Form {
  public:
    StationChoiceWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label lblhyoji_chitenshu{*this, "lblhyoji_chitenshu"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdstart_Click();

    Netdaily& p_;
    int listed_group_ = 0, listed_count_ = 0;
    std::string listed_day_;
};

} // namespace netdaily
