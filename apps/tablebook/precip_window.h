#pragma once
// Form15, table 60: the monthly maximum 24-hour precipitation of every station with its day, and the year's
// maximum with its date; the copy and the print in two sheets of 80 stations.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/stores.h"

namespace tablebook {

class Tablebook;

class PrecipWindow : public platform::ui::Form {
  public:
    PrecipWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_table60print{*this, "mnu_table60print"};
    platform::ui::Menu mnu_table60print1{*this, "mnu_table60print1"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu mnu_table60print2{*this, "mnu_table60print2"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void open(PrecipTable table);
    void grid_make();
    void data_output();
    void table60print();

    int print_part = 1;
    const PrecipTable& table() const { return t_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void tbl60_kata_print(const shared::print::PrintSurface& pr);
    void mnu_close_Click();
    Tablebook& p_;
    PrecipTable t_;
};

} // namespace tablebook
