#pragma once
// What the sub-monthly tables of one element at every station have in common: the title, the note on how to
// print, the grid, the copy, print and return menus, the frozen print range, and the load that builds and
// reads the table before the window is first seen.
#include "apps/normview/all_station/all_station.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace normview {

class Normview;

class ElementTableWindow : public platform::ui::Form {
  public:
    ElementTableWindow(platform::ui::App& app, Normview& p, const char* form_name);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int print_row_start = 0, print_row_end = 0;

  protected:
    struct Look {
        const char* caption;
        int title_width, note_width;
        const char* note;
        int fixed_rows, cols;
    };
    void design_table(const Look& look);
    // The load: the whole screen, then the grid and the reading; the title is set after them.
    void on_load() override;
    virtual void build_and_read() = 0;
    virtual void copy() = 0;
    virtual void print_menu() = 0;
    Normview& p_;
};

} // namespace normview
