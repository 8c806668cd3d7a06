#pragma once
// Form6, the first snow cap of the mountains as the observing offices see it: one mountain, all mountains, the
// earliest dates and one cold-season year, read from the smsp*.csv files while the window loads.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include "apps/frostbook/snow_cap_file.h"

#include <memory>
#include <string>

namespace frostbook {

class Frostbook;
struct BlockSheet;

// A year cell of a coded first-snow-cap value and its break value.
std::string cap_cell(int v, int break_value);
// The earliest-date text of an 8-character year-month-day string.
std::string cap_earliest(const std::string& s);

class SnowCapWindow : public platform::ui::Form {
  public:
    SnowCapWindow(platform::ui::App& app, Frostbook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_yamachange{*this, "mnu_yamachange"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void yama_data_read();
    void yama_output();
    void yama_print();
    void yama_kyoku_print();
    void yama_nen_print();

    // Kept for the whole run, as the window's tables are.
    std::unique_ptr<SnowCapTables> tables = std::make_unique<SnowCapTables>();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_print_Click();
    void mnu_close_Click();
    void block_print(const BlockSheet& d);
    std::string office_name(int j) const;

    Frostbook& p_;
};

} // namespace frostbook
