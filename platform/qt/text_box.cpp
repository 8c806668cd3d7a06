#include "platform/qt/text_box.h"

#include "platform/text/line_break.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace platform::qt {

namespace {

// A joiner binds to the character before it (no caret stops between them) and forbids a break after itself;
// after a blank, which a joiner does not bind to, the word joiner forbids it instead.
constexpr char16_t kJoiner = 0x200D, kWordJoiner = 0x2060, kBreakHere = 0x200B;

bool is_mark(QChar c) {
    return c.unicode() == kJoiner || c.unicode() == kWordJoiner || c.unicode() == kBreakHere;
}

std::vector<int> qt_line_starts(const QString& text) {
    std::vector<int> out;
    QTextBoundaryFinder f(QTextBoundaryFinder::Line, text);
    for (qsizetype at = f.toNextBoundary(); at > 0; at = f.toNextBoundary())
        out.push_back(static_cast<int>(at));
    return out;
}

} // namespace

QString marked_for_layout(const QString& text) {
    if (text.isEmpty())
        return text;
    const std::vector<int> ours = text::line_starts(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    const std::vector<int> qts = qt_line_starts(text);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t i = 0, j = 0;
    for (int at = 0; at < text.size(); ++at) {
        if (at > 0) {
            while (i < ours.size() && ours[i] < at)
                ++i;
            while (j < qts.size() && qts[j] < at)
                ++j;
            const bool we_break = i < ours.size() && ours[i] == at;
            const bool qt_breaks = j < qts.size() && qts[j] == at;
            const QChar prev = text[at - 1];
            if (qt_breaks && !we_break)
                out +=
                    QChar(prev.isSpace() || prev.category() == QChar::Other_Control ? kWordJoiner : kJoiner);
            else if (we_break && !qt_breaks)
                out += QChar(kBreakHere);
        }
        out += text[at];
    }
    return out;
}

QString unmarked(QString shown) {
    shown.removeIf(is_mark);
    return shown;
}

TextBoxEdit::TextBoxEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // An edit the box did not see coming (a cut, the program's own) is marked after it, as a step of its own.
    // An undo or redo brings back a text as it was marked, and is left as it is: marking it again would be
    // a new step, and the next undo would only undo that.
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!marking_ && document()->availableRedoSteps() == 0)
            mark_again();
    });
}

QString TextBoxEdit::text() const {
    return unmarked(toPlainText());
}

void TextBoxEdit::set_text(const QString& text) {
    marking_ = true;
    setPlainText(marked_for_layout(text));
    marking_ = false;
}

int TextBoxEdit::text_position(int shown) const {
    const QString t = toPlainText();
    int at = 0;
    for (int k = 0; k < shown && k < t.size(); ++k)
        at += is_mark(t[k]) ? 0 : 1;
    return at;
}

int TextBoxEdit::shown_position(int at) const {
    const QString t = toPlainText();
    int k = 0;
    for (int n = 0; k < t.size(); ++k) {
        if (is_mark(t[k]))
            continue;
        if (n == at)
            break;
        ++n;
    }
    // A mark that binds to the character before it goes with that character.
    while (k < t.size() && t[k].unicode() == kJoiner)
        ++k;
    return k;
}

QStringList TextBoxEdit::shown_lines() const {
    QStringList out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() == 0) {
            out << unmarked(b.text());
            continue;
        }
        for (int i = 0; i < l->lineCount(); ++i)
            out << unmarked(b.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength()));
    }
    return out;
}

QMimeData* TextBoxEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(unmarked(textCursor().selection().toPlainText()));
    return data;
}

void TextBoxEdit::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText())
        edit_marked([this, t = unmarked(source->text())] { insertPlainText(t); });
}

void TextBoxEdit::inputMethodEvent(QInputMethodEvent* e) {
    edit_marked([this, e] { QPlainTextEdit::inputMethodEvent(e); });
}

void TextBoxEdit::keyPressEvent(QKeyEvent* e) {
    // A key that deletes one character deletes the one the user sees, never a mark beside it.
    if (isReadOnly() || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QTextCursor cur = textCursor();
    if (!cur.hasSelection()) {
        const QString t = toPlainText();
        int at = cur.position();
        if (e->matches(QKeySequence::Backspace) || e->key() == Qt::Key_Backspace)
            while (at > 0 && is_mark(t[at - 1]))
                --at;
        else if (e->matches(QKeySequence::Delete))
            while (at < t.size() && is_mark(t[at]))
                ++at;
        if (at != cur.position()) {
            cur.setPosition(at);
            setTextCursor(cur);
        }
    }
    // The key's edit and its marks are one step to undo.
    edit_marked([this, e] { QPlainTextEdit::keyPressEvent(e); });
}

void TextBoxEdit::edit_marked(const std::function<void()>& edit) {
    if (marking_) {
        edit();
        return;
    }
    QTextCursor block(document());
    block.beginEditBlock();
    edit();
    mark_again();
    // The block's end tells of the change: its marks are in step already.
    marking_ = true;
    block.endEditBlock();
    marking_ = false;
}

void TextBoxEdit::mark_again() {
    const QString now = toPlainText();
    const QString want = marked_for_layout(unmarked(now));
    if (want == now)
        return;
    // Both hold the same characters with marks in other places: the edits that turn one into the other, each
    // a mark removed or put in.
    struct Edit {
        int at;
        QChar put; // a null character: remove the mark at `at`
    };
    std::vector<Edit> edits;
    qsizetype i = 0, j = 0;
    while (i < now.size() || j < want.size()) {
        if (i < now.size() && j < want.size() && now[i] == want[j]) {
            ++i, ++j;
        } else if (i < now.size() && is_mark(now[i])) {
            edits.push_back({static_cast<int>(i), QChar()});
            ++i;
        } else if (j < want.size()) {
            edits.push_back({static_cast<int>(i), want[j]});
            ++j;
        } else {
            break;
        }
    }
    marking_ = true;
    QTextCursor cur(document());
    cur.beginEditBlock();
    std::for_each(edits.rbegin(), edits.rend(), [&cur](const Edit& e) {
        cur.setPosition(e.at);
        if (e.put.isNull()) {
            cur.setPosition(e.at + 1, QTextCursor::KeepAnchor);
            cur.removeSelectedText();
        } else {
            cur.insertText(QString(e.put));
        }
    });
    cur.endEditBlock();
    marking_ = false;
}

} // namespace platform::qt
