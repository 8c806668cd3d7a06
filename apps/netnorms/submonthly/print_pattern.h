#pragma once
// What the sub-monthly and area prints share: the printer made ready for A4 sheets, the question with the
// sheet count before the run, the two faces, and the drawing in centimetres from a sheet origin.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include <string>

namespace netnorms {

inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kGothic = "ＭＳ ゴシック";

// The program's printer: plain face, A4 paper (size 9) in the orientation given.
shared::print::PrintSurface a4_printer(platform::ui::App& app, int orientation);

// "<paper>用紙  <sheets> 枚  印刷されます。印刷を続けますか？" with Yes and No: true for Yes; No puts the
// arrow pointer back.
bool ask_sheets(platform::ui::App& app, const std::string& paper, int sheets);

// The area prints place everything in centimetres (567 twips) from the sheet's origin.
class CmSheet {
  public:
    CmSheet(const shared::print::PrintSurface& out, double x0_cm, double y0_cm)
        : out_(out), x0_(x0_cm * kTwips), y0_(y0_cm * kTwips) {}
    void at(double x, double y, const char* face, double size, const std::string& s) const;
    // As at(), after the rules it may meet: moved the least where its ink would touch one (PrintSurface).
    void at_clear_of_rules(double x, double y, const char* face, double size, const std::string& s) const;
    void line(double x1, double y1, double x2, double y2, int width = 2) const;

  private:
    static constexpr double kTwips = 567;
    const shared::print::PrintSurface& out_;
    double x0_, y0_;
};

// A grid cell's text as the prints read it: the grid's current cell is moved there.
std::string grid_text(platform::ui::Grid& g, int r, int c);

} // namespace netnorms
