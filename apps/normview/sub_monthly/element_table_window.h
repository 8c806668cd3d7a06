#pragma once
// What the sub-monthly tables of one element at every station have in common: the title, the note on how to
// print, the grid, the copy, print and return menus, the frozen print range, and the load that builds and
// reads the table before the window is first seen.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace normview {

class Normview;

class ElementTableWindow : public platform::ui::Form {
  public:
    struct Look {
        const char* caption;
        int title_width, note_width;
        const char* note;
        int fixed_rows, cols;
    };
    // The note of the tables that print the rows the user highlights.
    static constexpr const char* kPrintNote = "【印刷する場合、印刷する行をドラッグして反転（青色表示）させた"
                                              "のち、「印刷」をクリックしてください】";
    // The faces of the tables' prints.
    static constexpr const char* kMincho = "ＭＳ 明朝";
    static constexpr const char* kGothic = "ＭＳ ゴシック";
    ElementTableWindow(platform::ui::App& app, Normview& p, const char* form_name, const Look& look);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int print_row_start = 0, print_row_end = 0;

  protected:
    void design() override;
    // The print confirmation that this window opened goes with it (the daily table's month choice does so
    // itself).
    void on_unload(bool& cancel) override;
    // The load: the whole screen, then the grid and the reading; the title is set after them.
    void on_load() override;
    virtual void grid_make() = 0;
    virtual void read_table() = 0;
    virtual void copy() = 0;
    virtual void print_menu() = 0;

    // The grid laid out anew for the stations, its rows and columns as the design gives them: column c
    // width(c, u) twips of the scale's unit u, every row at the unit's height.
    GridScale begin_table_grid(const std::function<double(int c, double u)>& width);
    // The grid's rows at the scale's unit height.
    void size_rows(const GridScale& s);
    void put_cell(int r, int c, const std::string& t, int align);
    // The end of a grid's layout: with station_head the station column's head in row 0, the period's heads in
    // head_row at period_col and period_col + 1, the stations' names below head_row, the note placed
    // `note_from_right` twips from the window's right, and the grid drawn again.
    void end_grid(bool station_head, int head_row, int period_col, int note_from_right);
    // Every listed station's file of folder and prefix read under the progress window, `keep` taking each
    // line of each file in turn; a station whose file could not be read goes into `missing`.
    void read_stations(const std::string& message, int bar_max, const char* folder, const char* prefix,
                       const std::function<void(std::string_view)>& keep, MissingStations& missing);
    // The progress window, once the files are read, counting the table's months as they are edited.
    shared::ProgressWindow& begin_editing();
    // The end of the read: the grid drawn again, the progress window gone, then the warning of `missing`.
    void end_read(const MissingStations& missing);

    // Places on a landscape sheet in centimetres from the frame's corner (0.8 cm in, 1.9 cm down).
    struct SheetPen {
        const shared::print::PrintSurface& out;
        void at(double cx, double cy, const char* face, double size, const std::string& s) const;
        void rule(double x1, double y1, double x2, double y2, int w) const;
        // The rules of a sheet's heads, `width` wide: across at 0.5, 1.0 (from the last of `columns`) and
        // 1.4 cm, and down the station, period and years columns to `bottom`.
        void head_rules(double width, const std::array<double, 3>& columns, double bottom) const;
        // "資料年数" down its narrow column at x from y.
        void years_head(double x, double y) const;
    };

    Normview& p_;
    Look look_;
};

// A line of `kind` for element `code`, read as a record of `cells` cells, handed to keep(record, the cells of
// its station) in `store`; a line without a station key has no place and is left out, as are the others.
template <class Cells, class Keep>
void keep_element_line(std::string_view line, int cells, const char* kind, int code, KeyedStore<Cells>& store,
                       Keep keep) {
    const shared::normals::NormalsHead head = shared::normals::normals_head(line);
    if (head.kind != kind || head.element != code)
        return;
    shared::normals::NormalsRecord r = shared::normals::parse_normals_line(line, cells);
    int key = record_key(r);
    if (r.kind != kind || r.element != code || key == 0)
        return;
    keep(r, store[key]);
}

// The stations' cells of a table as read, under their keys; a station with no line, or outside the keys,
// has the blank cells, every value `none`.
template <class Cells> struct StationCells {
    explicit StationCells(std::int32_t none) {
        for (auto& m : blank)
            m.fill(none);
        store->fill(blank);
    }
    const Cells& of(const std::string& entry) const {
        int key = entry_key(entry);
        return key ? (*store)[key] : blank;
    }
    std::unique_ptr<KeyedStore<Cells>> store = std::make_unique<KeyedStore<Cells>>();
    Cells blank;
};

} // namespace normview
