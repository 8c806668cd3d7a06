#pragma once
// The small "処理中" window that long readers, fillers, copies and prints put up while they work: a message,
// a progress bar and one picture on each side of the bar that tells the kind of work. It has no logic beyond
// placing itself; the caller shows it, fills it, advances it and unloads it.
#include "platform/ui/form.h"

#include <string>

namespace shared {

// The window's size and where its load puts it: offsets of its corner from the centred place.
struct ProgressPlace {
    int width = 3720, height = 2025;
    int dx = -1200, dy = 0;
};

class ProgressWindow : public platform::ui::Form {
  public:
    explicit ProgressWindow(platform::ui::App& app, std::string form_name = "form9", ProgressPlace place = {});

    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::ProgressBar prgbar1{*this, "prgbar1"};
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
    ProgressPlace place_;
};

} // namespace shared
