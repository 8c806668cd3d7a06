#pragma once
// The selection window (form form7): the map of Japan with the station labels, the two year lists (register
// files and the older daily text files), the month list and the buttons. Its first showing fills the
// reference tables behind the title window; its load rescans the data root or, after a return from the
// display window, redraws from the last scan.
#include "apps/obsview/module.h"
#include "platform/ui/form.h"
#include "shared/windows/station_map.h"

#include <string>
#include <vector>

namespace obsview {

class ObsviewProgram;

class StationChoiceWindow : public platform::ui::Form {
  public:
    StationChoiceWindow(platform::ui::App& app, ObsviewProgram& p);

    shared::StationMap map{*this, shared::menu_map_layout()};
    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::ControlArray<platform::ui::Label> lblmsg2{*this, "lblmsg2"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label lbldrive{*this, "lbldrive"};
    platform::ui::Label Label7{*this, "Label7"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label6{*this, "Label6"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::Label lblgenboyear{*this, "lblgenboyear"};
    platform::ui::ListBox lstgenboyear{*this, "lstgenboyear"};
    platform::ui::Label lblsdpyear{*this, "lblsdpyear"};
    platform::ui::ListBox lstsdpyear{*this, "lstsdpyear"};
    platform::ui::Label lblmonth{*this, "lblmonth"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::CommandButton cmdzivirur{*this, "cmdzivirur"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmddrive{*this, "cmddrive"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};

    // The rescan of the data root: the year folders of both kinds of data, and the year lists.
    void drive();
    // "表示": checks the choice, builds the register file's path and opens the display window.
    void hyoji();

    // The name of the station of a map label: 89532 for 532, else 47000 + index.
    static std::string station_number_text(int index);

  protected:
    void design() override;
    void on_load() override;

  private:
    void initialise();
    void lstgenboyear_Click();
    void lstsdpyear_Click();
    void lblchiten_Click(int index);
    void lstmonth_Click();
    void cmddrive_Click();

    void show_path();
    void list_genbo_years();
    void list_sdp_years(int lowest);
    // A new year or a new data root: no station or month of the choice before stays chosen.
    void forget_station_and_month();
    void show_map();

    ObsviewProgram& p_;
    Module& m_;
    bool initialised_ = false;
};

// The root of one kind of data: the data root, one backslash, and the kind's folder ("surface\genbo\").
std::string kind_root(const Module& m, const char* kind);
// The register file of the chosen station, year and month.
std::string genbo_file_path(const Module& m);
// The day brought inside a new month: a day past the end of the month becomes its last day, in sel_day and
// sdp_last_day (February has 29 days in the years divisible by 4).
void fit_day_to_month(Module& m);
// The font size of the current-path label by the length of the path.
double drive_label_size(const std::string& path);

} // namespace obsview
