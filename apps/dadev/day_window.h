#pragma once
// frmday, the daily values of one station for the month: one row per day from the station's daily file,
// reached from a station row of the statistics table or from the station map.
#include "apps/dadev/module.h"
#include "platform/ui/form.h"

#include <array>
#include <cstdint>
#include <string>

namespace dadev {

class Dadev;

// The days of one station and month read from its daily file.
struct DayTable {
    std::array<std::array<std::int32_t, 23>, 32> value{}; // [day][column 1..22], 2 where no line was read
    std::array<std::string, 32> day_groups, night_groups; // 20 characters each (long lines)
    int days = 0;                                         // the days of the month of the last line taken
    bool long_line = true;
    bool bad_length = false; // the first line had none of the four lengths
    DayTable();
};

// Reads the lines of the station and month; lines with a day outside 1 to 31 or more than 31 days are passed
// over.
DayTable read_day_table(std::string_view bytes, int station, int month);

class DailyValuesWindow : public platform::ui::Form {
  public:
    DailyValuesWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label lblshubetu{*this, "lblshubetu"};
    platform::ui::Label lblchugaki{*this, "lblchugaki"};
    platform::ui::Label lblhyodai{*this, "lblhyodai"};
    platform::ui::Menu mnucopy{*this, "mnucopy"};
    platform::ui::Menu mnuclip{*this, "mnuclip"};
    platform::ui::Menu mnuprint{*this, "mnuprint"};
    platform::ui::Menu mnuchiten{*this, "mnuchiten"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    // Shows the daily values of sel_chiten for the month (0: sel_month).
    void daydisplay(int month = 0);

    // What the last display showed: its year, month, station and the station's name.
    int shown_year = 0, shown_month = 0, shown_station = 0;
    std::string station_name;
    int shown_days = 0;
    std::array<std::array<std::string, 25>, 32> day_print_cell;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnuprint_Click();
    Dadev& p_;
};

// The station note of the daily values and their print by the kind flag; empty for none.
std::string day_note(std::int32_t flag, int year, int month);

} // namespace dadev
