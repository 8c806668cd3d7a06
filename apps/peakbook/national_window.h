#pragma once
// The national ranking: form14, the choice between the stations' first values and their ranked values, and
// Form13, whose load reads the national file of the item, ranks every month and fills the table.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include "apps/peakbook/national.h"

#include <array>

namespace peakbook {

class Peakbook;

class ChoiceWindow : public platform::ui::Form {
  public:
    ChoiceWindow(platform::ui::App& app, Peakbook& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdselect{*this, "cmdselect"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdselect_Click();
    Peakbook& p_;
};

class NationalWindow : public platform::ui::Form {
  public:
    NationalWindow(platform::ui::App& app, Peakbook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void top10_data_read();
    void top10_output();
    void top10_output3();

    NationalTable table;
    std::array<TopList, 14> top; // months 1..13

  protected:
    void design() override;
    void on_load() override;

  private:
    void output(bool three);
    Peakbook& p_;
};

} // namespace peakbook
