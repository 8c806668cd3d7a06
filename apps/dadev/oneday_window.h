#pragma once
// frmoneday, the national one-day table: one day of the month at every station of the year, each station's
// line found in its daily file by skipping whole lines and months.
#include "apps/dadev/module.h"
#include "platform/ui/form.h"
#include "shared/shd/shd_text_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dadev {

class Dadev;

struct OneDayEntry {
    int station = 0;
    std::array<std::int32_t, 10> value{}; // columns 1 to 9
    std::string day_groups, night_groups;
};

// The line of the station, month and day, by the skipping search: never moves back, ends at the end of the
// file, reads only the lines it visits.
std::optional<OneDayEntry> search_day(shared::shd::RecordReader& file, int station, int month, int day);

class OneDayTableWindow : public platform::ui::Form {
  public:
    OneDayTableWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::ListBox lstdayselect{*this, "lstdayselect"};
    platform::ui::Label lbllist{*this, "lbllist"};
    platform::ui::Label lblchugaki{*this, "lblchugaki"};
    platform::ui::Label lblhyodai{*this, "lblhyodai"};
    platform::ui::Menu mnucopy{*this, "mnucopy"};
    platform::ui::Menu mnuclip{*this, "mnuclip"};
    platform::ui::Menu mnuprint{*this, "mnuprint"};
    platform::ui::Menu mnudayselect{*this, "mnudayselect"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    TableKey key;
    int shown_day = 0;
    std::vector<OneDayEntry> entries;
    std::vector<std::array<std::string, 12>> oneday_print_cell;
    // Stations whose daily file has a first line of none of the four lengths, at the last display.
    std::vector<int> bad_files;

  protected:
    void design() override;
    void on_load() override;

  private:
    void fill_days(int month);
    void display();
    void day_change();
    void mnuprint_Click();
    Dadev& p_;
};

// The cell texts of an entry, columns 1 to 11.
std::array<std::string, 12> oneday_cells(const Module& m, int year, const OneDayEntry& e);

} // namespace dadev
