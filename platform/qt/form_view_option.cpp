#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"
#include "platform/qt/text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <type_traits>

namespace platform::qt {

using ui::Kind;

namespace {

// Option buttons and check boxes take a click anywhere on the control, as the old toolkit's did, not only on
// their mark and caption: a wide one with a short caption is mostly blank.
template <class Button> class WholeButton : public Button {
  public:
    using Button::Button;

    // The rectangle the caption has beside the mark.
    QRect caption_area() const {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return this->style()->subElementRect(
            kRadio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, this);
    }
    // True when the caption does not fit on one line beside the mark.
    bool wraps() const {
        QString t = this->text();
        return t.contains(QLatin1Char('\n')) ||
               QFontMetrics(this->font()).horizontalAdvance(t) > caption_area().width();
    }

  protected:
    static constexpr bool kRadio = std::is_same_v<Button, QRadioButton>;

    bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }

    // A caption wider than the control is fitted as a label's caption is: broken where phrases part where the
    // control holds more than one line, narrowed where a line would break a phrase or the control
    // holds one line only; set one em a line, the whole centred vertically beside the mark. Never broken into
    // lines that the control cuts off.
    void paintEvent(QPaintEvent* e) override {
        if (!wraps()) {
            Button::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        QString caption = opt.text;
        opt.text.clear();
        p.drawControl(kRadio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, opt);
        const QRect area = caption_area();
        if (caption.contains(QLatin1Char('&'))) {
            p.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt.palette,
                           this->isEnabled(), broken_caption(caption, this->font(), area.width()),
                           this->foregroundRole());
            return;
        }
        const QFont face = this->font();
        const double em =
            face.pixelSize() > 0 ? face.pixelSize() : face.pointSizeF() * this->logicalDpiY() / 72.0;
        const int room = std::max(1, static_cast<int>(area.height() / em));
        const auto wrapped = static_cast<int>(fit_text(caption, face, area.width(), true, true).lines.size());
        const bool wrap = room >= 2 && wrapped <= room;
        const int lines = wrap ? wrapped : static_cast<int>(caption.count(QLatin1Char('\n'))) + 1;
        const QRectF box(area.left(), area.top() + (area.height() - lines * em) / 2, area.width(),
                         lines * em);
        p.setPen(opt.palette.color(this->foregroundRole()));
        draw_fitted_text(p, box, caption, face, Qt::AlignLeft, wrap, true);
    }
};

} // namespace

QWidget* FormView::make_option(ui::Control& c) {
    switch (c.kind()) {
    case Kind::OptionButton: {
        auto* w = new WholeButton<QRadioButton>(canvas_);
        // The model keeps the groups exclusive.
        w->setAutoExclusive(false);
        return w;
    }
    case Kind::CheckBox:
        return new WholeButton<QCheckBox>(canvas_);
    default:
        return nullptr;
    }
}

void FormView::wire_button(ui::Control& c, View& v) {
    ui::Control* cp = &c;
    EventHub* h = hub_;
    auto on = [h](auto f) { return on_view(h, f); };
    switch (c.kind()) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox:
        QObject::connect(static_cast<QAbstractButton*>(v.w), &QAbstractButton::clicked, h,
                         on([cp](FormView& view, bool) { view.user(cp, [cp] { cp->user_click(); }); }));
        break;
    default:
        break;
    }
}

void FormView::apply_option(View& v) {
    const auto& s = v.c->state();
    switch (v.c->kind()) {
    case Kind::OptionButton:
    case Kind::CheckBox: {
        auto* b = static_cast<QAbstractButton*>(v.w);
        QString t = from_crlf(s.caption);
        if (b->text() != t)
            b->setText(t);
        QSignalBlocker block(b);
        if (auto* cb = qobject_cast<QCheckBox*>(b)) {
            cb->setTristate(s.value == 2);
            cb->setCheckState(s.value == 2 ? Qt::PartiallyChecked : s.value ? Qt::Checked : Qt::Unchecked);
        } else {
            b->setChecked(s.value != 0);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace platform::qt
