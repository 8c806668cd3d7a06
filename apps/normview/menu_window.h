#pragma once
// Form2, the settings menu: the display mode, the station on the map, the kind of normals, the element and
// item, and the start button that shows the chosen table window. It stays open beneath the table windows
// until the program ends.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace normview {

class Normview;

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Normview& p);

    platform::ui::Image Image1{*this, "Image1"};
    platform::ui::ControlArray<platform::ui::Label> lblchiten{*this, "lblchiten"};
    platform::ui::ControlArray<platform::ui::Line> Line1{*this, "Line1"};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Image Image3{*this, "Image3"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Image Image4{*this, "Image4"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::CommandButton cmdchiten{*this, "cmdchiten"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::CommandButton cmdall{*this, "cmdall"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::PictureBox Picture3{*this, "Picture3"};
    platform::ui::Label lblkikan{*this, "lblkikan"};
    platform::ui::ListBox lstkikan{*this, "lstkikan"};
    platform::ui::Label lblkomoku{*this, "lblkomoku"};
    platform::ui::ListBox lstkomoku{*this, "lstkomoku"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};

    // What a table window's "メニューに戻る" leaves on the menu: no message and no start button.
    void table_closed() {
        lblmsg.caption("");
        cmdstart.visible(false);
    }

    int display_mode = 0;
    int yoso_start = 0;
    int yoso_end = 0;

    // The shared map's eight inset frames and the menu's own ninth line.
    static constexpr int kLines = 9;

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdchiten_Click();
    void cmdall_Click();
    void cmdprint_Click();
    void lblchiten_Click(int index);
    void lstkikan_Click();
    void lstkomoku_Click();
    void lstyoso_Click();
    void cmdstart_Click();
    void show_labels(bool v);
    void show_lines(bool v);
    void show_photographs(bool v);
    void lamps(int red);
    Normview& p_;
};

} // namespace normview
