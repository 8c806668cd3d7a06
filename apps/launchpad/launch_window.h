/*
 * Declares a form whose controls are built with the form and a fixed name each, so they exist
 * before design() and on_load() run. Picking in the list sets the kind that decides which buttons
 * and pictures show, and the button handlers start programs from the table or end the run. The
 * handlers share their state through the private fields.
 */
#pragma once
// The launcher's one window: the list of disc kinds, the launch buttons of the chosen kind in four groups,
// the pictures of the kind and the version text.
#include "apps/launchpad/launch_table.h"

#include "platform/ui/app.h"

namespace launchpad {

using namespace platform::ui;

class LaunchWindow : public Form {
  public:
    explicit LaunchWindow(App& app);

    // Tests find controls by these strings, as in "Form1.List1", so a changed string breaks such
    // lookups.
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    Label Label4{*this, "Label4"};
    Label Label5{*this, "Label5"};
    Label Label7{*this, "Label7"};
    Shape Shape1{*this, "Shape1"};
    Shape Shape2{*this, "Shape2"};
    Shape Shape3{*this, "Shape3"};
    Shape Shape4{*this, "Shape4"};
    Shape Shape5{*this, "Shape5"};
    Shape Shape6{*this, "Shape6"};
    ControlArray<Shape> Shape7{*this, "Shape7"};
    Shape Shape8{*this, "Shape8"};
    ListBox List1{*this, "List1"};
    CommandButton Command3{*this, "Command3"};
    ControlArray<CommandButton> Command1{*this, "Command1"};
    Image Image1{*this, "Image1"};
    Image Image2{*this, "Image2"};
    Image Image3{*this, "Image3"};
    Image Image4{*this, "Image4"};
    Image Image5{*this, "Image5"};
    Image Image6{*this, "Image6"};
    Image Image7{*this, "Image7"};
    Image Image8{*this, "Image8"};
    Image Image9{*this, "Image9"};
    Timer Timer1{*this, "Timer1"};

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void List1_Click();
    void Command1_Click(int index);
    void Command3_Click();
    void Timer1_Timer();
    void save_kind_and_end();
    std::string file_path(const char* name) const;

    // Holds kAllKinds until another kind is set, so a start without a saved kind offers all data.
    int CdromType = kAllKinds;
    std::string VerInfo;
    bool responce = true;
    Color MenuLightColor = rgb(192, 192, 192);
    Color MenuDarkColor = rgb(192, 192, 192);
    Color BackLightColor = rgb(192, 192, 192);
    LaunchTable table_;
};

} // namespace launchpad
