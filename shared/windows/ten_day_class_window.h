#pragma once
// Form17, the class divisions of one element of a 10-day normals table: for each 10-day period of half a
// year the normal and the four boundaries of its five classes, with a menu that switches the half year.
// The window only shows what its table window writes into it; the half-year menus call back into that window.
// The programs that carry it lay it out each in its own way: their places come in through the design hook.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shared {

using TenDayClassRows = std::vector<std::unique_ptr<platform::ui::ControlArray<platform::ui::Label>>>;
// The value rows of a 10-day class window, lbldata1 .. lbldata18: the first six carry the month as item 0,
// every row the period and the five values as items 1..6.
TenDayClassRows ten_day_class_rows(platform::ui::Form& f);

class TenDayClassWindow;

struct TenDayClassDesign {
    std::string caption = "旬別値(階級区分)";
    // The design size; 0 leaves the window's size to the load (load_width, load_height).
    int width = 11670, height = 7980;
    // The design words of the five class headings, lowest class first.
    std::vector<std::string> kubun = {"かなり", "      少ない", "平年並", "    多い", "かなり"};
    // The order the five class headings are loaded in: a heading loaded later lies over an earlier one.
    std::vector<int> kubun_order = {0, 1, 2, 3, 4};
    // The arrays of the "≦" and "＜" signs over the first row: their names and sizes.
    struct Signs {
        std::string name;
        int count;
    };
    std::vector<Signs> signs = {{"Label5", 4}, {"Label6", 4}};
    std::string period_menu = "期間の変更";
    std::string separator = "mnu_bar";
    std::string close_menu = "前の表示に戻る";
    // Places, sizes, fonts and colours of the controls, where a program lays the window out its own way;
    // unset, the window takes its own layout.
    std::function<void(TenDayClassWindow&)> layout;
    // A size set as the window loads (its outer size, centred after), and the class headings' backgrounds
    // set then, lowest class first; 0 and empty set nothing.
    int load_width = 0, load_height = 0;
    std::vector<platform::ui::Color> load_kubun_backs;
    // The half year chosen in the menu: 1 January to June, 2 July to December. The table refills the window
    // and says true, and the menus follow; false when there is nothing to show and the window keeps it all.
    std::function<bool(int)> on_period;
};

class TenDayClassWindow : public platform::ui::Form {
  public:
    TenDayClassWindow(platform::ui::App& app, TenDayClassDesign design);

    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::Label lbltokei{*this, "lbltokei"};
    platform::ui::Label lblnenshu{*this, "lblnenshu"};
    platform::ui::ControlArray<platform::ui::Label> Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Label> lblkubun{*this, "lblkubun"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Line Line3{*this, "Line3"};
    platform::ui::Line Line4{*this, "Line4"};

  private:
    std::vector<std::unique_ptr<platform::ui::ControlArray<platform::ui::Label>>> signs_;

  public:
    platform::ui::Menu mnu_kikan{*this, "mnu_kikan"};
    platform::ui::Menu mnu_kikan1{*this, "mnu_kikan1"};
    platform::ui::Menu mnu_separator;
    platform::ui::Menu mnu_kikan2{*this, "mnu_kikan2"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // The sign arrays in the order of the design's signs.
    platform::ui::ControlArray<platform::ui::Label>& signs(int n) {
        return *signs_[static_cast<std::size_t>(n)];
    }
    // lbldata1 .. lbldata18: item 0 the month (arrays 1..6), 1 the period, 2..6 the normal and boundaries.
    platform::ui::ControlArray<platform::ui::Label>& lbldata(int r) {
        return *lbldata_[static_cast<std::size_t>(r - 1)];
    }
    // The half-year menus' state for a fresh fill: January to June.
    void first_half();

  protected:
    void design() override;
    void on_load() override;

  private:
    void own_layout();
    void period(int kikan);
    TenDayClassDesign d_;
    TenDayClassRows lbldata_;
};

} // namespace shared
