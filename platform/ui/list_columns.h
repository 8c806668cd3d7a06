#pragma once
// How a list box set to columns lays out its items, for the views to follow: the items fill a column top to
// bottom, then the next; every column is the client width shared among the columns shown at once; a list
// whose items fill more columns than it shows scrolls sideways, and the scroll bar takes its height from the
// columns. Units are the caller's (pixels for a view), the same for every argument.
#include <algorithm>

namespace platform::ui {

struct ListColumns {
    int column_width = 1;
    int rows = 1;         // items a column holds
    int filled = 0;       // columns the items fill
    bool scrolls = false; // a horizontal scroll bar (never a vertical one)

    int column_of(int item) const { return item / rows; }
    int row_of(int item) const { return item % rows; }
};

// `columns` as the program set it (1 or more: a single column that scrolls sideways is one too).
inline ListColumns list_columns(int columns, int count, int client_width, int client_height, int item_height,
                                int bar_height) {
    ListColumns l;
    columns = std::max(1, columns);
    item_height = std::max(1, item_height);
    count = std::max(0, count);
    l.column_width = std::max(1, client_width / columns);
    auto fill = [&](int height) {
        l.rows = std::max(1, height / item_height);
        l.filled = (count + l.rows - 1) / l.rows;
    };
    fill(client_height);
    if (l.filled > columns) {
        l.scrolls = true;
        fill(client_height - bar_height);
    }
    return l;
}

} // namespace platform::ui
