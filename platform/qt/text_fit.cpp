#include "platform/qt/text_fit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform::qt {

namespace {

QFont stretched(const QFont& font, int stretch) {
    QFont f = font;
    if (stretch != 100)
        f.setStretch(stretch);
    return f;
}

constexpr QChar kWordJoiner(0x2060);

bool blank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// The paragraph with its breaks where the old toolkit put them: at blanks. Qt would also break between any
// two ideographs or kana ("（人・棟な" / "ど）数"); a joiner between them keeps a run whole, and the layout
// breaks inside it only where the run alone is wider than the line.
QString blank_breaks(const QString& para) {
    QString out;
    out.reserve(para.size() * 2);
    for (qsizetype i = 0; i < para.size(); ++i) {
        if (i > 0 && !blank(para[i]) && !blank(para[i - 1]) && !para[i].isLowSurrogate())
            out += kWordJoiner;
        out += para[i];
    }
    return out;
}

// Lays out one paragraph at `width` (on one line unless `wrap`). A last line of a single character takes the
// one before it along: where ours leave it alone, the designed faces, a little narrower, seldom do.
void lay_out(QTextLayout& layout, Qt::Alignment align, double width, bool wrap) {
    QTextOption o(align);
    o.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(o);
    auto run = [&](int shorter_line, double shorter) {
        layout.beginLayout();
        int i = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++i)
            line.setLineWidth(i == shorter_line ? shorter : width);
        layout.endLayout();
    };
    run(-1, 0);
    const int n = layout.lineCount();
    if (!wrap || n < 2 || layout.lineAt(n - 1).textLength() != 1 || layout.lineAt(n - 2).textLength() < 3)
        return;
    run(n - 2, layout.lineAt(n - 2).naturalTextWidth() - 0.5);
    if (layout.lineCount() != n)
        run(-1, 0);
}

// A text's paragraphs in one font, each laid out as `lay_out` does with its breaks at blanks, at any width.
// The joiners that keep a run whole go in only where a paragraph takes more than one line, since one line
// that holds it all breaks nowhere: none of our faces has a joiner, and each face that meets one sends Qt
// opening fallback faces until one has it (for the one-line captions of a window, that was most of the fonts
// it loaded). A paragraph's layouts are kept, so that laying it out again at another width keeps its shaped
// glyphs, where a layout made anew for each width shaped the whole text again.
class Paragraphs {
  public:
    Paragraphs(const QString& text, const QFont& font, bool wrap, Qt::Alignment align = Qt::AlignLeft,
               QPaintDevice* device = nullptr)
        : font_(font), wrap_(wrap), align_(align), device_(device) {
        for (const QString& para : text.split(QLatin1Char('\n')))
            items_.push_back(Item{para, nullptr, nullptr});
    }

    std::size_t size() const { return items_.size(); }

    // Paragraph `i` laid out at `width`: the layout that holds it, on its joined text where it took one.
    QTextLayout& laid_out(std::size_t i, double width) {
        Item& it = items_[i];
        if (!it.plain)
            it.plain = std::make_unique<QTextLayout>(it.text, font_, device_);
        lay_out(*it.plain, align_, width, wrap_);
        if (!wrap_ || it.plain->lineCount() < 2)
            return *it.plain;
        if (!it.joined) {
            const QString joined = blank_breaks(it.text);
            if (joined.size() == it.text.size())
                return *it.plain;
            it.joined = std::make_unique<QTextLayout>(joined, font_, device_);
        }
        lay_out(*it.joined, align_, width, wrap_);
        return *it.joined;
    }

    // The lines at `width` (unwrapped, a paragraph wider than the box counts as two).
    int lines(double width) {
        int n = 0;
        for (std::size_t i = 0; i < items_.size(); ++i)
            n += wrap_ ? std::max(1, laid_out(i, width).lineCount())
                       : (QFontMetricsF(font_).horizontalAdvance(items_[i].text) > width ? 2 : 1);
        return n;
    }

  private:
    struct Item {
        QString text;
        std::unique_ptr<QTextLayout> plain, joined;
    };
    QFont font_;
    bool wrap_;
    Qt::Alignment align_;
    QPaintDevice* device_;
    std::vector<Item> items_;
};

int lines_of(const QString& text, const QFont& font, double width, bool wrap) {
    return Paragraphs(text, font, wrap).lines(width);
}

// The least narrowing, found as `stretch_for` says. Qt narrows a face by scaling its advances, so a line at
// stretch s holds about what a line 100/s as wide holds at the face's own width: the step is guessed with the
// face already loaded, and only the guess and its neighbours are laid out in narrowed faces, each of which
// Qt loads anew (a window of wrapped captions loaded some forty of them at its first paint).
int least_stretch(const QString& text, const QFont& font, double width, bool wrap) {
    Paragraphs own(text, font, wrap);
    const int lines = own.lines(width);
    if (lines <= 1)
        return 100;
    auto fewer = [&](int s) { return lines_of(text, stretched(font, s), width, wrap) < lines; };
    int guess = kLeastStretch;
    for (int s = 99; s > kLeastStretch; --s)
        if (own.lines(width * 100.0 / s) < lines) {
            guess = s;
            break;
        }
    if (fewer(guess)) {
        while (guess < 99 && fewer(guess + 1))
            ++guess;
        return guess;
    }
    // Painting asks this of every label: one that even the narrowest step does not bring back stays as it
    // is after one more layout, not ten.
    if (guess == kLeastStretch || !fewer(kLeastStretch))
        return 100;
    while (--guess > kLeastStretch)
        if (fewer(guess))
            return guess;
    return kLeastStretch;
}

int stretch_for(const QString& text, const QFont& font, double width, bool wrap) {
    // A text that fits is left as it is; one that our face pushes onto one more line (or, unwrapped, past its
    // box) is narrowed by the least step that brings it back. Every paint of a label asks again, so the
    // answers are kept.
    static QHash<QString, int> known;
    QString key = text;
    key += QChar(0);
    key += font.key();
    key += QChar(0);
    key += QString::number(width, 'g', 10);
    key += wrap ? QLatin1Char('w') : QLatin1Char('n');
    if (auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const int s = least_stretch(text, font, width, wrap);
    if (known.size() > 4096)
        known.clear();
    known.insert(key, s);
    return s;
}

double em_of(const QFont& font, const QPaintDevice* device) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    return font.pointSizeF() * dpi / 72.0;
}

} // namespace

int laid_out_lines(const QString& text, const QFont& font, double width, bool wrap) {
    return lines_of(text, font, width, wrap);
}

FittedText fit_text(const QString& text, const QFont& font, double width, bool wrap) {
    FittedText fit;
    fit.stretch = stretch_for(text, font, width, wrap);
    Paragraphs paras(text, stretched(font, fit.stretch), wrap);
    for (std::size_t p = 0; p < paras.size(); ++p) {
        const QTextLayout& layout = paras.laid_out(p, width);
        for (int i = 0; i < layout.lineCount(); ++i)
            fit.lines << layout.text()
                             .mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength())
                             .remove(kWordJoiner);
        if (layout.lineCount() == 0)
            fit.lines << QString();
    }
    return fit;
}

QString broken_caption(const QString& text, const QFont& font, double width) {
    const QFontMetricsF m(font);
    QStringList out;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        QString line;
        auto end_line = [&] {
            while (!line.isEmpty() && blank(line.back()))
                line.chop(1);
            out << line;
            line.clear();
        };
        for (qsizetype i = 0; i < para.size();) {
            // The next run: blanks, or characters up to the next blank.
            qsizetype j = i;
            const bool blanks = blank(para[i]);
            while (j < para.size() && blank(para[j]) == blanks)
                ++j;
            const QString run = para.mid(i, j - i);
            i = j;
            if (m.horizontalAdvance(line + run) <= width) {
                line += run;
                continue;
            }
            // The line ends at blanks that do not fit (they are not drawn), or before a run that does not.
            if (blanks) {
                end_line();
                continue;
            }
            if (!line.isEmpty())
                end_line();
            // A run wider than a line alone breaks between its characters.
            for (qsizetype k = 0; k < run.size(); ++k) {
                const qsizetype n = run[k].isHighSurrogate() && k + 1 < run.size() ? 2 : 1;
                if (!line.isEmpty() && m.horizontalAdvance(line + run.mid(k, n)) > width)
                    end_line();
                line += run.mid(k, n);
                k += n - 1;
            }
        }
        end_line();
    }
    return out.join(QLatin1Char('\n'));
}

namespace {
constexpr double kEmBoxAscent = 0.88;
} // namespace

void draw_fitted_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      Qt::Alignment align, bool wrap) {
    Paragraphs paras(text, stretched(font, stretch_for(text, font, box.width(), wrap)), wrap, align,
                     p.device());
    const double em = em_of(font, p.device());
    double y = 0;
    for (std::size_t k = 0; k < paras.size(); ++k) {
        QTextLayout& layout = paras.laid_out(k, box.width());
        for (int i = 0; i < layout.lineCount(); ++i) {
            QTextLine line = layout.lineAt(i);
            // The baseline where the designed face puts it: its em box reaches 0.88 em above the baseline, as the
            // ideographs of our faces do. Our faces' ascent's share of their taller line would set the baseline
            // higher, and the tops of the first line's characters would be cut off at the label's edge.
            double ascent = std::min(static_cast<double>(line.ascent()), kEmBoxAscent * em);
            line.setPosition(QPointF(0, y + ascent - line.ascent()));
            y += em;
        }
        if (layout.lineCount() == 0)
            y += em;
        layout.draw(&p, box.topLeft());
    }
}

void fit_list_columns(QTreeView& list) {
    QAbstractItemModel* model = list.model();
    if (!model)
        return;
    const QFontMetricsF m(list.font());
    QStyle* style = list.style();
    // The margins an item view leaves around a cell's text, and the header's around its label.
    const double cell = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1) + 1;
    const double head = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list.header()) + 1;
    const QFontMetricsF header(list.header()->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        double need = header.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) + head;
        // As Qt's own fitting does, the first rows stand for the rest (the header's precision, 1000 rows):
        // a search's list of 50 000 hits is measured in a millisecond, not in a second.
        const int precision = list.header()->resizeContentsPrecision();
        const int rows = precision < 0 ? model->rowCount() : std::min(model->rowCount(), precision);
        for (int i = 0; i < rows; ++i)
            need = std::max(need, m.horizontalAdvance(model->index(i, c).data().toString()) + cell);
        int want = static_cast<int>(std::ceil(need));
        if (list.columnWidth(c) < want)
            list.setColumnWidth(c, want);
    }
}

} // namespace platform::qt
