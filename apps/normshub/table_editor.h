#pragma once
// The editor of the menu table: one slot at a time, its caption and command item, written back when it
// closes.
#include "apps/normshub/menu_table.h"

#include "platform/ui/app.h"

#include <array>

namespace normshub {

using namespace platform::ui;

class TableEditorWindow : public Form {
  public:
    explicit TableEditorWindow(App& app);

    Label Label1{*this, "Label1"};
    TextBox Text1{*this, "Text1"};
    Label Label2{*this, "Label2"};
    TextBox Text2{*this, "Text2"};
    CommandButton Command1{*this, "Command1"};
    Label Label3{*this, "Label3"};
    Frame Frame1{*this, "Frame1"};
    ControlArray<OptionButton> Option1{*this, "Option1"};
    CommandButton Command2{*this, "Command2"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command4{*this, "Command4"};
    CommonDialog CommonDialog1{*this, "CommonDialog1"};

  protected:
    void design() override;
    void on_load() override;
    void on_click() override;

  private:
    void Option1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    int selected_slot() const;
    void show_slot(int slot);

    std::array<std::string, kEditorSlots> captions_;
    std::array<std::string, kEditorSlots> commands_;
    int slots_read_ = 0;
    std::vector<MenuRecord> beyond_; // records after the seventeenth, written back as they were
};

} // namespace normshub
