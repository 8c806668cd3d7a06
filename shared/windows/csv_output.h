#pragma once
// The CSV file of a table window: the title line, then rows 0 to max_row - 1 of the grid, each cell of
// columns 0 to max_col - 1 followed by ",", every line ended by CR LF, in code page 932. Cells are written as
// they stand (no quotes), fixed rows and columns included. The file is chosen in a save dialog; an existing
// file is replaced only after the user's own overwrite question, and the new content is put in place only
// when it was written whole.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include <functional>
#include <string>
#include <string_view>

namespace shared {

// What the user saw happen.
enum class CsvOutcome {
    written,   // the file holds the table
    cancelled, // no file name chosen in the dialog, or Cancel at the overwrite question
    failed,    // the file could not be written; the user was told, an existing file is unchanged
};

// How a program lays its file out; the defaults are the file described above.
struct CsvOptions {
    std::string filter = "CSV形式 (*.csv) |*.csv| All Files(*.*)|*.*";
    bool joined = false;              // true: "," between the cells of a row; false: after every cell
    bool title_line = true;           // the title as the first line
    bool final_empty_line = false;    // one more CR LF after the last row
    int first_row = 0, first_col = 0; // the extent starts here (a chosen range)
    int overwrite_style = platform::ui::mb::OKCancel + platform::ui::mb::Exclamation;
};

// The file's text before conversion (UTF-8): rows first_row to max_row - 1, columns first_col to max_col - 1.
// The extent is clamped to the grid's own size, so that a table builder's stale counts never read cells that
// are not there.
std::string csv_text(const platform::ui::Grid& grid, std::string_view title, int max_row, int max_col,
                     const CsvOptions& options = {});

// The save road of every CSV file: the save dialog `dialog` with the filter given, the overwrite question
// (in the box style given) before an existing file is replaced, and the text that `make_text` gives (UTF-8,
// called once a name is chosen) written whole or not at all, in code page 932; a failed write is told.
CsvOutcome save_text_file(platform::ui::App& app, platform::ui::CommonDialog& dialog, std::string_view filter,
                          const std::function<std::string()>& make_text,
                          int overwrite_style = platform::ui::mb::OKCancel + platform::ui::mb::Exclamation);

// Runs the save dialog `dialog` (the options' filter) and writes the file. The grid redraws again and the
// pointer is the default when it returns.
CsvOutcome csv_output(platform::ui::App& app, platform::ui::CommonDialog& dialog, platform::ui::Grid& grid,
                      std::string_view title, int max_row, int max_col, const CsvOptions& options = {});

} // namespace shared
