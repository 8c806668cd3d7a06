#pragma once
// The window that shows a program's explanation text (its commentary file) read-only.
#include "platform/ui/form.h"

#include <functional>
#include <string>

namespace shared {

class CommentaryWindow;

struct CommentaryDesign {
    std::string form_name = "form3";
    std::string caption = "解説";
    std::string heading = "プログラムの解説";
    double text_size = 13; // set at load
    std::string text_box = "Text1"; // the text box's name
    std::string close_button = "cmdclose";
    // Shown modal: show_file returns when the window closes.
    bool modal = false;
    // The caret placed by the commentary caret rule; false leaves it where the text box puts it.
    bool place_caret = true;
    // A program whose window looks otherwise adjusts the design after it is applied.
    std::function<void(CommentaryWindow&)> adjust_design;
};

class CommentaryWindow : public platform::ui::Form {
  public:
    CommentaryWindow(platform::ui::App& app, CommentaryDesign design = {});

  private:
    CommentaryDesign d_;

  public:
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton cmdclose{*this, d_.close_button};
    platform::ui::TextBox Text1{*this, d_.text_box};

    // Shows the window (modal when the design says so) and fills it from the file beside the program, with
    // the caret placed by the commentary caret rule for the key. When the file cannot be read the window is
    // not shown: a message box (title "注意") names the file, and the result is false.
    bool show_file(const std::string& file_name, const std::string& key = {});

  protected:
    void design() override;
    void on_load() override;
};

} // namespace shared
