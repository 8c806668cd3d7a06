#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include <QFontMetrics>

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
        int pad = std::max(1, s.border_width) + 1;
        QRect r = ends.toAlignedRect().adjusted(-pad, -pad, pad, pad);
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
        if ((c->kind() == Kind::Image && !s.stretch) || (c->kind() == Kind::PictureBox && s.auto_size))
            if (QSize own = cw->picture.size(s.picture); !own.isEmpty())
                r.setSize((QSizeF(own) * scale_).toSize() + QSize(pad, pad));
        if (c->kind() == Kind::Label && s.auto_size) {
            QFontMetrics fm(widget_font(s.font, scale_));
            int flags = Qt::TextShowMnemonic | (s.word_wrap ? Qt::TextWordWrap : 0);
            QRect b = fm.boundingRect(QRect(0, 0, s.word_wrap ? r.width() : 100000, 100000), flags,
                                      from_crlf(s.caption));
            r.setSize(s.word_wrap ? QSize(r.width(), b.height()) : b.size());
        }
    }
}

void FormView::sync_picture(View& v) {
    ui::Control* c = v.c;
    if (c->kind() == Kind::PictureBox && v.w) {
        auto rev = static_cast<const ui::PictureBox*>(c)->surface().revision();
        if (rev != v.drawing) {
            v.drawing = rev;
            v.w->update();
        }
    }
}

// A point in a picture box's widget, in its drawing's scale.
std::pair<double, double> FormView::picture_twips(const View& v, double x, double y) const {
    int in = static_cast<ControlWidget*>(v.w)->inset() * tpp();
    const auto& surface = static_cast<const ui::PictureBox*>(v.c)->surface();
    return std::make_pair(surface.x_from_twips(x - in), surface.y_from_twips(y - in));
}

} // namespace platform::qt
