#pragma once
// Form4, the continuous print: the two-sheet station table of every station chosen in the list, read, shown
// and printed one after the other into one printer document, with a progress text, a bar and a cancel
// button that stops the run before the next station.
#include "apps/normview/all_station/all_station.h"
#include "apps/normview/station_table.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace normview {

class Normview;

// "稚内 (わっかない)を印刷中   残り2地点": the title from its sixth character, and the stations after this one.
std::string series_progress_text(const std::string& chiten_title, int remaining);

class SeriesPrintWindow : public platform::ui::Form {
  public:
    SeriesPrintWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    StationTables tables;
    bool print_cancel = false;

    void chiten_data_read();
    void grid_make2();
    void data_output2();
    void data_print(const shared::print::PrintSurface& out);

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdprint_Click();
    void cmdclose_Click();
    Normview& p_;
    MissingStations unread_; // stations of the run whose files could not all be read
};

} // namespace normview
