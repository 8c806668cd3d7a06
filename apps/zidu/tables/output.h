#pragma once
// The table window's copies, saves and prints, and the commands that open a new table window.
namespace platform::ui {
class Grid;
}

namespace zidu {

class TableWindow;
class Zidu;

// A chosen range with its corners in order (r1 <= r2, c1 <= c2).
struct Range {
    int r1, c1, r2, c2;
};
Range chosen_range(const platform::ui::Grid& g);

void clcopy_Click(TableWindow& w);
void shiteihan_Click(TableWindow& w);
void filecopy_Click(TableWindow& w);
void selsavefile_Click(TableWindow& w);

// Opens a new, empty table window of the kind in the next slot and returns the slot (0 when none is left).
// `from` is the table window whose menu was used (null for the frame window's commands).
int open_new_table(Zidu& p, int kind_code, TableWindow* from);

// The full print of the table on show, by table_kind; the print of the chosen range.
void splpri_Click(TableWindow& w);
// The section of table_kind after the question was answered Yes.
void full_print(TableWindow& w);
void repri_Click(TableWindow& w);

} // namespace zidu
