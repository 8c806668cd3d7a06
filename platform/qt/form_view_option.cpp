#include "platform/qt/convert.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include <QCheckBox>
#include <QRadioButton>

namespace platform::qt {

using ui::Kind;

namespace {

// Option buttons and check boxes take a click anywhere on the control, as the old toolkit's did, not only on
// their mark and caption: a wide one with a short caption is mostly blank.
template <class Button>
class WholeButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }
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
