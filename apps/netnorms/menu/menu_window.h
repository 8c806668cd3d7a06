#pragma once
// Form2, the settings menu: the display mode, the area on the map, the station or the element, the kind of
// normals, and the start button that opens the chosen table window. It stays open beneath the table windows
// until the program ends.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/area_map.h"

#include <string>

namespace netnorms {

class Netnorms;

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::CommandButton cmdchiten{*this, "cmdchiten"};
    platform::ui::CommandButton cmdfuken{*this, "cmdfuken"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::PictureBox Picture3{*this, "Picture3"};
    shared::AreaMap map{*this};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::Label lblkikan{*this, "lblkikan"};
    platform::ui::ListBox lstkikan{*this, "lstkikan"};
    platform::ui::Label lblkomoku{*this, "lblkomoku"};
    platform::ui::ListBox lstkomoku{*this, "lstkomoku"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};

    void job1() { enter_mode(1); }
    void job2() { enter_mode(2); }
    void job3() { enter_mode(3); }
    // The area labels answer clicks, or not while a continuous print runs.
    void area_labels_enabled(bool v);

  protected:
    void design() override;
    void on_load() override;

  private:
    void enter_mode(int job);
    void Label1_Click(int code);
    void lstchiten_Click();
    void lstkikan_Click();
    void lstkomoku_Click();
    void lstyoso_Click();
    void cmdstart_Click();
    // Every change of the message takes the start button away.
    void message(const std::string& text);
    void fill_kinds(bool pentad);
    void set_station_flags(bool snow_too);
    Netnorms& p_;
    int yoso_start_ = 0;
};

} // namespace netnorms
