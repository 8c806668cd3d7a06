#pragma once
// The window that shows a program's explanation text (its commentary file) read-only.
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>

namespace shared {

class CommentaryWindow;

struct CommentaryDesign {
    std::string form_name = "form3";
    std::string caption = "解説";
    std::string heading = "プログラムの解説";
    double text_size = 13;          // set at load
    std::string text_box = "Text1"; // the text box's name
    bool locked = true;
    // The close is a menu bar item instead of a button beside the title.
    bool close_menu = false;
    std::string close_caption = "閉じる";
    std::string close_name = "cmdclose"; // the close control's name
    bool caret_at_start = false; // the caret at the start of the text instead of the commentary caret rule
    // Shown modal: show_file returns when the window closes.
    bool modal = false;
    // The window reads its file in its own load: showing it while it is open only brings it to the front,
    // and what the user typed or scrolled to in it stays.
    bool read_at_load = false;
    // A missing or unreadable file opens the window without text and without a message.
    bool empty_when_missing = false;
    // A program whose window looks otherwise adjusts the design after it is applied.
    std::function<void(CommentaryWindow&)> adjust_design;
};

class CommentaryWindow : public platform::ui::Form {
  public:
    CommentaryWindow(platform::ui::App& app, CommentaryDesign design = {});

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};

  private:
    std::unique_ptr<platform::ui::Control> close_control_;

  public:
    // A button, or a menu bar item (CommentaryDesign::close_menu); named by CommentaryDesign::close_name.
    platform::ui::Control& cmdclose;
    platform::ui::TextBox Text1;

    // Shows the window (modal when the design says so) and fills it from the file beside the program, with
    // the caret placed by the commentary caret rule for the key. When the file cannot be read the window is
    // not shown: a message box (title "注意") names the file, and the result is false (a design with
    // empty_when_missing shows the window empty instead). A read_at_load window that is open is only brought
    // to the front.
    bool show_file(const std::string& file_name, const std::string& key = {});

  protected:
    void design() override;
    void on_load() override;

  private:
    CommentaryDesign d_;
};

} // namespace shared
