#pragma once
// The ruled headings of the printed tables 11 and 12, shared by the chosen-station print and the all-station
// print; the all-station variant moves one end of the box's rules, prints "地点" in the corner, takes the
// all-station window's title and, for the year, adds the note on the dates.
#include "shared/print/print_surface.h"

#include <functional>
#include <string>

namespace tablebook {

struct State;

struct KataVariant {
    bool all_station = false;
    std::string title;     // the all-station window's title (all-station variant only)
    bool year_note = false; // the all-station print of the year
};

// x and y in twips of a place given in centimetres from print_left and from y0.
struct Sheet {
    const shared::print::PrintSurface& pr;
    double cm, left, y0;
    double x(double c) const { return left + cm * c; }
    double y(double c) const { return y0 + cm * c; }
    void text(double xc, double yc, double size, const std::string& t) const { pr.text_at(x(xc), y(yc), size, t); }
    void rule(double x1, double y1, double x2, double y2) const { pr.rule(x(x1), y(y1), x(x2), y(y2), 1); }
};

void tbl11_kata_print(const shared::print::PrintSurface& pr, const State& st, const KataVariant& v);
// At y0 (kata_top, moved down under table 11's blocks on a shared sheet).
void tbl12_kata_print(const shared::print::PrintSurface& pr, const State& st, const KataVariant& v, double y0);

class Tablebook;

// A print menu's run: the question (title "確認"), a word when there is nothing to print, the message window
// under the hourglass while `draw` makes the sheets (true when they went to the printer), and the closing
// message.
void print_run(Tablebook& p, const std::string& question, bool nothing_to_print,
               const std::function<bool(const shared::print::PrintSurface&)>& draw);

// The x of each cell row on the printed lines (cm right of print_left), index 1..25 / 1..26.
double tbl11_x(int j);
double tbl12_x(int j);
// The line of cell column m (1..12 the months, 13 the year) within a station block: an empty line after June
// and after December.
int block_line(int m);

} // namespace tablebook
