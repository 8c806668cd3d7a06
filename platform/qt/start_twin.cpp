/*
 * Writes what the visible windows show into the text file named by SUITE_START_TWIN. Each window
 * gives a W line, followed by C lines for its widgets, with tabs between the fields.
 * write_start_twin sets the Writer's window number and top widget before each walk; walk and
 * describe then call one another down the widget tree, and line relies on those two members.
 * Inside a field, the control characters 0x1d, 0x1e and 0x1f separate parts, grid rows, and cells
 * or entries.
 */
#include "platform/qt/start_twin.h"

#include "platform/qt/convert.h"
#include "platform/qt/text_box.h"
#include "platform/qt/widgets.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::qt {

namespace {

// Tabs, line ends and backslashes of a text escaped, so that a field stays on its line.
std::string field(const QString& s) {
    std::string out;
    // The bytes are UTF-8, whose multi-byte characters never contain these four, so a comparison
    // byte by byte is enough. Doubling the backslash keeps a typed backslash and n apart from a
    // line end. The separators 0x1d to 0x1f pass through unchanged.
    for (char c : s.toStdString()) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

std::string colour(const QColor& c) {
    // An invalid QColor means no colour and becomes a dash, so the column is never empty.
    return c.isValid() ? c.name().toStdString() : "-";
}

// Borrows the file, which write_start_twin opens and closes. window and top belong together: a C
// line carries the number and measures its position from that widget, so both must change before
// the next window is walked.
struct Writer {
    std::FILE* f;
    int window = 0;
    QWidget* top = nullptr;

    void line(QWidget* w, const char* kind, const QString& text, const QColor& fore, const QColor& back,
              const QString& picture = {}) {
        // mapTo needs top to be an ancestor of w, which holds because walk starts at top and does
        // not enter child windows.
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        const QFont font = w->font();
        std::fprintf(f, "C\t%d\t%s\t%d\t%d\t%d\t%d\t%s\t%.2f\t%d\t%s\t%s\t%s\t%s\n", window, kind, at.x(),
                     at.y(), w->width(), w->height(), field(font.family()).c_str(), font.pointSizeF(),
                     font.bold() ? 1 : 0, colour(fore).c_str(), colour(back).c_str(),
                     picture.isEmpty() ? "-" : field(picture).c_str(), field(text).c_str());
    }

    // Takes the first column only and at most limit rows, which bounds the field's length for long
    // lists. Without a model the text is empty.
    QString items(const QAbstractItemModel* m, int limit) {
        QStringList texts;
        for (int r = 0; m && r < m->rowCount() && r < limit; ++r)
            texts << m->index(r, 0).data().toString();
        return texts.join(QChar(0x1f));
    }

    // The cells on show, row by row ("\x1f" between cells, "\x1e" between rows), with the grid's size first.
    QString cells(QTableView* t) {
        const QAbstractItemModel* m = t->model();
        if (!m)
            return {};
        // rowAt and columnAt answer -1 where there is no cell. For the first cell that becomes 0;
        // for the last it means that the grid ends inside the viewport, so the model's last row or
        // column is taken. A model without rows gives a last row of -1, hence a size of 0 and no
        // loop.
        const int first_row = std::max(0, t->rowAt(0)), first_col = std::max(0, t->columnAt(0));
        int last_row = t->rowAt(t->viewport()->height() - 1),
            last_col = t->columnAt(t->viewport()->width() - 1);
        if (last_row < 0)
            last_row = m->rowCount() - 1;
        if (last_col < 0)
            last_col = m->columnCount() - 1;
        QStringList rows;
        for (int r = first_row; r <= last_row; ++r) {
            QStringList row;
            for (int c = first_col; c <= last_col; ++c)
                row << m->index(r, c).data().toString();
            rows << row.join(QChar(0x1f));
        }
        return QString::number(last_row - first_row + 1) + QChar(0x1d) +
               QString::number(last_col - first_col + 1) + QChar(0x1d) + rows.join(QChar(0x1e));
    }

    void walk(QWidget* w) {
        // A child that is a window itself is left out here, since the top-level list gives it a W
        // line of its own. A widget that describe does not know gets no line, but its children are
        // still visited.
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || !c->isVisible() || c->isWindow())
                continue;
            if (!describe(c))
                walk(c);
        }
    }

    // One line for a widget that the twin makes as a whole; false for a container whose children are looked
    // at.
    bool describe(QWidget* w) {
        if (auto* cw = dynamic_cast<ControlWidget*>(w); cw && cw->control) {
            const ui::Control& c = *cw->control;
            // Back style 0 gives an invalid colour, hence a dash in the file.
            const QColor back = c.back_style() == 0 ? QColor() : qcolor(c.back_color());
            switch (c.kind()) {
            case ui::Kind::Image:
            case ui::Kind::PictureBox:
                // The line is written before the children are walked, so a container comes ahead
                // of what lies on it.
                line(w, "picture", {}, {}, back, QString::fromStdString(c.picture()));
                walk(w);
                return true;
            case ui::Kind::Shape:
            case ui::Kind::Line:
                line(w, "box", {}, qcolor(c.fore_color()), back);
                return true;
            case ui::Kind::Frame:
                line(w, "frame", QString::fromStdString(c.caption()), qcolor(c.fore_color()), back);
                walk(w);
                return true;
            default:
                line(w, "label", QString::fromStdString(c.caption()), qcolor(c.fore_color()), back);
                return true;
            }
        }
        if (auto* canvas = dynamic_cast<Canvas*>(w)) {
            line(w, "canvas", {}, {}, canvas->back, QString::fromStdString(canvas->picture_path));
            walk(w);
            return true;
        }
        using R = QPalette::ColorRole;
        auto text = [](auto* b) { return b->text(); };
        auto plain_text = [](auto* e) { return unmarked(e->toPlainText()); };
        auto combo = [this](QComboBox* b) { return b->currentText() + QChar(0x1d) + items(b->model(), 400); };
        auto list = [this](QListWidget* l) { return items(l->model(), 2000); };
        auto grid = [this](QTableView* t) { return cells(t); };
        // The chain stops at the first kind that matches, and the matching call has then written
        // the line. qobject_cast accepts derived classes too. The inner parts of a matched widget,
        // such as an edit's scroll bars, are not visited.
        return plain<QPushButton>(w, "button", text, R::ButtonText, R::Button) ||
               plain<QCheckBox>(w, "check", text, R::WindowText, R::Window) ||
               plain<QRadioButton>(w, "option", text, R::WindowText, R::Window) ||
               plain<QLineEdit>(w, "edit", text, R::Text, R::Base) ||
               plain<QPlainTextEdit>(w, "text", plain_text, R::Text, R::Base) ||
               plain<QTextEdit>(w, "text", plain_text, R::Text, R::Base) ||
               plain<QComboBox>(w, "combo", combo, R::Text, R::Base) ||
               plain<QListWidget>(w, "list", list, R::Text, R::Base) ||
               plain<QTableView>(w, "grid", grid, R::Text, R::Base) || others(w);
    }

    // A widget of a kind the twin makes as it is, with its text and the palette's colours of the two roles.
    template <class T, class Text>
    bool plain(QWidget* w, const char* kind, Text text, QPalette::ColorRole fore, QPalette::ColorRole back) {
        auto* t = qobject_cast<T*>(w);
        if (!t)
            return false;
        line(w, kind, text(t), w->palette().color(fore), w->palette().color(back));
        return true;
    }

    bool others(QWidget* w) {
        const QPalette pal = w->palette();
        if (auto* s = qobject_cast<QScrollBar*>(w)) {
            line(w, s->orientation() == Qt::Horizontal ? "hscroll" : "vscroll", {}, {}, {});
            return true;
        }
        if (auto* p = qobject_cast<QProgressBar*>(w)) {
            line(w, "progress", QString::number(p->value()), {}, {});
            return true;
        }
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            QStringList tabs;
            for (int i = 0; i < t->count(); ++i)
                tabs << t->tabText(i);
            line(w, "tabs", tabs.join(QChar(0x1f)), {}, {});
            return true;
        }
        if (auto* m = qobject_cast<QMenuBar*>(w)) {
            QStringList menus;
            for (QAction* a : m->actions())
                if (a->isVisible())
                    menus << a->text();
            line(w, "menubar", menus.join(QChar(0x1f)), {}, {});
            return true;
        }
        if (qobject_cast<QMdiArea*>(w)) {
            line(w, "mdi", {}, {}, pal.color(QPalette::Window));
            walk(w);
            return true;
        }
        return false;
    }
};

} // namespace

void write_start_twin() {
    const char* path = std::getenv("SUITE_START_TWIN");
    if (!path || !*path)
        return;
    std::FILE* f = std::fopen(path, "w");
    if (!f)
        return;
    Writer out{f};
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        // Only visible windows are counted, so the numbers run from 1 without gaps.
        ++out.window;
        out.top = w;
        const QRect g = w->geometry();
        std::fprintf(f, "W\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%s\n", out.window, g.x(), g.y(), g.width(),
                     g.height(), w->isMaximized() ? 1 : 0,
                     colour(w->palette().color(QPalette::Window)).c_str(), field(w->windowTitle()).c_str());
        out.walk(w);
    }
    std::fclose(f);
}

} // namespace platform::qt
