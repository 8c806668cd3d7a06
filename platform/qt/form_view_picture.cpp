/*
 * Makes the widgets for the kinds that a ControlWidget draws, works out their pixel rectangles,
 * repaints picture boxes and hands wheel turns to a scroll bar control. Model positions are
 * divided by tpp() to give pixels, while fonts and a picture's own size are multiplied by scale_.
 * The wheel handler set when a frame or picture box is made leads back, through the hub, to the
 * search for a bar among the form's controls.
 */
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"
#include "platform/qt/text_fit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QWheelEvent>

#include <algorithm>

namespace platform::qt {

using ui::Kind;

QWidget* FormView::make_drawn(ui::Control& c) {
    switch (c.kind()) {
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Line:
    case Kind::Frame:
    case Kind::PictureBox: {
        auto* w = new ControlWidget(&c, canvas_);
        w->twips_per_px = tpp();
        w->scale = scale_;
        if (c.kind() == Kind::Frame || c.kind() == Kind::PictureBox) {
            // The handler keeps the hub, not this view, and looks the view up at each turn: once
            // the view is gone it answers false.
            EventHub* h = hub_;
            const ui::Control* cp = &c;
            w->on_wheel = [h, cp](QWheelEvent* e) {
                FormView* view = h->view;
                return view && view->wheel_to_scroll_bar(*cp, e);
            };
        }
        return w;
    }
    default:
        return nullptr;
    }
}

bool FormView::place_line(View& v, int in) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    if (c->kind() == Kind::Line) {
        double tpp = this->tpp();
        QRectF ends = QRectF(QPointF(s.x1 / tpp, s.y1 / tpp), QPointF(s.x2 / tpp, s.y2 / tpp)).normalized();
        // The pad gives a level or upright line a rectangle with some thickness. At 15 twips a
        // pixel, a line from (300,150) to (150,150) with border width 1 spans x 10 to 20 at y 10;
        // a pad of 2 makes that 14 by 4 pixels at (8,8).
        int pad = std::max(1, s.border_width) + 1;
        QRect r = ends.toAlignedRect().adjusted(-pad, -pad, pad, pad);
        // Taken before the shift by in, so it stays in the coordinates of the line's ends.
        static_cast<ControlWidget*>(v.w)->line_origin = QPointF(r.topLeft());
        v.w->setGeometry(r.translated(in, in));
        return true;
    }
    return false;
}

void FormView::fit_drawn(View& v, QRect& r) {
    ui::Control* c = v.c;
    const auto& s = c->state();
    if (auto* cw = dynamic_cast<ControlWidget*>(v.w)) {
        int pad = 2 * cw->inset();
        // An empty picture leaves r as it came. Otherwise a 32 by 32 picture at scale 1.5 with an
        // inset of 2 gives 48 + 4 = 52 pixels a side.
        if ((c->kind() == Kind::Image && !s.stretch) || (c->kind() == Kind::PictureBox && s.auto_size))
            if (QSize own = cw->picture.size(s.picture); !own.isEmpty())
                r.setSize((QSizeF(own) * scale_).toSize() + QSize(pad, pad));
        if (c->kind() == Kind::Label && s.auto_size) {
            const QFont font = widget_font(s.font, scale_);
            QFontMetrics fm(font);
            const QString caption = from_crlf(s.caption);
            // 100000 serves as no limit. A wrapping label keeps its width and only its height
            // follows the text; any other takes both from the text.
            QRect b =
                fm.boundingRect(QRect(0, 0, s.word_wrap ? r.width() : 100000, 100000), Qt::TextShowMnemonic,
                                s.word_wrap ? broken_caption(caption, font, r.width()) : caption);
            r.setSize(s.word_wrap ? QSize(r.width(), b.height()) : b.size());
        }
    }
}

void FormView::sync_picture(View& v) {
    ui::Control* c = v.c;
    if (c->kind() == Kind::PictureBox && v.w) {
        auto rev = static_cast<const ui::PictureBox*>(c)->surface().revision();
        // An unchanged revision costs no repaint.
        if (rev != v.drawing) {
            v.drawing = rev;
            v.w->update();
        }
    }
}

// The program scrolls what a frame or picture box shows with a scroll bar control inside it (or, for a
// picture box, one standing against its edge): the wheel over it, or over the labels it holds, turns that bar
// as the wheel over the bar itself does. A vertical bar takes the wheel, a horizontal one the sideways wheel.
bool FormView::wheel_to_scroll_bar(const ui::Control& c, QWheelEvent* e) {
    auto shown = [this](const ui::Control* k) -> QWidget* {
        auto it = views_.find(const_cast<ui::Control*>(k));
        if (it == views_.end() || !it->second.w || !k->state().visible || !k->state().enabled)
            return nullptr;
        return it->second.w->isVisibleTo(canvas_) ? it->second.w : nullptr;
    };
    QWidget* own = shown(&c);
    if (!own)
        return false;
    QPoint delta = e->angleDelta();
    // Equal amounts both ways count as vertical.
    Kind wanted = std::abs(delta.x()) > std::abs(delta.y()) ? Kind::HScrollBar : Kind::VScrollBar;
    QWidget* bar = nullptr;
    for (const ui::Control* k : form_->controls()) {
        if (k->kind() != Kind::VScrollBar && k->kind() != Kind::HScrollBar)
            continue;
        QWidget* w = shown(k);
        if (!w)
            continue;
        bool inside = k->container() == &c;
        // Geometries compare only under the same parent widget. The two pixels of slack let a bar
        // that merely touches the box's edge count, since touching rectangles do not intersect.
        bool beside = c.kind() == Kind::PictureBox && k->container() == c.container() &&
                      w->parentWidget() == own->parentWidget() &&
                      w->geometry().intersects(own->geometry().adjusted(-2, -2, 2, 2));
        if (!inside && !beside)
            continue;
        if (k->kind() == wanted) {
            bar = w;
            break;
        }
        // The first bar of the other direction is kept in reserve, so a lone horizontal bar still
        // gets a vertical turn.
        if (!bar)
            bar = w;
    }
    if (!bar)
        return false;
    // A wheel event's position is local to its receiver, so the event is built anew at the bar's
    // centre.
    QPointF at = QRectF(bar->rect()).center();
    QWheelEvent turned(at, bar->mapToGlobal(at), e->pixelDelta(), e->angleDelta(), e->buttons(),
                       e->modifiers(), e->phase(), e->inverted(), e->source());
    QCoreApplication::sendEvent(bar, &turned);
    return true;
}

// A point in a picture box's widget, in its drawing's scale.
std::pair<double, double> FormView::picture_twips(const View& v, double x, double y) const {
    // The inset, turned into twips, comes off first, as the drawing starts inside it. The casts
    // need v to be a picture box.
    int in = static_cast<ControlWidget*>(v.w)->inset() * tpp();
    const auto& surface = static_cast<const ui::PictureBox*>(v.c)->surface();
    return std::make_pair(surface.x_from_twips(x - in), surface.y_from_twips(y - in));
}

} // namespace platform::qt
