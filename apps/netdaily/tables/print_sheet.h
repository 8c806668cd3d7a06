#pragma once
// What the data window's prints share: centimetres on the page, the two faces, and the end of every print (the
// grid redraws again, the job goes out or is abandoned, the progress window closes, the pointer comes back, and
// only a failed job says anything).
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"
#include "shared/windows/progress_window.h"

namespace netdaily {

inline constexpr double kCm = 567;
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kMincho = "ＭＳ 明朝";

// The question before every print, with its count of A4 landscape sheets.
inline bool ask_sheets(platform::ui::App& app, int sheets) {
    return shared::print::ask_to_print(
        app, "「Ａ４横」用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？", platform::ui::mb::Question);
}

inline void end_print(platform::ui::App& app, platform::ui::Grid& g, const shared::print::PrintSurface& out,
                      shared::ProgressWindow& progress, int pointer) {
    g.redraw(true);
    const bool finished = out.finish();
    progress.unload();
    app.mouse_pointer(pointer);
    if (!finished && !out.failure_told())
        app.msgbox(shared::print::kNotPrinted, platform::ui::mb::Exclamation);
}

} // namespace netdaily
