#include "platform/qt/text_fit.h"

#include "platform/text/line_break.h"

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
#include <optional>
#include <vector>

namespace platform::qt {

namespace {

QFont stretched(const QFont& font, int stretch) {
    QFont f = font;
    if (stretch != 100)
        f.setStretch(stretch);
    return f;
}

bool blank(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Qt keeps lengths in 64ths of a pixel, and a line holds what does not pass its width in those units.
using Units = qint64;

Units units(double px) {
    return static_cast<Units>(std::llround(px * 64));
}

// A paragraph shaped once in one face: the pen's position before each of its characters. Every width, every
// line and every narrowing guess is then arithmetic on these, where a layout made for each width shaped the
// text again, and the joiners that kept its runs whole had Qt look for a face that holds a joiner (none of
// ours does) in every face that met one.
struct Shaped {
    QString text;
    std::vector<Units> x; // text.size() + 1 positions
    // How far a character that ends a line reaches past its advance, which Qt keeps inside the line: asked
    // only of characters near a line's end (each script's characters that are asked load a face of its own).
    std::shared_ptr<QFontMetricsF> metrics;
    mutable std::vector<Units> overhang; // -1 where not asked yet
    Units em = 0;
    // The paragraph's own layout, shaped: a line drawn whole is laid out again from it rather than shaped
    // anew (a caption's paragraph is its line). Given to the first paint that draws it.
    std::shared_ptr<QTextLayout> layout;
    // Where a line may begin (the text's end last), of those where blanks end a run of other characters, and
    // where phrases part: the line breaker's, asked only of a paragraph that a line cannot hold whole (its
    // rules and tables take more than a megabyte of every process that asks, which a window of captions that
    // each fit on a line need not pay). Shared with the paragraph's narrowed guesses.
    struct Breaks {
        std::vector<int> starts, blank_starts, phrase_starts;
    };
    std::shared_ptr<std::optional<Breaks>> breaks = std::make_shared<std::optional<Breaks>>();
    const Breaks& line_breaks() const;

    Units overhang_at(int i) const {
        if (!metrics || text[i].isSurrogate())
            return 0;
        Units& o = overhang[static_cast<std::size_t>(i)];
        if (o < 0)
            o = std::max<Units>(0, -units(metrics->rightBearing(text[i])));
        return o;
    }
};

// An em of the face, from its size alone: asking the face's metrics would load it for the script of none.
double bound_em(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 2;
}

std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

const Shaped::Breaks& Shaped::line_breaks() const {
    if (!*breaks) {
        Breaks& b = breaks->emplace();
        b.starts = text::line_starts(view(text));
        for (int at : b.starts) {
            if (at == text.size() || blank(text[at - 1]))
                b.blank_starts.push_back(at);
            if (text::ends_phrase(view(text), at))
                b.phrase_starts.push_back(at);
        }
    }
    return **breaks;
}

Shaped shape(const QString& para, const QFont& font) {
    auto metrics = std::make_shared<QFontMetricsF>(font);
    Shaped s{para, std::vector<Units>(static_cast<std::size_t>(para.size()) + 1, 0), metrics,
             std::vector<Units>(static_cast<std::size_t>(para.size()), -1), units(bound_em(font))};
    if (para.isEmpty())
        return s;
    s.layout = std::make_shared<QTextLayout>(para, font);
    QTextOption o;
    o.setWrapMode(QTextOption::NoWrap);
    s.layout->setTextOption(o);
    s.layout->beginLayout();
    QTextLine line = s.layout->createLine();
    line.setLineWidth(1e6);
    s.layout->endLayout();
    for (qsizetype i = 1; i <= para.size(); ++i)
        s.x[static_cast<std::size_t>(i)] = units(line.cursorToX(static_cast<int>(i)));
    return s;
}

// The same paragraph guessed at a narrowing of `stretch` per cent: Qt scales each advance and keeps it to a
// 64th of a pixel, a little to either side of the exact product. `slack` moves every advance that many 64ths.
Shaped scaled(const Shaped& own, int stretch, int slack) {
    // The ink past the last advance is left out too: the guess only ever says where a step cannot save a
    // line.
    Shaped s{own.text, own.x, nullptr, {}, own.em, nullptr, own.breaks};
    Units at = 0;
    for (std::size_t i = 1; i < own.x.size(); ++i) {
        const Units advance = own.x[i] - own.x[i - 1];
        at += std::max<Units>(0, advance * stretch / 100 + slack);
        s.x[i] = at;
    }
    return s;
}

struct Span {
    int start = 0, length = 0;
    Units natural = 0; // the width of its characters, blanks that end it left out
};

// What a caption keeps whole on a line where it can: nothing, the runs of characters between its blanks, or
// its phrases.
enum class Whole { nothing, runs, phrases };

const std::vector<int>& whole_starts(const Shaped& s, Whole whole) {
    return whole == Whole::runs ? s.line_breaks().blank_starts : s.line_breaks().phrase_starts;
}

// The breaks a paragraph's lines take at `width` (text::taken_starts).
std::vector<int> taken_breaks(const Shaped& s, Units width) {
    return text::taken_starts(
        s.line_breaks().starts, [&](int at) { return blank(s.text[at - 1]); },
        [&](int from, int to) {
            while (to > from && blank(s.text[to - 1]))
                --to;
            return s.x[static_cast<std::size_t>(to)] - s.x[static_cast<std::size_t>(from)] <= width;
        });
}

// Lines as full as the line breaker's breaks allow, taken as the old toolkit took them (text::taken_starts:
// at blanks, and inside a run of other characters only where that run alone is wider than a line); the blanks
// that end a line hang past it, and a stretch without a break wider than a line is parted between its
// characters, as full as it goes. With `whole`, lines break only between the runs or phrases, and one wider
// than a line stands whole on a line of its own. Line `shorter_line`, where there is one, is `shorter` wide.
std::vector<Span> break_spans(const Shaped& s, Units width, Whole whole = Whole::nothing,
                              int shorter_line = -1, Units shorter = 0) {
    std::vector<Span> out;
    const int n = static_cast<int>(s.text.size());
    const auto& x = s.x;
    const bool whole_runs = whole != Whole::nothing;
    // A paragraph whose every character fits its first line up to its end, its ink with it, is that line
    // whatever its breaks: each stretch below then fits. Its breaks are not asked.
    const Units first = shorter_line == 0 ? shorter : width;
    bool one_line = true;
    for (int i = 1; i <= n && one_line; ++i) {
        if (blank(s.text[i - 1]) || (i < n && s.text[i].isLowSurrogate()))
            continue;
        const Units w = x[static_cast<std::size_t>(i)] - x[0];
        one_line = w <= first && (w + s.em < first || w + s.overhang_at(i - 1) <= first);
    }
    if (one_line) {
        int end = n;
        while (end > 0 && blank(s.text[end - 1]))
            --end;
        out.push_back(Span{0, n, x[static_cast<std::size_t>(end)] - x[0]});
        return out;
    }
    std::vector<int> taken;
    if (!whole_runs)
        taken = taken_breaks(s, width);
    const std::vector<int>& starts = whole_runs ? whole_starts(s, whole) : taken;
    int start = 0, content_end = 0;
    bool content = false;
    auto line_width = [&] { return static_cast<int>(out.size()) == shorter_line ? shorter : width; };
    auto end_line = [&](int at) {
        out.push_back(Span{start, at - start, content ? x[content_end] - x[start] : 0});
        start = content_end = at;
        content = false;
    };
    // The line from its start to `end` with the ink of its last character, which Qt keeps inside the line:
    // for a whole stretch always, for one broken between its characters where another character follows on
    // it.
    auto reach = [&](int end, bool whole) {
        const Units w = x[end] - x[start];
        // Ink reaches less than an em past its advance: a line that ends farther from its width is settled.
        if (w > line_width() || w + s.em < line_width() || !(whole || (end < n && !blank(s.text[end]))))
            return w;
        return w + s.overhang_at(end - 1);
    };
    std::size_t next = 0;
    for (int i = 0; i < n;) {
        while (next < starts.size() && starts[next] <= i)
            ++next;
        const int j = next < starts.size() ? starts[next] : n;
        int ce = j;
        while (ce > i && blank(s.text[ce - 1]))
            --ce;
        if (ce == i) { // blanks only: they hang
            i = j;
            continue;
        }
        if (reach(ce, true) <= line_width()) {
            content = true;
            content_end = ce;
            i = j;
            continue;
        }
        // Blanks that start a paragraph and are wider than the line alone end it.
        if (content || x[i] - x[start] > line_width()) {
            end_line(i);
            continue;
        }
        if (whole_runs) {
            content = true;
            content_end = ce;
            i = j;
            continue;
        }
        // Wider than a line alone: as many characters as the line holds, one at least.
        int k = i;
        while (k < ce) {
            int after = k + (s.text[k].isHighSurrogate() && k + 1 < ce ? 2 : 1);
            if (k > i && reach(after, false) > line_width())
                break;
            k = after;
        }
        content = true;
        content_end = i = k;
        if (k < ce)
            end_line(k);
    }
    if (start < n || out.empty())
        end_line(n);
    return out;
}

// The characters of a line as Qt counts them where the paragraph is laid out with a word joiner between
// two characters that are not blanks wherever no break is taken (`taken`), the joiner before a line's first
// character left on the line before.
int counted_length(const QString& t, const Span& l, const std::vector<int>& taken) {
    int n = l.length;
    for (int i = l.start + 1; i <= l.start + l.length && i < t.size(); ++i)
        if (!blank(t[i]) && !blank(t[i - 1]) && !t[i].isLowSurrogate() &&
            !std::binary_search(taken.begin(), taken.end(), i))
            ++n;
    return n;
}

// A paragraph's lines at `width` (on one line unless `wrap`). A last line of a single character takes the one
// before it along: where ours leave it alone, the designed faces, a little narrower, seldom do.
std::vector<Span> lay_out(const Shaped& s, double width, bool wrap) {
    const int n = static_cast<int>(s.text.size());
    if (!wrap) {
        Span whole{0, n, 0};
        int end = n;
        while (end > 0 && blank(s.text[end - 1]))
            --end;
        whole.natural = s.x[static_cast<std::size_t>(end)];
        return {whole};
    }
    std::vector<Span> lines = break_spans(s, units(width));
    const int count = static_cast<int>(lines.size());
    if (count < 2)
        return lines;
    const std::vector<int> taken = taken_breaks(s, units(width));
    if (counted_length(s.text, lines[count - 1], taken) != 1 ||
        counted_length(s.text, lines[count - 2], taken) < 3)
        return lines;
    std::vector<Span> again =
        break_spans(s, units(width), Whole::nothing, count - 2, units(lines[count - 2].natural / 64.0 - 0.5));
    if (static_cast<int>(again.size()) != count)
        return lines;
    // Not at the price of a line that begins where no line may.
    for (const Span& l : again)
        if (l.start > 0 && !std::binary_search(taken.begin(), taken.end(), l.start))
            return lines;
    return again;
}

// The lines a text takes at `width`: unwrapped, a paragraph wider than the box counts as two.
int count_lines(const std::vector<Shaped>& paras, double width, bool wrap) {
    int n = 0;
    for (const Shaped& s : paras)
        n += wrap ? static_cast<int>(lay_out(s, width, wrap).size())
                  : (static_cast<double>(s.x.back()) / 64.0 > width ? 2 : 1);
    return n;
}

std::vector<Shaped> shape_all(const QString& text, const QFont& font) {
    std::vector<Shaped> out;
    for (const QString& para : text.split(QLatin1Char('\n')))
        out.push_back(shape(para, font));
    return out;
}

// A text fitted to its box: the face it is drawn in, each paragraph shaped in it, and their lines.
struct Fit {
    int stretch = 100;
    QFont face;
    std::vector<Shaped> paras;
    std::vector<std::vector<Span>> lines;
    // The drawn lines, made at the first paint.
    std::vector<std::shared_ptr<QTextLayout>> drawn;
};

// True where a line of `lines` ends inside a run or phrase that `whole` keeps whole.
bool breaks_a_run(const Shaped& s, const std::vector<Span>& lines, Whole whole) {
    if (lines.size() < 2)
        return false;
    const std::vector<int>& kept = whole_starts(s, whole);
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!std::binary_search(kept.begin(), kept.end(), lines[i].start))
            return true;
    return false;
}

// The lines of each paragraph broken between its runs or phrases only, and whether every one of them fits
// `width`.
bool whole_runs_fit(const std::vector<Shaped>& paras, double width, bool wrap, Whole whole,
                    std::vector<std::vector<Span>>* lines = nullptr) {
    bool fits = true;
    for (const Shaped& p : paras) {
        std::vector<Span> l = wrap ? break_spans(p, units(width), whole) : lay_out(p, width, false);
        for (const Span& span : l)
            fits = fits && span.natural <= units(width);
        if (lines)
            lines->push_back(std::move(l));
    }
    return fits;
}

// The paragraphs of `text` shaped in `face` into `out`, as shape_all shapes them, while each holds its runs
// or phrases whole within `room`: the one whose guess (`guess`, in the same order) comes nearest to its room
// first, and none after the first that does not. False, with `out` part shaped, where one does not: each
// paragraph shaped in a face not loaded before loads its glyphs anew, and a step most often fails by one
// paragraph.
bool shape_while_whole(const QString& text, const QFont& face, const std::vector<Shaped>& guess, double room,
                       bool wrap, Whole whole, std::vector<Shaped>& out) {
    const QStringList paras = text.split(QLatin1Char('\n'));
    std::vector<std::size_t> order(static_cast<std::size_t>(paras.size()));
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    auto widest = [&](std::size_t k) {
        Units w = 0;
        for (const Span& l :
             wrap ? break_spans(guess[k], units(room), whole) : lay_out(guess[k], room, false))
            w = std::max(w, l.natural);
        return w;
    };
    std::vector<Units> reach(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        reach[k] = widest(k);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return reach[a] > reach[b]; });
    std::vector<std::optional<Shaped>> shaped(order.size());
    bool fits = true;
    for (std::size_t k : order) {
        shaped[k] = shape(paras[static_cast<qsizetype>(k)], face);
        if (!whole_runs_fit({*shaped[k]}, room, wrap, whole)) {
            fits = false;
            break;
        }
    }
    out.clear();
    for (auto& p : shaped)
        if (p)
            out.push_back(std::move(*p));
    return fits;
}

// The least narrowing: a text that fits is left as it is; one that our face pushes onto one more line (or,
// unwrapped, past its box) is narrowed by the least step that brings it back, to kLeastStretch at most, and
// one that even that step does not bring back stays as it is. Each step is first judged by the face's own
// advances scaled, to either side of what Qt would make of them; only a step that they cannot settle has its
// narrowed face loaded, so a window loads no face that it does not show.
//
// With `whole_runs`, a caption that would be broken inside a run of characters (a name, a word without
// blanks) is narrowed instead until each of its lines holds its runs whole, as far as kLeastWholeRun;
// unwrapped, until it fits on its line. Where even that does not bring it in, a wrapped caption is narrowed
// as far as kLeastStretch to keep its phrases whole (the words between two punctuations), and where that does
// not either, it breaks as above.
std::unique_ptr<Fit> make_fit(const QString& text, const QFont& font, double width, bool wrap,
                              bool whole_runs) {
    auto fit = std::make_unique<Fit>();
    fit->face = font;
    fit->paras = shape_all(text, font);
    auto guessed = [&](int s) {
        std::vector<Shaped> guess;
        for (const Shaped& p : fit->paras)
            guess.push_back(scaled(p, s, -2));
        return guess;
    };
    // A caption's lines are the line breaker's, as the tests read them: keeping a run or phrase whole may
    // narrow it, never give it a line more than the breaker gives it, which its box was not sized for.
    const int plain = count_lines(fit->paras, width, wrap);
    auto no_more_lines = [plain](const std::vector<std::vector<Span>>& lines) {
        std::size_t n = 0;
        for (const auto& l : lines)
            n += l.size();
        return static_cast<int>(n) <= plain;
    };
    // Runs between blanks first, as the old toolkit kept them; where even the narrowest step cannot keep them
    // whole, the phrases, narrowed no more than a paragraph is to keep its lines.
    for (Whole whole : {Whole::runs, Whole::phrases}) {
        if (!whole_runs || (!wrap && whole == Whole::phrases))
            break;
        const int least = whole == Whole::runs ? kLeastWholeRun : kLeastStretch;
        bool broken = !wrap;
        if (wrap)
            for (const Shaped& p : fit->paras)
                broken = broken || breaks_a_run(p, lay_out(p, width, true), whole);
        if (broken) {
            for (int s = 100; s >= least; --s) {
                // A caption narrowed to its box keeps its last pixel clear, so that its last character does
                // not touch what stands next to the box (tablebook's path heading beside the path).
                const double room = s == 100 ? width : width - 1;
                if (s < 100 && !whole_runs_fit(guessed(s), room, wrap, whole))
                    continue;
                const QFont narrowed = stretched(font, s);
                std::vector<Shaped> exact;
                if (s == 100)
                    exact = fit->paras;
                else if (!shape_while_whole(text, narrowed, guessed(s), room, wrap, whole, exact)) {
                    if (s > least)
                        continue;
                    exact = shape_all(text, narrowed); // the last step: every paragraph, whole or not
                }
                std::vector<std::vector<Span>> lines;
                if ((!whole_runs_fit(exact, room, wrap, whole, &lines) || !no_more_lines(lines)) && s > least)
                    continue;
                if (wrap && (!whole_runs_fit(exact, room, wrap, whole) || !no_more_lines(lines)))
                    break; // not even the narrowest step holds them whole: the phrases, or as any caption
                fit->stretch = s;
                fit->face = narrowed;
                fit->paras = std::move(exact);
                fit->lines = std::move(lines);
                return fit;
            }
        }
    }
    const int lines = plain;
    if (lines > 1) {
        for (int s = 99; s >= kLeastStretch; --s) {
            if (count_lines(guessed(s), width, wrap) >= lines)
                continue;
            const QFont narrowed = stretched(font, s);
            std::vector<Shaped> exact = shape_all(text, narrowed);
            if (count_lines(exact, width, wrap) >= lines)
                continue;
            fit->stretch = s;
            fit->face = narrowed;
            fit->paras = std::move(exact);
            break;
        }
    }
    for (const Shaped& p : fit->paras)
        fit->lines.push_back(lay_out(p, width, wrap));
    return fit;
}

// Every paint of a label asks again, so a fit is kept for each text, face, device resolution and box.
Fit& fit_for(const QString& text, const QFont& font, double width, bool wrap, bool whole_runs,
             const QPaintDevice* device, Qt::Alignment align) {
    static QHash<QString, std::shared_ptr<Fit>> known;
    const QFont resolved = device ? QFont(font, device) : font;
    QString key = text;
    key += QChar(0);
    key += resolved.key();
    key += QChar(0);
    key += QString::number(device ? device->logicalDpiY() : 0);
    key += QChar(0);
    key += QString::number(width, 'g', 10);
    key += wrap ? QLatin1Char('w') : QLatin1Char('n');
    key += whole_runs ? QLatin1Char('r') : QLatin1Char('c');
    key += QString::number(static_cast<int>(align & Qt::AlignHorizontal_Mask));
    if (auto it = known.constFind(key); it != known.constEnd())
        return **it;
    if (known.size() > 4096)
        known.clear();
    std::shared_ptr<Fit> fit = make_fit(text, resolved, width, wrap, whole_runs);
    known.insert(key, fit);
    return *fit;
}

int lines_of(const QString& text, const QFont& font, double width, bool wrap) {
    return count_lines(shape_all(text, font), width, wrap);
}

constexpr double kEmBoxAscent = 0.88;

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

FittedText fit_text(const QString& text, const QFont& font, double width, bool wrap, bool whole_runs) {
    Fit& fit = fit_for(text, font, width, wrap, whole_runs, nullptr, Qt::AlignLeft);
    // A fit only measured is never drawn: its layouts are not kept (a grid measures thousands of cells).
    for (Shaped& p : fit.paras)
        p.layout.reset();
    FittedText out;
    out.stretch = fit.stretch;
    for (std::size_t p = 0; p < fit.paras.size(); ++p)
        for (const Span& l : fit.lines[p])
            out.lines << fit.paras[p].text.mid(l.start, l.length);
    return out;
}

QString broken_caption(const QString& text, const QFont& font, double width) {
    const QFontMetricsF m(font);
    QStringList out;
    for (const QString& para : text.split(QLatin1Char('\n'))) {
        const std::vector<std::string> lines =
            text::wrap_lines(para.toStdString(), width, [&](std::string_view line) {
                return m.horizontalAdvance(
                    QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
            });
        for (const std::string& l : lines) {
            // A run of blanks that ends a line is not drawn.
            QString line = QString::fromStdString(l);
            while (!line.isEmpty() && blank(line.back()))
                line.chop(1);
            out << line;
        }
    }
    return out.join(QLatin1Char('\n'));
}

void draw_fitted_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      Qt::Alignment align, bool wrap, bool whole_runs) {
    Fit& fit = fit_for(text, font, box.width(), wrap, whole_runs, p.device(), align);
    const double em = em_of(font, p.device());
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    if (fit.drawn.empty()) {
        double y = 0;
        for (std::size_t k = 0; k < fit.paras.size(); ++k) {
            Shaped& para = fit.paras[k];
            for (const Span& l : fit.lines[k]) {
                // Laid out anew, a layout keeps its shaping: the same glyphs at the same places.
                const bool whole = l.start == 0 && l.length == para.text.size() && para.layout;
                auto layout = whole
                                  ? std::move(para.layout)
                                  : std::make_shared<QTextLayout>(para.text.mid(l.start, l.length), fit.face);
                QTextOption o(horizontal);
                o.setWrapMode(QTextOption::NoWrap);
                layout->setTextOption(o);
                layout->beginLayout();
                QTextLine line = layout->createLine();
                line.setLineWidth(box.width());
                layout->endLayout();
                // The baseline where the designed face puts it: its em box reaches 0.88 em above the
                // baseline, as the ideographs of our faces do. Our faces' ascent's share of their taller line
                // would set the baseline higher, and the tops of the first line's characters would be cut off
                // at the label's edge.
                double ascent = std::min(static_cast<double>(line.ascent()), kEmBoxAscent * em);
                line.setPosition(QPointF(0, y + ascent - line.ascent()));
                y += em;
                fit.drawn.push_back(std::move(layout));
            }
        }
    }
    for (const auto& layout : fit.drawn)
        layout->draw(&p, box.topLeft());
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
        // A column headed by blanks only is a key the program keeps out of sight (a sort key): it keeps the
        // width the program gave it.
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        if (heading.trimmed().isEmpty())
            continue;
        double need = header.horizontalAdvance(heading) + head;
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
