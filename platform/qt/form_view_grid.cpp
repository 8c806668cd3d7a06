/*
 * Builds the widget for a grid control, joins the widget's callbacks to the model, and carries
 * model changes back to the widget. make_grid stores the GridView in the View, and wire_grid and
 * apply_grid read it from there, so it must run before them. A user's action goes from a GridView
 * callback through FormView::user to a method of ui::Grid. The way back is apply_grid, which
 * restyles the widget, syncs it or asks for a sync.
 */
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"
#include "platform/qt/grid_view.h"

namespace platform::qt {

using ui::Kind;

QWidget* FormView::make_grid(ui::Control& c, View& v) {
    switch (c.kind()) {
    case Kind::Grid: {
        auto* g = new GridView(static_cast<ui::Grid&>(c), tpp(), canvas_);
        g->set_scale(tpp(), scale_);
        v.grid = g;
        return g;
    }
    default:
        return nullptr;
    }
}

void FormView::wire_grid(ui::Control& c, View& v) {
    ui::Control* cp = &c;
    // The callbacks hold the hub, not this view: each looks up h->view when it fires and does
    // nothing if that is null.
    EventHub* h = hub_;
    switch (c.kind()) {
    case Kind::Grid: {
        auto* g = v.grid;
        auto* grid = static_cast<ui::Grid*>(cp);
        g->on_cell = [h, grid](int r, int c, int button) {
            if (FormView* view = h->view)
                view->user(grid, [grid, r, c, button] { grid->user_cell(r, c, false, button); });
        };
        g->on_extend = [h, grid](int r, int c) {
            if (FormView* view = h->view)
                view->user(grid, [grid, r, c] { grid->user_cell_extend(r, c); });
        };
        g->on_dblclick = [h, grid](int, int) {
            if (FormView* view = h->view)
                view->user(grid, [grid] {
                    if (grid->on_dblclick)
                        grid->on_dblclick();
                });
        };
        g->on_select = [h, grid](int r0, int c0, int r1, int c1) {
            if (FormView* view = h->view)
                view->user(grid, [grid, r0, c0, r1, c1] { grid->user_drag(r0, c0, r1, c1); });
        };
        g->on_scrolled = [h, grid](int top, int left) {
            if (FormView* view = h->view)
                view->user(grid, [grid, top, left] { grid->user_scroll_to(top, left); });
        };
        g->on_move = [h, grid](int r, int c, bool extend) {
            if (FormView* view = h->view)
                view->user(grid, [grid, r, c, extend] { grid->user_key_to(r, c, extend); });
        };
        g->on_key = [h, grid](QKeyEvent* e) {
            FormView* view = h->view;
            // A key goes to the model if the grid has some key handler or the form previews keys;
            // otherwise the work of making its codes is skipped.
            if (!view || (!grid->on_key_down && !grid->on_key_press && !grid->on_key_up &&
                          !view->form_->state().key_preview))
                return;
            int ascii = key_ascii(e), code = key_code(e), shift = shift_code(e->modifiers());
            view->user(grid, [grid, ascii, code, shift] { grid->user_key(ascii, code, shift); });
        };
        break;
    }
    default:
        break;
    }
}

void FormView::apply_grid(View& v, ui::Prop p) {
    bool all = p == ui::Prop::All;
    switch (v.c->kind()) {
    case Kind::Grid:
        if (v.grid) {
            // Restyling comes before the full sync, so that the sync works with the new face and
            // colours.
            if (all || p == ui::Prop::Font || p == ui::Prop::Colors)
                v.grid->restyle();
            if (all)
                v.grid->sync(true);
            else
                set_.request_sync();
        }
        break;
    default:
        break;
    }
}

} // namespace platform::qt
