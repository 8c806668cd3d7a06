#pragma once
// Form2, the menu that stays open for the whole run: the station map, the four display kinds, the element and
// year lists, the probe of the data tree and the start of the display windows.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/station_map.h"

#include <string>

namespace frostbook {

class Frostbook;

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Frostbook& p);

    shared::StationMap map;
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label label1{*this, "label1"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::CommandButton cmddrive{*this, "cmddrive"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::CommandButton cmdchitenbetu_hyoji{*this, "cmdchitenbetu_hyoji"};
    platform::ui::CommandButton cmdyosobetu_hyoji{*this, "cmdyosobetu_hyoji"};
    platform::ui::CommandButton cmdkyoku{*this, "cmdkyoku"};
    platform::ui::CommandButton cmdnen{*this, "cmdnen"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::PictureBox Picture3{*this, "Picture3"};
    platform::ui::PictureBox Picture4{*this, "Picture4"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::ListBox lstyear{*this, "lstyear"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::CommandButton cmdsetumei{*this, "cmdsetumei"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};

    void yosobetu_hyoji();
    void chitenbetu_hyoji();
    void kyoku_hyoji();
    void nenbetu_hyoji();
    void data_research();

    // The map as a whole: the picture, every label and the lines.
    void show_map(bool v);

  protected:
    void design() override;
    void on_load() override;

  private:
    bool read_station_index();
    void set_kind(int kind, bool all_elements);
    void show_choices(bool v);
    void lstyoso_Click();
    void lblchiten_Click(int index);
    void lstyear_Click();
    void cmdstart_Click();

    Frostbook& p_;
};

// The menu's status texts.
inline constexpr const char* kNoFiles = "寒候期現象ファイルが見つかりません。パスを確認してください。";
inline constexpr const char* kOneKind = "fsiファイルとsmspファイルのどちらかが見つかりません。パスを確認してください。";
inline constexpr const char* kBothKinds = "fsiファイルとsmspファイルがありました。";

} // namespace frostbook
