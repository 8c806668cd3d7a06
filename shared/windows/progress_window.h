#pragma once
// The small "処理中" window that long readers, fillers, copies and prints put up while they work: a message,
// a progress bar and one picture on each side of the bar that tells the kind of work. It has no logic beyond
// placing itself; the caller shows it, fills it, advances it and unloads it.
#include "platform/ui/form.h"

#include <string>

namespace shared {

// The names of the message label and the bar, for a program whose window names them otherwise.
struct ProgressNames {
    std::string message = "lblmsg";
    std::string bar = "prgbar1";
};

class ProgressWindow : public platform::ui::Form {
  public:
    explicit ProgressWindow(platform::ui::App& app, std::string form_name = "form9",
                            ProgressNames names = {});

  private:
    ProgressNames names_;

  public:
    platform::ui::Label lblmsg{*this, names_.message};
    platform::ui::ProgressBar prgbar1{*this, names_.bar};
    platform::ui::Image Image1{*this, "Image1"}; // disc, left of the bar
    platform::ui::Image Image2{*this, "Image2"}; // ruled sheet, right
    platform::ui::Image Image3{*this, "Image3"}; // computer, left
    platform::ui::Image Image4{*this, "Image4"}; // continuous paper, right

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
};

} // namespace shared
