#pragma once
// Form5, the per-station view: the chosen station's rank file read into rank_table, the first ranks of every
// item by month (or three-month period) in the grid, the click on an item name that opens the ten-rank
// window, the copy, the one-sheet print and the close.
#include "apps/peakbook/table_texts.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"

#include <array>
#include <string>
#include <vector>

namespace peakbook {

class Peakbook;

// rank_table: item 0..162, month 1..13, rank 0..10. Entry 0 is the station, a blank and columns 31-42;
// entries 1..10 the RankFields.
class RankTable {
  public:
    static constexpr int kItems = 163, kMonths = 14, kRanks = 11;
    RankTable() : cells_(static_cast<std::size_t>(kItems * kMonths * kRanks)) {}
    const std::string& at(int item, int month, int rank) const { return cells_[index(item, month, rank)]; }
    std::string& at(int item, int month, int rank) { return cells_[index(item, month, rank)]; }
    void clear();
    // The lines of the station's file: lines of other stations, and lines whose item or month lies outside
    // the table, are skipped. `on_item` follows each line taken (the reading bar).
    void fill(const std::vector<std::string>& lines, int station,
              const std::function<void(int)>& on_item = {});

  private:
    static std::size_t index(int i, int m, int r) {
        return static_cast<std::size_t>((i * kMonths + m) * kRanks + r);
    }
    TableTexts cells_;
};

// The tables' copy: tab-separated, the title line first, "クリップボードに貼りつけました".
void copy_table(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title);
// The one-sheet prints' question and ending: the printer set to A4 landscape first, then the question;
// `draw` runs only on Yes; the job's end is reported (a failed one says so).
void print_one_sheet(platform::ui::App& app, platform::ui::Grid& grid,
                     const std::function<void(const shared::print::PrintSurface&)>& draw);
// The same frame for a print of any question and orientation (the sheets end with new pages of their own).
void print_run(platform::ui::App& app, platform::ui::Grid& grid, const std::string& question, bool portrait,
               const std::function<void(const shared::print::PrintSurface&)>& draw);
// A text and a ruled line of the one-sheet prints, at centimetres from the page origin.
void text_cm(const shared::print::PrintSurface& pr, double x, double y, const char* face, double size,
             const std::string& text);
// A text of a tight cell, drawn after its rules: at its place, moved the least (at most half a millimetre)
// only where its ink would touch or cross one of them.
void text_cm_clear(const shared::print::PrintSurface& pr, double x, double y, const char* face, double size,
                   const std::string& text);
void rule_cm(const shared::print::PrintSurface& pr, double x1, double y1, double x2, double y2);

class StationWindow : public platform::ui::Form {
  public:
    StationWindow(platform::ui::App& app, Peakbook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};

    void kyokuchi_data_read();
    void kyokuchi_output();
    void kyokuchi_output3();
    void chiten_output();
    void chiten_output3();
    void data_print();

    RankTable rank_table;
    std::array<std::string, 36> row_komoku_name;

  protected:
    void design() override;
    void on_load() override;

  private:
    void MSFlexGrid1_Click();
    void build(bool three);
    void ranks(bool three);
    Peakbook& p_;
};

} // namespace peakbook
