#pragma once
// The small "処理中" window that long readers, fillers, copies and prints put up while they work: a message,
// a progress bar and one picture on each side of the bar that tells the kind of work. It has no logic beyond
// placing itself; the caller shows it, fills it, advances it and unloads it.
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>

namespace shared {

class ProgressWindow;

// A program's own progress window: its names, its caption, a rounded frame behind the message, and hooks that
// adjust the design and place the window at load.
struct ProgressDesign {
    std::string form_name = "form9";
    std::string caption = "処理中";
    std::string message_name = "lblmsg";
    std::string bar_name = "prgbar1";
    int message_index = -1; // an element of a control array when 0 or above
    bool message_frame = false;
    // Two lines from the frame down to Image1, so that the message reads as the picture's speech balloon.
    bool balloon = false;
    std::function<void(ProgressWindow&)> adjust_design;
    std::function<void(ProgressWindow&)> place;
};

class ProgressWindow : public platform::ui::Form {
  public:
    explicit ProgressWindow(platform::ui::App& app, std::string form_name = "form9");
    ProgressWindow(platform::ui::App& app, ProgressDesign design);

    std::unique_ptr<platform::ui::Shape> Shape1; // behind the message, with ProgressDesign::message_frame
    std::unique_ptr<platform::ui::Line> Line1, Line2; // with ProgressDesign::balloon
    platform::ui::Label lblmsg;                       // named by ProgressDesign::message_name
    platform::ui::ProgressBar prgbar1;                // named by ProgressDesign::bar_name
    platform::ui::Image Image1{*this, "Image1"};      // disc, left of the bar
    platform::ui::Image Image2{*this, "Image2"};      // ruled sheet, right
    platform::ui::Image Image3{*this, "Image3"};      // computer, left
    platform::ui::Image Image4{*this, "Image4"};      // continuous paper, right

    // The three kinds of work and their picture pairs.
    void reading();  // disc and sheet
    void printing(); // computer and paper
    void copying();  // computer and sheet

    // Show modeless, then the message, the bar's maximum and the pictures, and a repaint.
    enum class Work { reading, printing, copying };
    void begin(const std::string& message, int max, Work work);
    void step(int value);

    // The picture files, in the program's folder.
    static constexpr const char* kDiscPicture = "progress_disc.png";
    static constexpr const char* kSheetPicture = "progress_sheet.png";
    static constexpr const char* kComputerPicture = "progress_computer.png";
    static constexpr const char* kPaperPicture = "progress_paper.png";

  protected:
    void design() override;
    void on_load() override;

  private:
    void pair(bool disc, bool sheet);
    ProgressDesign d_;
};

} // namespace shared
