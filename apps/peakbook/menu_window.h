#pragma once
// Form2, the menu that stays open for the whole run: the start-up (splash, settings, probe, station index,
// code tables), the period choice, the display forms, the station map, the element and item lists, and the
// start of the display windows.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/station_map.h"

#include <string>

namespace peakbook {

class Peakbook;

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Peakbook& p);

    shared::StationMap map;
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton cmddrive{*this, "cmddrive"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::OptionButton Option1{*this, "Option1"};
    platform::ui::OptionButton Option2{*this, "Option2"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::CommandButton cmdchitenbetu_hyoji{*this, "cmdchitenbetu_hyoji"};
    platform::ui::CommandButton cmdyosobetu_hyoji{*this, "cmdyosobetu_hyoji"};
    platform::ui::CommandButton cmdall_kyokuchi{*this, "cmdall_kyokuchi"};
    platform::ui::CommandButton cmdtop10_hyoji{*this, "cmdtop10_hyoji"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::PictureBox Picture3{*this, "Picture3"};
    platform::ui::PictureBox Picture4{*this, "Picture4"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::Label lblkomoku{*this, "lblkomoku"};
    platform::ui::ListBox lstkomoku{*this, "lstkomoku"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::CommandButton cmdsetumei{*this, "cmdsetumei"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};

    void all_kyokuchi_hyoji();
    void yosobetu_hyoji();
    // Nothing on the menu reaches it: its button stays hidden.
    void top10_hyoji();
    void chitenbetu_hyoji();
    // After the path dialog has stored a new path: read it back, show it and probe again.
    void path_saved();

  protected:
    void design() override;
    void on_load() override;

  private:
    bool read_station_index();
    void probe();
    void show_map(bool v);
    void mark(int kind);
    void lblchiten_Click(int index);
    void lstyoso_Click();
    void lstkomoku_Click();
    void period_Click(int kind);
    void cmdstart_Click();
    void cmdend_Click();
    Peakbook& p_;
};

// The path label's size at start-up (16, 11 or 9 points) and after the path dialog (17, 14 or 9).
double start_path_size(const std::string& path);
double saved_path_size(const std::string& path);

inline constexpr const char* kFound = "極値順位ファイルが見つかりました。";
inline constexpr const char* kNotFound = "極値順位ファイルが見つかりません。パスを確認してください。";

} // namespace peakbook
