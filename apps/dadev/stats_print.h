#pragma once
// Form5, the print range of the statistics table, and the print itself: the table of the frmtuki that opened
// it on up to four A4 portrait sheets (stations 1 to 80 and the rest, each as a left and a right sheet).
#include "platform/ui/form.h"
#include "shared/print/print_surface.h"

namespace dadev {

class Dadev;
class StatsTableWindow;
struct Module;

class StatsPrintRangeWindow : public platform::ui::Form {
  public:
    StatsPrintRangeWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ControlArray<platform::ui::OptionButton> Optprint{*this, "Optprint"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton cmdcansell{*this, "cmdcansell"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdprint_Click();
    Dadev& p_;
};

// Draws the sheets of the range (1: sheets 1 and 2, 2: sheets 3 and 4, 3: all four) of the table.
void draw_stats_sheets(const shared::print::PrintSurface& p, const Module& m, const StatsTableWindow& t,
                       int range);

} // namespace dadev
