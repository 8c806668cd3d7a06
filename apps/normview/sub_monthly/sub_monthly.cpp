/*
 * Shared helpers for the one-station sub-monthly windows, in two groups. The text helpers turn
 * stored integers into cell text, treating the not-applicable and missing marks before any
 * arithmetic, so tables and prints show the same blanks and dashes. The print helper wraps a
 * caller's drawing function with the question, the progress window and the final report; the
 * caller draws and does not handle the job itself.
 */
#include "apps/normview/sub_monthly/sub_monthly.h"

#include "platform/text/number_format.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;
namespace nr = shared::normals;

std::string normals_path(const std::string& data_path, const char* folder, const char* prefix,
                         const std::string& station) {
    return data_path + "\\normal_surface\\" + folder + "\\" + prefix + station + ".csv";
}

// A too-large file gets a box of its own, while the other unread paths are gathered into one box.
// With an empty `paths` the loop adds nothing, so a caller can report damage alone.
void warn_unread(ui::App& app, const std::vector<std::string>& paths,
                 const std::vector<std::string>& damaged) {
    std::string unread;
    for (const std::string& path : paths) {
        std::string large = shared::too_large_text_if("平年値のファイル", path, nr::kMaxNormalsFileBytes);
        if (!large.empty())
            app.msgbox(large, ui::mb::Exclamation);
        else
            unread += "\r\n" + shared::text_file_line(path);
    }
    if (!unread.empty())
        app.msgbox("平年値のファイルを読み込めませんでした。" + unread, ui::mb::Exclamation);
    if (!damaged.empty())
        app.msgbox(nr::damaged_normals_text("平年値のファイル", damaged), ui::mb::Exclamation);
}

// The two marks are tested before the division, otherwise they would be printed as huge readings.
// A stored 153 gives "15.3" in tenths and "153" when whole.
std::string normals_text(std::int32_t v, bool tenths, const char* tenths_format) {
    if (v == nr::kNotApplicable)
        return "-";
    if (v == nr::kMissing)
        return " ";
    if (tenths)
        return platform::text::format_number(static_cast<double>(v) / 10, tenths_format);
    return platform::text::format_number(v, "###0");
}

// A zero count and both marks mean the same here: there are no statistics to show, so the first
// and last year are not to be read either.
bool no_years(std::int32_t years) {
    return years == 0 || years == nr::kNotApplicable || years == nr::kMissing;
}

std::string period_text(std::int32_t years, std::int32_t first, std::int32_t last) {
    return no_years(years) ? " " : std::to_string(first) + "-" + std::to_string(last);
}

// A null `format` gives the plain digits.
std::string years_text(std::int32_t years, const char* format) {
    if (no_years(years))
        return " ";
    return format ? platform::text::format_number(years, format) : std::to_string(years);
}

bool flagged_value(const nr::NormalsCell& c, std::int32_t& out) {
    return nr::cell_value(c, out);
}

} // namespace normview

namespace normview {

std::string portrait_question(const std::string& paper, int sheets) {
    return paper + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？";
}

// `draw` runs synchronously between `begin` and `finish`, so it may capture the caller's locals by
// reference. `grid` may be null when the drawing does not use one.
void station_print(ui::App& app, shared::ProgressWindow& progress, ui::Grid* grid,
                   const std::string& question, int bar_max,
                   const std::function<void(const shared::print::PrintSurface&)>& draw, bool landscape) {
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app);
    out->font_bold(false);
    if (landscape) {
        out.landscape_a4();
    } else {
        out->orientation(platform::draw::orientation::Portrait);
        out->paper_size(9);
        out->scale_mode(platform::draw::scale_mode::Twips);
    }
    app.mouse_pointer(ui::pointer::Hourglass);
    // Declining leaves before the progress window opens and before the grid stops redrawing, so
    // the pointer is the one thing to restore.
    if (!shared::print::ask_to_print(app, question, ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Default);
        return;
    }
    progress.begin("印刷出力しています", bar_max, shared::ProgressWindow::Work::printing);
    if (grid)
        grid->redraw(false);
    draw(out);
    app.mouse_pointer(ui::pointer::Default);
    if (grid)
        grid->redraw(true);
    // The result is taken first and the progress window removed next, so the closing message does
    // not appear over a running bar.
    bool finished = out.finish();
    progress.unload();
    shared::print::report_finished(app, out, finished, "プリント出力しました。");
}

} // namespace normview
