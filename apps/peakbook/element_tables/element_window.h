#pragma once
// Form6, one item at every station by month (or three-month period), read at its load; a click on a month's
// heading opens Form1, the ten ranks of that month at every station. Both copy their grid.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include "apps/peakbook/element_tables/tables.h"

namespace peakbook {

class Peakbook;

class MonthRankWindow : public platform::ui::Form {
  public:
    MonthRankWindow(platform::ui::App& app, Peakbook& p);

    void data_print();

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_print_Click();
    Peakbook& p_;
};

class ElementWindow : public platform::ui::Form {
  public:
    ElementWindow(platform::ui::App& app, Peakbook& p);

    void data_print();

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void yoso_kyoku_data_read();
    void yoso_kyoku_output();
    void yoso_kyoku_output3();
    void month_rank_output();
    void month_rank_output3();

    ElementTable yoso_kyoku_table;
    int sel_tuki = 0;
    int load_kind = 1; // the period kind of the load, kept for the window's life

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_print_Click();
    void MSFlexGrid1_Click();
    void month_rank(bool three);
    Peakbook& p_;
};

} // namespace peakbook
