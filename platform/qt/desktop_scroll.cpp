// The desktop driver's scrolling: scroll bars' arrows, troughs and thumbs, the wheel, a grid's cell brought
// into view, and drags across a grid's cells.
#include "platform/qt/desktop_driver_parts.h"

#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace platform::qt {

QRect scroll_bar_part(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o = desktop::slider_option(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
}

namespace desktop {

QStyleOptionSlider slider_option(QScrollBar* bar) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.activeSubControls = QStyle::SC_None;
    o.orientation = bar->orientation();
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        o.state |= QStyle::State_Horizontal;
    return o;
}

void DesktopDriver::cell(const std::string& target, int row, int col) {
    bring_into_view(target, row, col);
    Aim aim = aim_at_cell(target, row, col);
    press_and_release(aim, 1);
    settle();
}

void DesktopDriver::shift_cell(const std::string& target, int row, int col) {
    bring_into_view(target, row, col);
    Aim aim = aim_at_cell(target, row, col);
    press_with(aim, Key{"", false, true});
    settle();
}

// A drag from cell R0 C0 to cell R1 C1. To a cell out of view a user holds the button past the grid's edge,
// on the side where the cell lies, until the grid has scrolled it into view, and then goes onto it.
void DesktopDriver::drag(const std::string& target, int r0, int c0, int r1, int c1) {
    bring_into_view(target, r0, c0);
    Aim from = aim_at_cell(target, r0, c0);
    std::optional<QPoint> beyond;
    bool back = false;
    gui([&] {
        check_running();
        GridView* gv = grid_view_of(target, r1, c1);
        beyond = past_edge_towards(target, r1, c1);
        back = gv->grid().drag_end(r0, c0, r1, c1) != std::pair{r1, c1};
    });
    // Onto a heading from the scrolling cells a user holds the button there while the grid scrolls back.
    if (!beyond && !back) {
        Aim to = aim_at_cell(target, r1, c1);
        check_point(to);
        press_move_release(from, to.at);
        settle();
        return;
    }
    Held held = hold(from);
    std::string why = wait_for_cell(target, r0, c0, r1, c1);
    if (!why.empty()) {
        release(held);
        settle();
        throw DriverError("cell " + std::to_string(r1) + " " + std::to_string(c1) + " of " + target + " " +
                          why);
    }
    release(held);
    settle();
}

// A point of the screen past the grid's edge on the side where cell ROW COL lies, level with the cell on the
// other axis; none when the cell shows in its part of the grid (a fixed row's or column's cell shows in the
// fixed rows or columns along that axis, wherever the body has scrolled to).
std::optional<QPoint> DesktopDriver::past_edge_towards(const std::string& target, int row, int col) const {
    GridView* gv = grid_view_of(target, row, col);
    QRect whole = gv->cell_rect(row, col, false), area = gv->part_area(row, col);
    if (whole.isEmpty())
        throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " + target +
                          " is hidden (no width or height)");
    QPoint centre = whole.center();
    if (area.contains(centre))
        return std::nullopt;
    constexpr int kBeyond = 12; // pixels past the grid's edge, as a user's pointer overshoots it
    QPoint p(std::clamp(centre.x(), area.left() + 2, std::max(area.left() + 2, area.right() - 2)),
             std::clamp(centre.y(), area.top() + 2, std::max(area.top() + 2, area.bottom() - 2)));
    if (centre.y() > area.bottom())
        p.setY(gv->height() + kBeyond);
    else if (centre.y() < area.top())
        p.setY(-kBeyond);
    if (centre.x() > area.right())
        p.setX(gv->width() + kBeyond);
    else if (centre.x() < area.left())
        p.setX(-kBeyond);
    return gv->mapToGlobal(p);
}

// With the button held (pressed on cell R0 C0): goes past the grid's edge on the side where cell ROW COL lies
// (another side once the grid has scrolled past the cell along one direction while it still scrolls along the
// other), waits until the cell shows, then goes onto it and holds there until the grid has taken the pointer
// on that cell and stopped scrolling (again, should the grid have scrolled on before the pointer reached it:
// its timer may step once more between the driver's look and the program's taking of the move); on a heading,
// until the grid has scrolled back to the cell the drag comes to there. Returns why not, when the grid stops
// scrolling before the cell shows.
std::string DesktopDriver::wait_for_cell(const std::string& target, int r0, int c0, int row, int col) {
    auto deadline = Clock::now() + std::chrono::seconds(60);
    constexpr long kStillSteps = 10; // the grid's own steps without a line scrolled: it is at its end
    const std::string no_scroll =
        "does not come into view: the grid does not scroll while the button is held past its edge";
    std::pair<int, int> was{-1, -1};
    long still_from = -1;
    std::optional<QPoint> pointed; // in the grid's own coordinates
    // The pointer goes to a place of the grid as the X server places the grid's window now: the toolkit's
    // idea of where the window stands may lag behind the window manager's, and a point of the screen taken
    // from it would land rows off.
    auto point_at = [&](GridView* gv, QPoint p) {
        Aim a;
        QWidget* top = gv->window();
        a.at = gv->mapToGlobal(p);
        a.local = gv->mapTo(top, p);
        a.window = top->winId();
        return a;
    };
    for (int tries = 0;;) {
        std::optional<QPoint> beyond, onto;
        std::pair<int, int> at;
        long steps = 0;
        GridView::Drag held;
        Aim aim;
        gui([&] {
            check_running();
            GridView* gv = grid_view_of(target, row, col);
            at = {gv->verticalScrollBar()->value(), gv->horizontalScrollBar()->value()};
            held = gv->drag_state();
            steps = held.steps;
            if (std::optional<QPoint> past = past_edge_towards(target, row, col))
                beyond = gv->mapFromGlobal(*past);
            else
                onto = gv->cell_rect(row, col).center();
            aim = point_at(gv, beyond ? *beyond : *onto);
        });
        if (Clock::now() > deadline)
            return "does not come into view within 60 s of holding the button past the grid's edge";
        if (!beyond) {
            move_to(on_screen(aim));
            pointed = onto;
            // The move reaches the program, which then comes to rest: the grid's drag is at the pointer, on the
            // cell, and no longer scrolls; or the cell has moved from under the pointer meanwhile (the grid
            // stepped once more before it took the move), and the pointer follows it. Until the grid has the
            // move, its drag says nothing of where the pointer is.
            for (;;) {
                settle();
                bool moved = false, there = false, on_cell = false;
                gui([&] {
                    check_running();
                    GridView* gv = grid_view_of(target, row, col);
                    GridView::Drag d = gv->drag_state();
                    moved = past_edge_towards(target, row, col) || gv->cell_rect(row, col).center() != *onto;
                    // On a heading after a press among the scrolling cells the grid scrolls back to its start
                    // under the pointer, and stepping on there scrolls nothing.
                    there = d.held && d.at == *onto && (!d.scrolling || d.at_end);
                    on_cell = std::pair{d.row, d.col} == gv->grid().drag_end(r0, c0, row, col);
                });
                if (there && on_cell && !moved)
                    return {};
                if (there || moved)
                    break;
                if (Clock::now() > deadline)
                    return "is not reached by the drag within 60 s of the pointer going onto it";
            }
            if (++tries > 20)
                return "does not hold still under the pointer";
            continue;
        }
        if (beyond != pointed) {
            move_to(on_screen(aim));
            pointed = beyond;
            still_from = -1;
        } else if (held.held && held.at == *beyond && !held.scrolling) {
            // The grid has the pointer past its edge and scrolls no way from there (a drag that began in the
            // fixed rows or columns stays in them): it never will.
            return no_scroll;
        }
        if (at != was || still_from < 0) {
            was = at;
            still_from = steps;
        }
        if (steps - still_from > kStillSteps)
            return no_scroll;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void DesktopDriver::wheel(const std::string& target, int notches, int row, int col) {
    Aim aim;
    gui([&] {
        check_running();
        ui::Control& c = wheel_target(target);
        aim = aim_at_control(c, target);
    });
    if (row >= 0)
        aim = aim_at_cell(target, row, col);
    send_wheel(aim, notches);
    settle();
}

void DesktopDriver::scroll(const std::string& target, const std::string& how, int times) {
    ScrollStep step = parse_scroll(how);
    QStyle::SubControl part =
        step.page ? (step.rows < 0 ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage)
                  : (step.rows < 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
    for (int i = 0; i < times; ++i) {
        Aim aim;
        bool at_end = false;
        gui([&] {
            check_running();
            ui::Control& c = scrolling_target(target);
            QScrollBar* bar = scroll_bar_of(c, step.sideways, target);
            QRect r = scroll_bar_part(bar, part);
            // A thumb at the end leaves no trough on that side, and its arrow moves nothing.
            at_end = r.isEmpty() ||
                     (step.rows < 0 ? bar->value() <= bar->minimum() : bar->value() >= bar->maximum());
            if (!at_end)
                aim = aim_at_rect(bar, r, target + "'s scroll bar");
        });
        if (at_end)
            break;
        press_and_release(aim, 1);
        settle();
    }
}

// The scroll bar a user would take to scroll control C (the one of its direction, for a scroll area).
QScrollBar* DesktopDriver::scroll_bar_of(ui::Control& c, bool sideways, const std::string& target) const {
    QWidget* w = widget(c);
    if (!w || !w->isVisible())
        throw DriverError(target + " is not on show");
    QScrollBar* bar = qobject_cast<QScrollBar*>(w);
    if (!bar) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (!area)
            area = w->findChild<QAbstractScrollArea*>();
        if (area)
            bar = sideways ? area->horizontalScrollBar() : area->verticalScrollBar();
        else
            bar = w->findChild<QScrollBar*>();
    }
    if (!bar || !bar->isVisible())
        throw DriverError(target + " shows no " + (sideways ? "horizontal" : "vertical") + " scroll bar");
    return bar;
}

// A user scrolls a grid until the cell shows whole: the thumb dragged near the place, then the arrows
// clicked until it is there. Fixed cells are always on show.
void DesktopDriver::bring_into_view(const std::string& target, int row, int col) {
    bool drags[2] = {true, true}; // a thumb that a drag did not move is stepped by its arrows instead
    for (int turn = 0; turn < 64; ++turn) {
        int want[2] = {0, 0}; // rows down (or up), columns right (or left)
        int far[2] = {0, 0};  // how far off, for a drag
        QPointer<QScrollBar> bars[2];
        gui([&] {
            check_running();
            GridView* gv = grid_view_of(target, row, col);
            const ui::Grid& g = gv->grid();
            QRect whole = gv->cell_rect(row, col, false);
            if (whole.isEmpty())
                throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " +
                                  target + " is hidden (no width or height)");
            int fr = g.fixed_rows(), fc = g.fixed_cols();
            QScrollBar* vb = gv->verticalScrollBar();
            QScrollBar* hb = gv->horizontalScrollBar();
            int top = fr + vb->value(), left = fc + hb->value();
            QRect body = gv->viewport()->geometry();
            auto off = [](int at, int first, bool cut_after, QScrollBar* bar) {
                if (at < first)
                    return bar->value() > bar->minimum() ? -1 : 0;
                if (cut_after)
                    return bar->value() < bar->maximum() ? 1 : 0;
                return 0;
            };
            // A row is on show when it lies between the body's top and bottom, whatever the columns show.
            bool rows_cut = whole.bottom() > body.bottom() && whole.top() > body.top();
            bool cols_cut = whole.right() > body.right() && whole.left() > body.left();
            if (row >= fr) {
                want[0] = off(row, top, rows_cut && row >= top, vb);
                far[0] = want[0] < 0 ? top - row : row - top - std::max(1, vb->pageStep()) + 1;
            }
            if (col >= fc) {
                want[1] = off(col, left, cols_cut && col >= left, hb);
                far[1] = want[1] < 0 ? left - col : col - left - std::max(1, hb->pageStep()) + 1;
            }
            bars[0] = vb;
            bars[1] = hb;
        });
        if (want[0] == 0 && want[1] == 0)
            return;
        for (int k = 0; k < 2; ++k) {
            if (want[k] == 0)
                continue;
            if (far[k] > 2 && drags[k])
                drags[k] = drag_thumb(bars[k], want[k] * far[k], target);
            else
                scroll(target, k == 0 ? (want[k] < 0 ? "up" : "down") : (want[k] < 0 ? "left" : "right"), 1);
            break;
        }
    }
    throw DriverError("cell " + std::to_string(row) + " " + std::to_string(col) + " of " + target +
                      " cannot be scrolled into view");
}

// Drags a scroll bar's thumb by BY steps (rows or columns), as far as the pointer's pixels allow; false
// when the thumb did not move.
bool DesktopDriver::drag_thumb(const QPointer<QScrollBar>& bar, int by, const std::string& target) {
    Aim from;
    QPoint shift;
    int was = 0;
    gui([&] {
        if (!bar)
            throw DriverError(target + "'s scroll bar went away");
        QStyleOptionSlider o = slider_option(bar);
        QRect groove =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, bar);
        QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
        bool horizontal = bar->orientation() == Qt::Horizontal;
        int span = horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
        int to = std::clamp(bar->value() + by, bar->minimum(), bar->maximum());
        int p0 = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), bar->value(), span);
        int p1 = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), to, span);
        shift = horizontal ? QPoint(p1 - p0, 0) : QPoint(0, p1 - p0);
        was = bar->value();
        from = aim_at_rect(bar, thumb, target + "'s scroll bar thumb");
    });
    press_move_release(from, from.at + shift);
    settle();
    bool moved = false;
    gui([&] { moved = bar && bar->value() != was; });
    return moved;
}

} // namespace desktop
} // namespace platform::qt
