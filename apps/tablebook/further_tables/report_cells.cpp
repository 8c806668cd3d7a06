/*
 * Converts fixed-column lines of the annual-report file into the cell texts of the further tables.
 * A cell's value is followed directly by a one-character code, and that code, not the value,
 * decides what is written. Tables 20 and 30 share `cell`, which chains `field_number`, `tenths`
 * and `report_mark`; tables 40, 50 and the spell rows each apply a mark table of their own. Arrays
 * are filled from index 1, so slot 0 stays empty. A code outside the mark table is never an error:
 * the cell keeps its held text, stays empty or is flagged as unwritten.
 */
#include "apps/tablebook/further_tables/report_cells.h"

#include "apps/tablebook/cells.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cstdlib>

namespace tablebook::further {

namespace text = platform::text;

// The empty optional keeps an unknown code apart from codes "0" and "2", whose blanks are a real
// result. The text comes back in its natural length; `cell` brings it to the column's width.
std::optional<std::string> report_mark(std::string_view value, char code) {
    switch (code) {
    case '0':
    case '2':
        return std::string(7, ' ');
    case '1':
        return std::string("X ");
    case '3':
    case '4':
    case '9':
        return std::string(value) + "*";
    case '5':
        return std::string(value) + ")";
    case '6':
        return std::string("- ");
    case '7':
    case '8':
        return std::string(value) + " ";
    default:
        return std::nullopt;
    }
}

// Blanks are dropped wherever they stand, not just in front, so "  1 2" reads as 12. The cast cuts
// off any fraction.
long field_number(std::string_view field) {
    std::string compact;
    for (char c : field)
        if (c != ' ')
            compact += c;
    return static_cast<long>(text::val(compact));
}

std::string tenths(long n) {
    return tenths_text(static_cast<std::int32_t>(n));
}

namespace {
// Anything but exactly one character from `columns` becomes NUL, which no mark table lists, so it
// takes the same path as an unknown code.
char code_at(const Line& l, int column) {
    std::string c = columns(l, column, column);
    return c.size() == 1 ? c[0] : '\0';
}

// One cell: the value of five columns at `first`, its code after it, the text kept when the code is none of
// the table's.
std::string cell(const Line& l, int first, bool whole, int width, const std::string& held) {
    long n = field_number(columns(l, first, first + 4));
    std::string v = whole ? std::to_string(n) : tenths(n);
    // The code sits in the sixth column of the field. With 123 in the value columns and code "8",
    // `tenths` gives "12.3" and the mark makes it "12.3 "; `fit` then sets the width, and does so
    // for the held text too.
    auto marked = report_mark(v, code_at(l, first + 5));
    return fit(marked ? *marked : held, width);
}
} // namespace

Tbl20Data tbl20_data_henkan(const std::array<Line, 74>& lines) {
    Tbl20Data d;
    for (int n = 1; n <= 73; ++n) {
        const Line& l = lines[static_cast<std::size_t>(n)];
        auto& row = d[static_cast<std::size_t>(n)];
        // The four parts are the last two characters of five-column fields starting at 35, 41, 47
        // and 53; parts 01, 01, 01, 05 give "01.01-01.05".
        row[1] = columns(l, 38, 39) + "." + columns(l, 44, 45) + "-" + columns(l, 50, 51) + "." + columns(l, 56, 57);
        for (int k = 2; k <= 12; ++k) {
            // Fields are six columns apart: column 2 starts at 59 and column 12 at 119, with its
            // code at 124. Only column 7 is a whole number, the rest are tenths.
            int first = 59 + 6 * (k - 2);
            int width = k == 2 ? 10 : 7;
            // Freshly sized cells are blanks of their width.
            row[static_cast<std::size_t>(k)] = cell(l, first, k == 7, width, std::string(width, ' '));
        }
    }
    return d;
}

// Columns 18 to 21 are the ones `tbl30_data_henkan` writes as whole numbers, hence the narrower 4.
// Any column outside both ranges gets 5.
int tbl30_width(int column) {
    if (column >= 2 && column <= 5)
        return 7;
    if (column >= 18 && column <= 21)
        return 4;
    return 5;
}

Tbl30Data tbl30_data_henkan(const StationLines& lines, int count) {
    Tbl30Data d;
    // The second bound keeps `p` inside the seven-slot array, whatever count is passed.
    for (int p = 1; p <= count && p <= 6; ++p)
        for (int m = 1; m <= 13; ++m) {
            const Line& l = lines[static_cast<std::size_t>(p)][static_cast<std::size_t>(m)];
            auto& row = d[static_cast<std::size_t>(p)][static_cast<std::size_t>(m)];
            std::string month = columns(l, 33, 34);
            // Row 13 carries the year's label instead of a month number.
            row[1] = fit(month == "13" ? std::string("年 ") : month + " ", 4);
            // Cell c starts at 41 + 6 * (c - 2), so column 25 starts at 179. The held text is
            // empty here, so an unknown code gives whatever `fit` makes of an empty string.
            for (int c = 2; c <= 25; ++c)
                row[static_cast<std::size_t>(c)] = cell(l, 41 + 6 * (c - 2), c >= 18 && c <= 21, tbl30_width(c), "");
        }
    return d;
}

// Differs from `report_mark` in its blanks, in the padded dash, and in answering an unknown flag
// with an empty string, which the caller cannot tell from a missing result.
std::string tbl40_mark(std::string_view value, char flag) {
    switch (flag) {
    case '0':
    case '2':
        return std::string(4, ' ');
    case '1':
        return "X ";
    case '3':
    case '4':
    case '9':
        return std::string(value) + "*";
    case '5':
        return std::string(value) + ")";
    case '6':
        return "  - ";
    case '7':
    case '8':
        return std::string(value) + " ";
    default:
        return {};
    }
}

Tbl50Row tbl50_row(const Line& l, const StationNames& names) {
    Tbl50Row r;
    r[1] = columns(l, 3, 5);
    r[2] = text::left(names.name(static_cast<int>(field_number(r[1]))), 5);
    // kind: 0 a month part, 1 a day part, 2 a day count (whose none-test looks at the last date's day)
    struct Group {
        // `first` is the field's first column. `last_day` matters for kind 2 only: 56 is the day
        // part of the field at 53, 86 that of the field at 83.
        int first, kind, last_day;
    };
    static constexpr Group kGroups[] = {{35, 0, 0},  {41, 1, 0}, {47, 0, 0}, {53, 1, 0},  {59, 2, 56},
                                        {65, 0, 0},  {71, 1, 0}, {77, 0, 0}, {83, 1, 0},  {89, 2, 86}};
    for (int g = 0; g < 10; ++g) {
        const Group& gr = kGroups[g];
        // Dates use the last two columns of the value, counts the last three; the mark adds one
        // character, which gives the widths 3 and 4 below.
        std::string v = gr.kind == 2 ? columns(l, gr.first + 2, gr.first + 4) : columns(l, gr.first + 3, gr.first + 4);
        char f = code_at(l, gr.first + 5);
        int width = gr.kind == 2 ? 4 : 3;
        std::string out;
        switch (f) {
        case '0':
        case '2':
            out = std::string(static_cast<std::size_t>(width), ' ');
            break;
        case '1':
            out = width == 4 ? "  X " : " X ";
            break;
        case '3':
        case '4':
        case '9':
            out = v + "*";
            break;
        case '5':
            out = v + ")";
            break;
        case '6':
            out = width == 4 ? "  - " : " - ";
            break;
        // Code "7" puts a blank after a month part too; the slash comes only with code "8".
        case '7':
            out = v + " ";
            break;
        case '8':
            if (gr.kind == 2) {
                // A count is blanked by the 88 in the last date's day, not by its own value, so it
                // vanishes together with that date.
                out = columns(l, gr.last_day, gr.last_day + 1) == "88" ? "    " : v + " ";
            } else {
                // A value that is not a number is not 88.
                std::string t = text::trim(v);
                bool eighty_eight = t == "88";
                // Under this code month "04" becomes "04/" and day "12" becomes "12 ", so the two
                // cells read as one date side by side.
                out = eighty_eight ? "   " : v + (gr.kind == 0 ? "/" : " ");
            }
            break;
        default:
            // Continues the loop over the groups, skipping the store below, so the cell stays an
            // empty string.
            continue; // not written
        }
        r[static_cast<std::size_t>(3 + g)] = out;
    }
    return r;
}

namespace {
enum SpellKind { month, day, count, amount };
// Entry i describes cell i + 3, since cells 1 and 2 hold the station. `spell_row` and
// `spell_cell_length` both read this table, so texts and reserved lengths change together.
constexpr SpellKind kSpellKinds[] = {month, day, month, day, count, amount, month, day, month, day, count, amount,
                                     month, day, month, day, count, month, day, month, day, count, count, count};
} // namespace

int spell_cell_length(int cell) {
    if (cell < 3 || cell > 26)
        return 0;
    SpellKind k = kSpellKinds[cell - 3];
    return k == amount ? 7 : k == count ? 4 : 3;
}

SpellRow spell_row(const Line& l, const StationNames& names) {
    SpellRow row;
    auto& r = row.cells;
    r[1] = columns(l, 3, 5);
    r[2] = text::left(names.name(static_cast<int>(field_number(r[1]))), 5);
    row.written[1] = row.written[2] = true;
    using Kind = SpellKind;
    const auto& kKinds = kSpellKinds;
    for (int k = 1; k <= 24; ++k) {
        // Cell 3 starts at column 35 and cell 26 at 173, each field with its code five columns
        // further on.
        int first = 35 + 6 * (k - 1);
        Kind kind = kKinds[k - 1];
        std::string v;
        // Six characters of amount and one of mark make the 7 that `spell_cell_length` reports.
        if (kind == amount)
            v = fit(tenths(field_number(columns(l, first, first + 4))), 6);
        else
            v = columns(l, kind == count ? first + 2 : first + 3, first + 4);
        char code = code_at(l, first + 5);
        std::string out;
        switch (code) {
        case '0':
        case '2':
            // A blank month is an empty string and its day supplies six blanks, the room of both
            // parts; code "1" splits the pair in the same way.
            out = kind == month ? "" : kind == day ? "      " : kind == count ? "    " : "       ";
            break;
        case '1':
            out = kind == month ? "" : kind == day ? "    X " : kind == count ? "  X " : "     X ";
            break;
        case '3':
        case '4':
        case '9':
            out = v + "*";
            break;
        case '5':
            out = v + ")";
            break;
        case '6':
            out = kind == amount ? "     - " : "- ";
            break;
        case '7':
            out = v + " ";
            break;
        case '8':
            out = v + (kind == month ? "/" : " ");
            break;
        default:
            continue; // not written
        }
        r[static_cast<std::size_t>(k + 2)] = out;
        // The flag is needed because an empty text can be a written one, as with a month under
        // code "0"; `spell_line_text` pads only the unwritten cells.
        row.written[static_cast<std::size_t>(k + 2)] = true;
    }
    return row;
}

Tbl40Text tbl40_data_henkan(const StationLines& lines, int count, const StationNames& names) {
    Tbl40Text d;
    for (int p = 1; p <= count && p <= 6; ++p)
        for (int r = 1; r <= 13; ++r) {
            const Line& l = lines[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
            auto& row = d[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
            row[1] = columns(l, 3, 5);
            row[2] = text::left(names.name(static_cast<int>(field_number(row[1]))), 5);
            std::string n = columns(l, 33, 34);
            row[3] = fit(n == "13" ? std::string("年 ") : n + " ", 4);
            // Sixteen counts go to cells 4 to 19; the last has its value in columns 131 to 135 and
            // its flag in 136. A 12 under flag "5" becomes "12)" before fitting.
            for (int k = 0; k <= 15; ++k) {
                long v = field_number(columns(l, 41 + 6 * k, 45 + 6 * k));
                row[static_cast<std::size_t>(4 + k)] = fit(tbl40_mark(std::to_string(v), code_at(l, 46 + 6 * k)), 4);
            }
        }
    return d;
}

} // namespace tablebook::further
