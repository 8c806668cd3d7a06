#pragma once
// Form10, one station's 10-day normals of twelve elements with their statistics periods; its value table
// also holds the class boundaries of five of them, which the class-division window and the print read.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace normview {

class Normview;

// Slot 0..45, month 0..13, dekad 0..3; month 13 holds years, first and last year in dekads 1-3.
using JunData = std::array<std::array<std::array<std::int32_t, 4>, 14>, 46>;

// The slot of an element code: 1..12 the grid's elements, 21-24, 26-29, 31-34, 36-39, 41-44 the class
// boundaries of mean temperature, precipitation, sunshine, snowfall and snow depth; 0 for another code.
int jun_slot(int element_code);
// Resets the table and keeps the station's kind-"12" lines; `progress` is told the line counter.
void keep_jun_lines(const std::vector<std::string>& lines, const std::string& station, JunData& jun_data,
                    const std::function<void(int)>& progress = {});

class TenDayWindow : public platform::ui::Form {
  public:
    TenDayWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_dataprint{*this, "mnu_dataprint"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_return{*this, "mnu_return"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    JunData jun_data{};

    void grid_make();
    void jun_data_read();
    void hyo_output() {}
    void kaikyu_output();
    void jundata_print();

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    void mnu_return_Click();
    void MSFlexGrid1_Click();
    Normview& p_;
};

} // namespace normview
