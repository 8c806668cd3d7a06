#pragma once
// Texts laid out as the designed faces lay them out, so that a text sized for its box fits it with our faces.
// The designed faces set their lines one em apart (their ascent and descent make up the em), where ours add
// some tenths of an em between lines; and our proportional faces run a few per cent wider than the designed
// ones in kana and digits. A caption keeps the designed line pitch; a paragraph that our face pushes onto one
// more line is set that little narrower instead, and a last line of one character takes another along.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QTreeView;

namespace platform::qt {

// How far a paragraph may be narrowed to keep its lines: the widest our faces run over the designed ones.
constexpr int kLeastStretch = 90;
// How far a caption may be narrowed to keep its phrases whole (a name, a word, the words between two
// punctuations), where the old toolkit left them whole and our faces would break them.
constexpr int kLeastWholeRun = 75;

struct FittedText {
    int stretch = 100; // the font's width, per cent
    QStringList lines;
};

// The number of lines `text` takes in a box `width` pixels wide, laid out as `fit_text` lays it out but in
// `font` as it stands.
int laid_out_lines(const QString& text, const QFont& font, double width, bool wrap);

// How `text` lays out in a box `width` pixels wide (each paragraph broken at the width when `wrap`): the
// stretch that gives it the fewest lines, the least narrowing among those, and its lines. Lines break where
// the line breaker (platform/text/line_break.h) allows. With `whole_runs`, a caption that would be broken
// inside a phrase is narrowed (as far as kLeastWholeRun) until its phrases stand whole, broken only where
// phrases part; unwrapped, until it fits its line.
FittedText fit_text(const QString& text, const QFont& font, double width, bool wrap, bool whole_runs = false);

// A caption broken into lines at `width` where the line breaker allows (a run of blanks that ends a line is
// not drawn), a stretch without a break parted between its characters only where it alone is wider than a
// line; joined by line feeds, for the style to draw as they stand.
QString broken_caption(const QString& text, const QFont& font, double width);

// Draws `text` in `box`, from its top, in lines one em apart, fitted as `fit_text` fits it; `align` is Qt's
// horizontal alignment. The fit is made once for a text, face and box, at its first paint.
void draw_fitted_text(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      Qt::Alignment align, bool wrap, bool whole_runs = false);

// Widens the columns of a list whose texts (head or cells) do not fit their designed widths, to the least
// width that shows them whole.
void fit_list_columns(QTreeView& list);

} // namespace platform::qt
