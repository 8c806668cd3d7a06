#pragma once
// Form14, one snow item's monthly, annual and (for the depths) 3-month normals at every station of an area,
// one row a station, with its copy and its print on landscape sheets of 35 stations.
#include "apps/drifttable/snow_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"
#include "shared/windows/progress_window.h"

#include <functional>

#include <string>
#include <vector>

namespace drifttable {

class Drifttable;
struct State;

// The title line of a table of every station of an area: the element, the area and how many stations.
std::string area_title_line(const State& st);
// The question before an area print on landscape sheets; false when it is declined, the pointer restored.
bool ask_area_print(platform::ui::App& app, int stations);

// The stations of an area read into their rows (1..count); every file not read, and the files read though
// their text is damaged (as shared::damaged_file_line tells them; their rows hold what their lines gave).
struct AreaRead {
    std::vector<AreaRow> rows;
    struct Unread {
        std::string entry; // the station as its list names it
        std::string path;
    };
    std::vector<Unread> unread; // every file not read, the monthly pass's first
    std::vector<std::string> damaged;
};
AreaRead read_area(const std::string& data_path, const std::string& area, const std::vector<std::string>& entries,
                   int code, const std::function<void(int pass, int j)>& progress = {});

// The station lines of an area print, 35 a sheet on at most two sheets: `frame` draws a sheet's head before
// its first line (the sheet, the sheets and the stations on it), `line` the k-th line of a sheet for station
// s; the bar counts the stations and a new page follows the first sheet.
inline constexpr int kStationsPerSheet = 35;
inline int area_sheets(int stations) {
    return stations <= kStationsPerSheet ? 1 : 2;
}
void area_sheet_lines(shared::ProgressWindow& progress, const shared::print::PrintSurface& out, int stations,
                      const std::function<void(int sheet, int sheets, int on_sheet)>& frame,
                      const std::function<void(int k, int station)>& line);

class AreaWindow : public platform::ui::Form {
  public:
    AreaWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_printgo{*this, "mnu_printgo"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};
    platform::ui::Menu mnu_yoso{*this, "mnu_yoso"};

    std::vector<AreaRow> fuken_heinen_data; // 1..count
    int last_col = 29;

    void grid_make();
    void data_read();
    void data_output();
    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    Drifttable& p_;
};

} // namespace drifttable
