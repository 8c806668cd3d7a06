#pragma once
// FrmEdit, the start-up window and selection menu: data path, year and month of the station index, element,
// data content, display form, the area map and the area's stations, and the start of the table windows.
#include "platform/ui/form.h"
#include "shared/network/station_index.h"
#include "shared/windows/area_map.h"

namespace netdaily {

class Netdaily;

class StartWindow : public platform::ui::Form {
  public:
    StartWindow(platform::ui::App& app, Netdaily& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lbldrive{*this, "lbldrive"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::Label lblmonth{*this, "lblmonth"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option4{*this, "Option4"};
    platform::ui::OptionButton Option5{*this, "Option5"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::OptionButton Option3{*this, "Option3"};
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::OptionButton Option6{*this, "Option6"};
    platform::ui::OptionButton Option7{*this, "Option7"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdexplanation{*this, "cmdexplanation"};
    platform::ui::CommandButton cmdpath{*this, "cmdpath"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::Label Label2{*this, "Label2"};
    shared::AreaMap map{*this};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};

    // The year-month scan of the data tree: refills the year list and empties the month list.
    void data_kensaku();
    // After the path dialog has written a new data path.
    void path_changed();
    // Called by the table windows when they close: the start button waits for a fresh area or station click.
    void table_closed(bool clear_station_selection);

    bool one_station_form() const { return Option6.value() != 0; }
    bool area_form() const { return Option7.value() != 0; }
    const shared::network::StationIndex& index() const { return index_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstyear_Click();
    void lstmonth_Click();
    void element_option(int snow);
    void content_option(int kind);
    void form_option();
    void Label1_Click(int code);
    void lstchiten_Click();
    void cmdstart_Click();
    void start_enabled(bool on);
    void show_path();
    void label_filter();
    std::string list_line(const shared::network::IndexEntry& e) const;

    Netdaily& p_;
    shared::network::StationIndex index_;
};

} // namespace netdaily
