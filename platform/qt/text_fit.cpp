#include "platform/qt/text_fit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

QFont stretched(const QFont& font, int stretch) {
    QFont f = font;
    if (stretch != 100)
        f.setStretch(stretch);
    return f;
}

// The lines of one paragraph at `width` (one line when it does not wrap).
int lines_of(const QString& paragraph, const QFont& font, double width, bool wrap) {
    if (!wrap || paragraph.isEmpty())
        return QFontMetricsF(font).horizontalAdvance(paragraph) > width ? 2 : 1;
    QTextLayout layout(paragraph, font);
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(o);
    layout.beginLayout();
    int n = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++n;
    }
    layout.endLayout();
    return std::max(1, n);
}

int lines_of_text(const QString& text, const QFont& font, double width, bool wrap) {
    int n = 0;
    for (const QString& para : text.split(QLatin1Char('\n')))
        n += lines_of(para, font, width, wrap);
    return n;
}

double em_of(const QFont& font, const QPaintDevice* device) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    return font.pointSizeF() * dpi / 72.0;
}

} // namespace

FittedText fit_text(const QString& text, const QFont& font, double width, bool wrap) {
    FittedText best{100, lines_of_text(text, font, width, wrap)};
    // A text that fits is left as it is; one that our face pushes onto one more line (or, unwrapped, past its
    // box) is narrowed by the least step that brings it back.
    for (int s = 99; s >= kLeastStretch && best.lines > 1; --s) {
        int n = lines_of_text(text, stretched(font, s), width, wrap);
        if (n < best.lines) {
            best = {s, n};
            break;
        }
    }
    return best;
}

void draw_fitted_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      Qt::Alignment align, bool wrap) {
    FittedText fit = fit_text(text, font, box.width(), wrap);
    QFont f = stretched(font, fit.stretch);
    const double em = em_of(font, p.device());
    QTextOption o(align);
    o.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    double y = box.top();
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(para, f, p.device());
        layout.setTextOption(o);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            // The baseline where the designed face puts it: its ascent is our ascent's share of the em.
            double ascent = line.ascent() * em / (line.ascent() + line.descent());
            line.setPosition(QPointF(0, y + ascent - line.ascent() - box.top()));
            y += em;
        }
        layout.endLayout();
        layout.draw(&p, box.topLeft());
    }
}

void fit_list_columns(QTreeWidget& list) {
    const QFontMetricsF m(list.font());
    QStyle* style = list.style();
    // The margins an item view leaves around a cell's text, and the header's around its label.
    const double cell = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1) + 1;
    const double head = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list.header()) + 1;
    for (int c = 0; c < list.columnCount(); ++c) {
        double need = 0;
        if (QTreeWidgetItem* h = list.headerItem())
            need = QFontMetricsF(list.header()->font()).horizontalAdvance(h->text(c)) + head;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            need = std::max(need, m.horizontalAdvance(list.topLevelItem(i)->text(c)) + cell);
        int want = static_cast<int>(std::ceil(need));
        if (list.columnWidth(c) < want)
            list.setColumnWidth(c, want);
    }
}

} // namespace platform::qt
