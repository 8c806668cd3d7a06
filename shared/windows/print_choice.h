#pragma once
// A print choice: the user picks the stations or the elements to print from a list the asking window fills,
// sees how many are picked and how many sheets they take, and "印刷実行" hands over to the asking window's
// print; "キャンセル" closes it. The programs differ in names, texts, places and in what a pick counts.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace shared {

class PrintChoiceWindow;

struct PrintChoiceDesign {
    std::string form_name;
    std::string caption = "印刷設定";
    int width = 0, height = 0;
    // A fixed single border without minimise and maximise buttons.
    bool fixed_border = true;
    // The names of the picked count's caption and value, of the list's frame and of the list.
    std::string count_caption_name = "Label4", count_name = "lblchitenshu", list_frame_name = "Frame2",
                list_name = "lstchiten";
    // The buttons come right after the title, before the frames, in a design that has them at the top.
    bool buttons_first = false;
    std::string count_caption = "選択地点数", list_frame_caption = "地点選択",
                hint = "選択には、 「+Ctrl」 と 「+Shift」が使えます。";
    // The note over the counts ("用紙１枚に…"); empty when the load writes it.
    std::string note;
    // 1 one click a line, 2 Shift and Ctrl.
    int multi_select = 2;
    // Places, sizes and the program's own fonts and styles, over the window's own look.
    std::function<void(PrintChoiceWindow&)> layout;
    // After the counts are reset to "0" and the window centred: the program's fresh state.
    std::function<void(PrintChoiceWindow&)> on_load;
    // A click in the list: the program counts the picks and gives the count and the sheets they take.
    std::function<std::pair<int, int>(PrintChoiceWindow&)> on_pick;
    // "印刷実行": the program says whether anything is picked (and tells the user when not); the window then
    // closes and on_print runs.
    std::function<bool(PrintChoiceWindow&)> can_print;
    std::function<void()> on_print;
};

class PrintChoiceWindow : public platform::ui::Form {
  public:
    PrintChoiceWindow(platform::ui::App& app, PrintChoiceDesign design);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};

  private:
    struct Buttons {
        explicit Buttons(platform::ui::Form& f) : cmdcancel(f, "cmdcancel"), cmdgo(f, "cmdgo") {}
        platform::ui::CommandButton cmdcancel, cmdgo;
    };
    std::unique_ptr<Buttons> first_buttons_;

  public:
    platform::ui::Frame Frame3{*this, "Frame3"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label count_caption;
    platform::ui::Label count;
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblpaper{*this, "lblpaper"};
    platform::ui::Frame list_frame;
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox list;

  private:
    std::unique_ptr<Buttons> last_buttons_;

  public:
    platform::ui::CommandButton& cmdcancel;
    platform::ui::CommandButton& cmdgo;

  protected:
    void design() override;
    void on_load() override;

  private:
    void list_Click();
    void cmdgo_Click();
    PrintChoiceDesign d_;
};

} // namespace shared
