#pragma once
// Form4, the table window: one table of one station or ship, month and observation time in its grid, laid
// out and filled by the read of the map window. Its menus copy, save and print the table and lead back to the
// choice of year and month, kind or station.
#include "apps/zidu/module.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace zidu {

class Zidu;

class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Zidu& program);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    platform::ui::Menu mnu_close{*this, "mnu_close"};
    platform::ui::Menu filemnu{*this, "filemnu"};
    platform::ui::Menu opennewshiryo{*this, "opennewshiryo"};
    platform::ui::Menu renewspl{*this, "renewspl"};
    platform::ui::Menu renewmon{*this, "renewmon"};
    platform::ui::Menu renewkansoku{*this, "renewkansoku"};
    platform::ui::Menu renewond{*this, "renewond"};
    platform::ui::Menu renewkaze{*this, "renewkaze"};
    platform::ui::Menu renewindex{*this, "renewindex"};
    platform::ui::Menu mnu_path{*this, "mnu_path"};
    platform::ui::Menu chcddrv{*this, "chcddrv"};
    platform::ui::Menu splend{*this, "splend"};
    platform::ui::Menu prgend{*this, "prgend"};
    platform::ui::Menu mnu_yosochange{*this, "mnu_yosochange"};
    platform::ui::Menu mnu_yearmonth{*this, "mnu_yearmonth"};
    platform::ui::Menu seipoint{*this, "seipoint"};
    platform::ui::Menu datacopy{*this, "datacopy"};
    platform::ui::Menu filecopy{*this, "filecopy"};
    platform::ui::Menu mnu_dummy1{*this, "mnu_dummy1"};
    platform::ui::Menu selsavefile{*this, "selsavefile"};
    platform::ui::Menu mnu_dummy2{*this, "mnu_dummy2"};
    platform::ui::Menu clcopy{*this, "clcopy"};
    platform::ui::Menu mnu_dummy3{*this, "mnu_dummy3"};
    platform::ui::Menu shiteihan{*this, "shiteihan"};
    platform::ui::Menu splpr{*this, "splpr"};
    platform::ui::Menu splpri{*this, "splpri"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu repri{*this, "repri"};
    // Hidden and disabled: the program draws none of its three charts; the menu keeps their place in the bar.
    platform::ui::Menu graph{*this, "graph"};
    platform::ui::Menu htchart{*this, "htchart"};
    platform::ui::Menu ptchart{*this, "ptchart"};
    platform::ui::Menu aroft{*this, "aroft"};
    platform::ui::Menu splhelp{*this, "splhelp"};
    platform::ui::Menu windo{*this, "windo"};
    platform::ui::Menu wincasc{*this, "wincasc"};
    platform::ui::Menu wintileh{*this, "wintileh"};
    platform::ui::Menu wintilev{*this, "wintilev"};
    platform::ui::Menu iconarra{*this, "iconarra"};

    // The window's own slot in the table windows (0 for the window every read fills).
    int myindex = 0;
    // The file names this window's table was read from, handed to the map window by seipoint.
    std::array<std::string, 8> own_files;

    Zidu& program() { return p_; }

    void seipoint_Click();
    void mnu_yearmonth_Click();
    void splhelp_Click();
    void chcddrv_Click();

  protected:
    void design() override;
    void on_load() override;
    void on_resize() override;
    void on_unload(bool& cancel) override;

  private:
    void size_grid();
    Zidu& p_;
};

} // namespace zidu
