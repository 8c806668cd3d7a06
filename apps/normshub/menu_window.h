#pragma once
// The normals menu: eight buttons that start the normals viewers, the settings program and the commentary
// viewer from the menu table, above a black backdrop.
#include "apps/normshub/menu_table.h"

#include "platform/ui/app.h"

#include <array>

namespace normshub {

using namespace platform::ui;

struct NormshubState;

class MenuWindow : public Form {
  public:
    MenuWindow(App& app, NormshubState& st);

    Label Label5{*this, "Label5"};
    Shape Shape1{*this, "Shape1"};
    Label Label1{*this, "Label1"};
    Image Image1{*this, "Image1"};
    Image Image2{*this, "Image2"};
    Image Image3{*this, "Image3"};
    Image Image4{*this, "Image4"};
    Image Image5{*this, "Image5"};
    Image Image7{*this, "Image7"};
    ControlArray<CommandButton> Command1{*this, "Command1"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;
    void on_activate() override;

  private:
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();

    NormshubState& st_;
    int i = 0;
    int responce = 0;
    std::array<std::string, kEditorSlots> captions_;
    std::array<std::string, kEditorSlots> commands_;
};

} // namespace normshub
