#pragma once
// What the sub-monthly and area prints share: the printer made ready for A4 sheets, and the question with
// the sheet count before the run.
#include "platform/ui/app.h"
#include "shared/print/print_surface.h"

#include <string>

namespace netnorms {

// The program's printer: plain face, A4 paper (size 9) in the orientation given.
shared::print::PrintSurface a4_printer(platform::ui::App& app, int orientation);

// "<paper>用紙  <sheets> 枚  印刷されます。印刷を続けますか？" with Yes and No: true for Yes; No puts the
// arrow pointer back.
bool ask_sheets(platform::ui::App& app, const std::string& paper, int sheets);

} // namespace netnorms
