#pragma once
// Form21, the continuous printing of the one-station sheet for the chosen stations of one area: one sheet a
// station, all in one print document, the table of the station being printed shown in the window's own grid.
#include "apps/netnorms/station_monthly/station_table.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"

namespace netnorms {

class Netnorms;

// "稚内(WAKKANAI)(４要素)を印刷中   残り2地点": characters 6 on of the title, and the stations still to come.
std::string series_progress_text(const std::string& chiten_title, int remaining);

class SeriesPrintWindow : public platform::ui::Form {
  public:
    SeriesPrintWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::CommandButton cmdcancell{*this, "cmdcancell"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Image Image1{*this, "Image1"};

    NormalsTable normals_table{};
    bool normals_found = false;
    int grid_max_row = 0;
    int grid_max_col = kGridMaxCol;
    int cancel_flag = 0;

    void chiten_data_read2();
    void grid_make2();
    void data_output2();
    void data_print2(const shared::print::PrintSurface& out);

  protected:
    void design() override;
    void on_load() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void cmdstart_Click();
    void controls_enabled(bool v);
    Netnorms& p_;
    bool running_ = false;
    std::string unreadable_;
    std::vector<std::string> damaged_;
};

} // namespace netnorms
