#pragma once
// frmtuki, the statistics table: one row per station of the year, the 46 elements of one month or one 10-day
// period, read from each station's statistics file. A click on a station opens its daily values.
#include "apps/dadev/module.h"
#include "platform/ui/form.h"
#include "shared/s10dm/s10dm_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dadev {

class Dadev;

class StatsTableWindow : public platform::ui::Form {
  public:
    StatsTableWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Label lblhyodai{*this, "lblhyodai"};
    platform::ui::Label lblbiko{*this, "lblbiko"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label lblchuugaki{*this, "lblchuugaki"};
    platform::ui::Menu mnu_kansho{*this, "mnu_kansho"};
    platform::ui::Menu mnucopy{*this, "mnucopy"};
    platform::ui::Menu mnuclip{*this, "mnuclip"};
    platform::ui::Menu mnuprintout{*this, "mnuprintout"};
    platform::ui::Menu mnu_heinen{*this, "mnu_heinen"};
    platform::ui::Menu mnu_heinensa{*this, "mnu_heinensa"};
    platform::ui::Menu mnuclose{*this, "mnuclose"};

    // What the table was built from, and what it read and shows (station positions from 1; [0] unused).
    TableKey key;
    std::vector<std::array<std::int32_t, 47>> tuki_data;
    std::vector<std::array<std::string, 51>> tuki_print_cell;
    std::vector<char> found;

  protected:
    void design() override;
    void on_load() override;

  private:
    void read_records();
    void fill_grid();
    void grid_click();
    Dadev& p_;
};

// Reads the statistics of every station of the key (fields 1 to 46; a station without a record keeps
// zeros). `step` reports each station's position.
struct StatsRead {
    std::vector<std::array<std::int32_t, 47>> data;
    std::vector<char> found; // the station's record was read
    // The station files that are there but could not be read, or were read damaged: each its line of the
    // message, the file and why.
    std::vector<std::string> unreadable;
};
// Names the station files (`what`) that are there but could not be read, in one box: `lines` as read_stats
// makes them.
void tell_unreadable(platform::ui::App& app, std::string_view what, const std::vector<std::string>& lines);

StatsRead read_stats(const std::string& data_path, const TableKey& key,
                     const std::function<void(int)>& step = {});

// Reads each station of the key's statistics file and hands its last record of the key's month and period to
// `take` with the station's position (1..count); `step` reports each position taken. Returns the lines of
// the files that are there but could not be read, or were read damaged (a damaged file still gives what it
// holds).
std::vector<std::string> read_station_records(const std::string& data_path, const TableKey& key,
                                              const std::function<void(int, const shared::s10dm::Record&)>& take,
                                              const std::function<void(int)>& step = {});

} // namespace dadev
