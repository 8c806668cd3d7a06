/*
 * Turns a grid into CSV text and saves it under a name the user picks. csv_output() holds the
 * grid's redrawing off and passes save_text_file() a callback, so the cells are read only once the
 * name and any overwrite are settled. Written, cancelled and failed all come back through
 * csv_output(), which turns redrawing on and resets the pointer.
 */
#include "shared/windows/csv_output.h"
#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace shared {

namespace ui = platform::ui;
namespace files = platform::files;

std::string csv_text(const ui::Grid& grid, std::string_view title, int max_row, int max_col,
                     const CsvOptions& options) {
    // max_row and max_col are counts, not last indexes: 40 on a grid of 30 rows gives 30, so r
    // stops at 29. A first row at or past that count leaves the row loop empty.
    int rows = std::clamp(max_row, 0, grid.rows());
    int cols = std::clamp(max_col, 0, grid.cols());
    int r0 = std::max(options.first_row, 0), c0 = std::max(options.first_col, 0);
    std::string text;
    if (options.title_line) {
        text = title;
        text += "\r\n";
    }
    for (int r = r0; r < rows; ++r) {
        for (int c = c0; c < cols; ++c) {
            // Cells a and b give "a,b" when joined and "a,b," otherwise.
            if (options.joined && c > c0)
                text += ',';
            text += grid.text_matrix(r, c);
            if (!options.joined)
                text += ',';
        }
        text += "\r\n";
    }
    if (options.final_empty_line)
        text += "\r\n";
    return text;
}

CsvOutcome save_text_file(ui::App& app, ui::CommonDialog& dialog, std::string_view filter,
                          const std::function<std::string()>& make_text, int overwrite_style) {
    dialog.file_name("");
    dialog.filter(std::string(filter));
    // An error raised by the dialog counts as a cancel; the name was cleared above so that an
    // earlier choice cannot pass for a new one.
    if (ui::try_statement([&] { dialog.show_save(); }) != 0)
        return CsvOutcome::cancelled;
    std::string path = dialog.file_name();
    if (path.empty())
        return CsvOutcome::cancelled;

    // Anything but "no such file" counts as present: a path that cannot even be looked at gets the question
    // too, and the write below then says that it failed.
    auto probe = files::entry_of(path);
    if (probe.ok() || probe.error() != files::FileError::file_not_found) {
        if (app.msgbox("ファイルがすでに存在しています。上書きしますか？", overwrite_style, "注意") !=
            ui::mb::IDOK)
            return CsvOutcome::cancelled;
    }

    // A successful save returns with the hourglass still on, and csv_output() resets it; the
    // failure branch resets it itself before its message box.
    app.mouse_pointer(ui::pointer::Hourglass);
    auto error = files::write_file_atomic(path, platform::text::utf8_to_cp932_lossy(make_text()));
    if (error != files::FileError::none) {
        app.mouse_pointer(ui::pointer::Default);
        app.msgbox(save_failure_text("ファイルが作成できません。もう一度やり直してください", path), ui::mb::OK, "注意");
        return CsvOutcome::failed;
    }
    return CsvOutcome::written;
}

CsvOutcome csv_output(ui::App& app, ui::CommonDialog& dialog, ui::Grid& grid, std::string_view title,
                      int max_row, int max_col, const CsvOptions& options) {
    grid.redraw(false);
    CsvOutcome outcome = save_text_file(
        app, dialog, options.filter,
        [&] {
            std::string text = csv_text(grid, title, max_row, max_col, options);
            // The walk over the cells leaves the current cell on the last one visited, as the copy does.
            int rows = std::clamp(max_row, 0, grid.rows()), cols = std::clamp(max_col, 0, grid.cols());
            // An empty extent has no last cell, so the current cell stays put.
            if (rows > options.first_row && cols > options.first_col) {
                grid.row(rows - 1);
                grid.col(cols - 1);
            }
            return text;
        },
        options.overwrite_style);
    grid.redraw(true);
    app.mouse_pointer(ui::pointer::Default);
    return outcome;
}

} // namespace shared
