#include "apps/obsview/print/print.h"
#include "apps/obsview/windows/remarks_window.h"

#include "apps/obsview/print/print_common.h"
#include "platform/files/io.h"
#include "platform/files/path.h"
#include "platform/text/number_format.h"
#include "shared/formats/settings_file.h"

namespace obsview {

namespace ui = platform::ui;
using shared::print::PreviewWindow;
using shared::print::PrintSurface;

// --- Dispatch ---------------------------------------------------------------------------------------------

void print_display(ObservationTableWindow& form, int print_mode) {
    const std::string& kind = form.module().hyoji_kind;
    if (kind == "日別時系列") {
        jikeinpri(form, print_mode);
    } else if (kind == "時別時系列") {
        auto* days = dynamic_cast<DayChoiceWindow*>(form.app().find_form("Form10"));
        if (!days) {
            print_detail::nothing_to_print(form.app());
            return;
        }
        days->print_mode = print_mode;
        days->show();
        days->zorder(0);
    } else if (kind != "表紙データ") {
        daypri(form, print_mode);
    } else {
        hyoshipri(form);
    }
}

PrintWindows::PrintWindows(ui::App& app, ObservationTableWindow& display)
    : preview(app), day_choice(app, display) {
    // The windows that work on the display window go when it goes.
    display.add_unload_hook([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired())
            return;
        if (day_choice.loaded())
            day_choice.unload();
        if (preview.loaded())
            preview.unload();
    });
}

// --- Shared by the routines -------------------------------------------------------------------------------

namespace print_detail {

std::string cell(ui::Grid& g, int r, int c) {
    if (r < 0 || c < 0 || r >= g.rows() || c >= g.cols())
        return {};
    g.row(r).col(c);
    return g.text();
}

PreviewWindow* preview_window(ui::App& app) {
    return dynamic_cast<PreviewWindow*>(app.find_form("Form13"));
}

std::optional<PrintSurface> open_preview(ObservationTableWindow& form, double wide_width, double wide_height,
                                         double narrow_width, double narrow_height) {
    PreviewWindow* w = preview_window(form.app());
    if (!w) {
        nothing_to_print(form.app(), "プレビュー画面がありません。");
        return std::nullopt;
    }
    if (shared::print::frame_width(form.app()) > 14000)
        w->open(wide_width, wide_height);
    else
        w->open(narrow_width, narrow_height);
    return PrintSurface::preview(*w);
}

void nothing_to_print(ui::App& app, const std::string& why) {
    app.msgbox((why.empty() ? std::string("印刷する表がありません。") : why), ui::mb::Exclamation, "印刷");
}

namespace {

bool is_bitmap(const std::string& path) {
    // Through the platform's read, which opens nothing but a regular file (a FIFO would hang the print).
    auto head = platform::files::read_file_head(path, 2);
    return head && *head == "BM";
}

} // namespace

std::string symbol_folder(const std::string& program_path, const std::string& data_path) {
    // One lookup for the screen and the paper, so that both show the same symbols.
    return obsview::symbol_folder(program_path, data_path);
}

std::string symbol_file(const std::string& folder, int n) {
    if (folder.empty() || n < 0 || n > 99)
        return {};
    std::string name = folder + "tb" + platform::text::format_number(n, "00") + ".bmp";
    if (!is_bitmap(name))
        return {};
    auto found = platform::files::resolve(name);
    return found ? found->string() : std::string();
}

} // namespace print_detail

} // namespace obsview
