#pragma once
// Form7, the choice of the daily table's layout, and Form13, one station's daily normals in layout A (days
// down, months across) or B (elements down, the 366 days across).
#include "apps/netnorms/submonthly/daily_table.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <string>

namespace netnorms {

class Netnorms;

class DailyLayoutWindow : public platform::ui::Form {
  public:
    DailyLayoutWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton OptionA{*this, "OptionA"};
    platform::ui::OptionButton OptionB{*this, "OptionB"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::CommandButton cmdselect{*this, "cmdselect"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Netnorms& p_;
};

class DailyWindow : public platform::ui::Form {
  public:
    DailyWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_yoso{*this, "mnu_yoso"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    std::array<std::string, 9> yoso_caption, unit_caption; // 1..8
    int col_count = 0;
    int yoso_rows = 0;
    bool nensu_flag = false;

    void grid_makeA();
    void grid_makeB();
    void day_data_read();
    void daydata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    bool snow() const;
    bool layout_a() const;
    Netnorms& p_;
};

} // namespace netnorms
