#pragma once
// A multi-line text box whose lines break where the line breaker (platform/text/line_break.h) allows, as
// every other text of the suite breaks. Qt's layout takes its break opportunities from Unicode's rules as Qt
// implements them, which part a number from the name written after it ("44132" / "東京"); the box shows its
// text with invisible marks where the two differ (a joiner where ours forbids a break, a zero-width space
// where ours allows one Qt's rules do not), and keeps them out of everything the user and the program read:
// the text, the caret's position, a copy.
#include <QPlainTextEdit>
#include <QString>

#include <functional>

namespace platform::qt {

// `text` with the marks that make Qt's layout break it where the line breaker allows, and nowhere else.
QString marked_for_layout(const QString& text);
// A marked text without its marks.
QString unmarked(QString shown);

// No Q_OBJECT (the build has no moc step): find one with dynamic_cast.
class TextBoxEdit : public QPlainTextEdit {
  public:
    explicit TextBoxEdit(QWidget* parent);
    // The text as typed or set, without the marks.
    QString text() const;
    void set_text(const QString& text);
    // A position in the document (marks counted) as a position in text(), and back.
    int text_position(int shown) const;
    int shown_position(int at) const;
    // The lines the box lays its text out in, as they stand now, without the marks.
    QStringList shown_lines() const;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

  private:
    // Runs the edit and brings the marks in step with the text after it, as one step to undo, leaving the
    // caret and the view where they are.
    void edit_marked(const std::function<void()>& edit);
    void mark_again();
    bool marking_ = false;
};

} // namespace platform::qt
