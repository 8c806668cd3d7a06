#pragma once
// The remarks window (form Form2): the remark lines of one register day drawn character by character at fixed
// columns and lines, with the weather symbols of the lines as small pictures (tbNN.bmp) and the small raised
// digits and lowered pairs of the notation. One window for the whole program, opened afresh for each display.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <string>

namespace obsview {

using RemarkRows = std::array<std::array<unsigned char, 88>, 11>;

// The folder that holds the weather-symbol bitmaps, as a path ending in "\" (for symbol_file), or empty when
// none was found. The program's folder comes first (the folder itself, then its "tenkibmp" sub-folder), then
// "viewer\tenkibmp\" under the data root; a folder counts when the first name that "tb01.*" matches there is
// exactly "tb01.bmp". The root of the file system is never searched, also not when no data root is set.
std::string symbol_folder(const std::string& program_folder, const std::string& data_path);
// The bitmap of symbol n in that folder: "tb" + n with at least two digits + ".bmp".
std::string symbol_file(const std::string& folder, int n);

class RemarksWindow : public platform::ui::Form {
  public:
    explicit RemarksWindow(platform::ui::App& app);

    platform::ui::Menu dispendk{*this, "dispendk"};
    platform::ui::ControlArray<platform::ui::PictureBox> Picture1{*this, "Picture1"};

    // Closes the window if it is open, opens it anew with the caption `title` + "  記事" and draws the rows;
    // the symbols come from `folder` (see symbol_folder).
    void display(const RemarkRows& rows, const std::string& title, const std::string& folder);
    // The number of symbol pictures the last display placed.
    int symbol_count() const { return symbols_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void draw_text(double x, double y, const std::string& text);
    void place_symbol(double x, double y, int n, const std::string& folder);
    int symbols_ = 0;
};

} // namespace obsview
