#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_view.h"
#include "platform/qt/form_view_parts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QResizeEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace platform::qt {

using ui::Kind;

namespace {

// Tabs as wide as the old tab control made them: the caption with 6 pixels each side and the tab's edges.
// Qt's style pads them twice that, so that a strip the program laid out for its tabs showed the last ones
// only behind scroll arrows.
class TabBar : public QTabBar {
  public:
    using QTabBar::QTabBar;

  protected:
    QSize tabSizeHint(int index) const override {
        QSize qt = QTabBar::tabSizeHint(index);
        int old = fontMetrics().horizontalAdvance(tabText(index)) + 2 * 6 + 2;
        return {std::min(qt.width(), old), qt.height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    // The style's own label keeps its wide padding inside the tab: the shape is the style's, the caption is
    // centred in it here.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab o;
            initStyleOption(&o, i);
            p.drawControl(QStyle::CE_TabBarTabShape, o);
            QRect r = style()->subElementRect(QStyle::SE_TabBarTabText, &o, this);
            r.setLeft(o.rect.left());
            r.setRight(o.rect.right());
            p.setPen(o.palette.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, o.text);
        }
    }
};

// The widget of a tab strip: the tabs above an empty raised panel (the program puts its frames on it).
class TabStripWidget : public QWidget {
  public:
    explicit TabStripWidget(QWidget* parent)
        : QWidget(parent), bar(new TabBar(this)), panel(new QFrame(this)) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        panel->lower();
    }
    QTabBar* bar;
    QFrame* panel;

  protected:
    void resizeEvent(QResizeEvent*) override {
        int h = std::min(height(), bar->sizeHint().height());
        bar->setGeometry(0, 0, width(), h);
        panel->setGeometry(0, std::max(0, h - 2), width(), std::max(0, height() - h + 2));
    }
};

} // namespace

QWidget* FormView::make_tab_strip(ui::Control& c) {
    switch (c.kind()) {
    case Kind::TabStrip: {
        auto* w = new TabStripWidget(canvas_);
        own(w->bar, &c);
        return w;
    }
    default:
        return nullptr;
    }
}

void FormView::wire_tab_strip(ui::Control& c, View& v) {
    ui::Control* cp = &c;
    EventHub* h = hub_;
    auto on = [h](auto f) { return on_view(h, f); };
    switch (c.kind()) {
    case Kind::TabStrip: {
        auto* tw = static_cast<TabStripWidget*>(v.w);
        QObject::connect(tw->bar, &QTabBar::currentChanged, h, on([cp](FormView& view, int i) {
                             if (i >= 0 && i < static_cast<int>(cp->state().items.size()))
                                 view.user(cp, [cp, i] { cp->user_pick(i, false); });
                         }));
        break;
    }
    default:
        break;
    }
}

void FormView::apply_tab_strip(View& v) {
    const auto& s = v.c->state();
    switch (v.c->kind()) {
    case Kind::TabStrip: {
        auto* tw = static_cast<TabStripWidget*>(v.w);
        QSignalBlocker block(tw->bar);
        bool rebuild = tw->bar->count() != static_cast<int>(s.items.size());
        for (int i = 0; !rebuild && i < tw->bar->count(); ++i)
            rebuild = tw->bar->tabText(i) != qstr(s.items[i].text);
        if (rebuild) {
            while (tw->bar->count() > 0)
                tw->bar->removeTab(0);
            for (const auto& item : s.items)
                tw->bar->addTab(qstr(item.text));
        }
        int current = s.list_index >= 0 ? s.list_index : 0;
        if (tw->bar->currentIndex() != current && current < tw->bar->count())
            tw->bar->setCurrentIndex(current);
        tw->setFont(widget_font(s.font, scale_));
        QResizeEvent re(tw->size(), tw->size());
        QCoreApplication::sendEvent(tw, &re);
        break;
    }
    default:
        break;
    }
}

QWidget* FormView::parent_widget_for(const ui::Control& c) const {
    if (ui::Control* k = c.container()) {
        auto it = views_.find(k);
        if (it != views_.end() && it->second.w)
            return it->second.w;
    }
    return canvas_;
}

void FormView::release_children(const View& v) {
    for (auto& [other, ov] : views_)
        if (ov.w && ov.w->parentWidget() == v.w) {
            ov.w->setParent(canvas_);
            ov.w->setVisible(other->state().visible);
        }
}

} // namespace platform::qt
