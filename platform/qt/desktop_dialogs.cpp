// The desktop driver's dialogs: message and input boxes, the file dialog and the printer dialog, each
// answered through its own buttons and boxes as a user answers it.
#include "platform/qt/desktop_driver_parts.h"

#include "platform/qt/convert.h"
#include "platform/qt/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

#include <filesystem>
#include <thread>

#include <unistd.h>

namespace platform::qt::desktop {

void DesktopDriver::answer(const std::string& button) {
    bool popup = false;
    Aim aim;
    const QWidget* answered = nullptr;
    gui([&] {
        check_running();
        Box* b = box();
        if (b && b->kind == Box::Popup && button == "cancel") {
            popup = true;
            return;
        }
        aim = aim_at_box_button(button);
        answered = backend_->windows().boxes_on_show.back().dialog.data();
    });
    if (popup) {
        keys({Key{"Escape"}});
        settle();
        return;
    }
    press_and_release(aim, 1);
    settle();
    type_on_after(answered);
}

void DesktopDriver::input(const std::string& text) {
    QPointer<QWidget> edit;
    Aim ok;
    gui([&] {
        check_running();
        QDialog* d = dialog_of(Box::InputBox, "input box");
        edit = d->findChild<QLineEdit*>();
        ok = aim_at_dialog_button(d, QDialogButtonBox::AcceptRole, "the input box's OK");
    });
    keys({Key{"a", true}});
    if (text.empty())
        keys({Key{"BackSpace"}});
    else
        type_text(edit, text);
    press_and_release(ok, 1);
    settle();
}

// A new dialog has the keyboard once the window manager gives it, which it has done (or will never do: a
// manager that holds focus back from a window nobody has touched yet) once it and the program are at rest. A
// user who sees the caret missing clicks into the box they mean to type in.
void DesktopDriver::take_keyboard(const QPointer<QWidget>& window, const QPointer<QWidget>& box,
                                  const std::string& what) {
    come_to_rest();
    bool active = true;
    gui([&] { active = !window || QApplication::activeWindow() == window->window(); });
    if (active)
        return;
    Aim into;
    bool shown = false;
    gui([&] {
        if ((shown = box && box->isVisible()))
            into = aim_at_rect(box, box->rect(), what);
    });
    if (!shown)
        return;
    press_and_release(into, 1);
    settle();
}

// A user types the name into the name box (a full path or one relative to the folder on show), closes the
// completer's list that the typing brings up, and presses the accept button. The step holds only when the
// dialog closes with that name: a dialog that stays on show, or that answers another name, refused it.
void DesktopDriver::file(const std::string& path, int filter_index) {
    QPointer<QLineEdit> edit;
    QPointer<QFileDialog> dialog;
    int filters = 0;
    gui([&] {
        check_running();
        QDialog* d = dialog_of(Box::FileDialog, "file dialog");
        dialog = qobject_cast<QFileDialog*>(d);
        edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit || !dialog)
            throw DriverError("the file dialog has no file name box");
        if (auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            filters = types->count();
        // An open dialog lists, and takes, only names its filter shows: a user who types a name the filter
        // hides chooses one that shows it first, unless the script chose the filter.
        if (filter_index == 0 && dialog->fileMode() != QFileDialog::AnyFile)
            filter_index = filter_showing(*dialog, QFileInfo(qstr(path)).fileName());
    });
    if (filter_index > 0) {
        if (filter_index > filters)
            throw DriverError("the file dialog has no filter " + std::to_string(filter_index));
        choose_in_dialog_combo(QStringLiteral("fileTypeCombo"), filter_index - 1);
    }
    gui([&] {
        if (edit)
            edit->setFocus(Qt::TabFocusReason);
    });
    take_keyboard(QPointer<QWidget>(dialog.data()), QPointer<QWidget>(edit.data()), "the file dialog's name box");
    keys({Key{"a", true}});
    type_text(QPointer<QWidget>(edit.data()), path);
    settle();
    close_completer(edit);
    // What the dialog must answer: the name resolved against the folder it shows, as the dialog resolves it.
    QString expected, suffix, typed_now;
    auto answered = std::make_shared<QStringList>();
    gui([&] {
        check_running();
        if (!dialog || !edit)
            throw DriverError("the file dialog went away while its name was typed");
        typed_now = edit->text();
        QString name = qstr(path);
        expected =
            QDir::cleanPath(QDir::isAbsolutePath(name) ? name : dialog->directory().absoluteFilePath(name));
        suffix = dialog->defaultSuffix();
        QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                         [answered](const QStringList& files) { *answered = files; });
    });
    if (typed_now != qstr(path))
        throw DriverError("the file dialog's name box shows \"" + utf8(typed_now) + "\" after \"" + path +
                          "\" was typed");
    Aim ok;
    gui([&] {
        check_running();
        QDialog* d = dialog_of(Box::FileDialog, "file dialog");
        // The dialog keeps its accept button disabled for a name it would not answer.
        for (auto* bb : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : bb->buttons())
                if (bb->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isVisible() && !b->isEnabled())
                    throw DriverError("the file dialog refuses " + path + ": its " + utf8(b->text()) +
                                      " button stays disabled (no such file, or the filter \"" +
                                      utf8(dialog->selectedNameFilter()) + "\" hides it)");
        ok = aim_at_dialog_button(d, QDialogButtonBox::AcceptRole, "the file dialog's accept button");
    });
    press_and_release(ok, 1);
    settle();
    // A name in a folder that does not exist: the dialog says so over itself and stays. A person reads it and
    // closes the message; the step fails saying what the dialog said.
    Aim message_ok;
    QString refusal;
    gui([&] {
        auto* box = dialog ? dialog->findChild<QMessageBox*>(QStringLiteral("folderMissing")) : nullptr;
        if (!box || !box->isVisible())
            return;
        refusal = box->text();
        if (QAbstractButton* b = box->button(QMessageBox::Ok))
            message_ok = aim_at_rect(b, b->rect(), "the file dialog's message's OK button");
    });
    if (!refusal.isEmpty()) {
        if (message_ok.window) {
            press_and_release(message_ok, 1);
            settle();
        }
        throw DriverError("the file dialog refuses " + path + ": there is no folder " +
                          utf8(QFileInfo(expected).path()) + " (it says \"" +
                          utf8(refusal.replace(QLatin1Char('\n'), QLatin1Char(' '))) + "\")");
    }
    bool still = false;
    gui([&] { still = dialog && dialog->isVisible(); });
    if (still)
        throw DriverError("the file dialog did not take " + path + ": it stays on show");
    QString got = answered->isEmpty() ? QString() : QDir::cleanPath(answered->front());
    bool same = got == expected || (!suffix.isEmpty() && got == expected + QLatin1Char('.') + suffix);
    if (!same)
        throw DriverError("the file dialog answered \"" + utf8(got) + "\", not the name typed (" +
                          utf8(expected) + ")");
}

// The filter (from 1) to choose for the dialog to show NAME; 0 when the chosen one shows it, or none does.
int DesktopDriver::filter_showing(const QFileDialog& d, const QString& name) {
    auto shows = [&](const QString& filter) {
        QString patterns = filter;
        if (qsizetype open = filter.lastIndexOf(QLatin1Char('(')); open >= 0)
            patterns = filter.mid(open + 1).chopped(filter.endsWith(QLatin1Char(')')) ? 1 : 0);
        return QDir::match(patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts), name);
    };
    const QStringList filters = d.nameFilters();
    if (filters.isEmpty() || shows(d.selectedNameFilter()))
        return 0;
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (shows(filters[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

// The completer's list of names, which typing into the name box brings up, takes the next click anywhere:
// a user closes it first (Escape closes the list alone).
void DesktopDriver::close_completer(const QPointer<QLineEdit>& edit) {
    bool open = false;
    gui([&] { open = edit && edit->completer() && edit->completer()->popup()->isVisible(); });
    if (!open)
        return;
    keys({Key{"Escape"}});
    settle();
    gui([&] {
        if (edit && edit->completer() && edit->completer()->popup()->isVisible())
            throw DriverError("the file dialog's list of names does not close");
    });
}

// A program's own list of printers offers a PDF file where the machine has no queue, and asks for the file in
// a save dialog that a script written for a machine with a queue does not expect: it is answered, as the
// print dialog's PDF printer is, with a scratch file (a new one each time, so that no question to replace a
// file comes up), and `show printed` says so. A script that said `printer asks` expects where its prints go to
// be asked, and answers this dialog itself.
void DesktopDriver::answer_print_file() {
    if (answering_print_file_ || script_answers_print_file_)
        return;
    bool asked = false;
    gui([&] {
        auto& boxes = backend_->windows().boxes_on_show;
        asked = !ended_ && !boxes.empty() && boxes.back().kind == WindowSet::BoxOnShow::FileDialog &&
                boxes.back().file.save && boxes.back().file.title == ui::App::kPdfFilePrinter;
    });
    if (!asked)
        return;
    std::string scratch =
        (std::filesystem::temp_directory_path() / ("suite-drive-print-" + std::to_string(::getpid()) + "-" +
                                                   std::to_string(print_files_.size() + 1) + ".pdf"))
            .string();
    print_files_.push_back(scratch);
    answering_print_file_ = true;
    try {
        file(scratch, 0);
    } catch (...) {
        answering_print_file_ = false;
        throw;
    }
    answering_print_file_ = false;
    print_notes_.push_back(std::string("file for \"") + ui::App::kPdfFilePrinter +
                           "\": answered with a scratch PDF");
}

void DesktopDriver::file_cancel() {
    dialog_button(Box::FileDialog, "file dialog", QDialogButtonBox::RejectRole);
}

void DesktopDriver::printer_ok(int copies, bool replace) {
    QPointer<QWidget> spin;
    Aim ok, at_spin, at_options;
    bool hidden = false;
    // The count of copies lies among the dialog's options, which a user opens first, and only to change the
    // count shown (the one chosen last time); a count as shown is taken as it stands.
    auto find_copies = [&] {
        QDialog* d = dialog_of(Box::PrinterDialog, "printer dialog");
        auto* s = d->findChild<QSpinBox*>(QStringLiteral("copies"));
        const bool change = copies != kCopiesAsShown && (!s || s->value() != copies);
        hidden = change && (!s || !s->isVisible());
        if (change && s && s->isVisible()) {
            spin = s;
            at_spin = aim_at_rect(s, s->rect(), "the printer dialog's copies");
        }
        ok = aim_at_dialog_button(d, QDialogButtonBox::AcceptRole, "the printer dialog's print button");
        if (hidden)
            at_options =
                aim_at_dialog_button(d, QDialogButtonBox::ResetRole, "the printer dialog's options button");
    };
    QPointer<QDialog> dialog;
    gui([&] {
        check_running();
        find_copies();
        dialog = dialog_of(Box::PrinterDialog, "printer dialog");
    });
    if (hidden) {
        press_and_release(at_options, 1);
        settle();
        gui([&] {
            check_running();
            find_copies();
        });
        if (hidden)
            throw DriverError("the printer dialog shows no count of copies, even with its options open");
    }
    if (spin) {
        press_and_release(at_spin, 1);
        settle();
        keys({Key{"a", true}});
        type_text(spin, std::to_string(copies));
    }
    press_and_release(ok, 1);
    settle();
    expect_printer_dialog_closed(dialog, replace);
}

// The print dialog prints into a file only once it may: over a file that exists it asks first, and a file it
// cannot write it refuses with a warning; either way it stays on show, and nothing is printed. A person reads
// the message and closes it (no, or OK); the step fails saying what the dialog said. A script that means to
// replace the file says so, and its question is answered yes.
void DesktopDriver::expect_printer_dialog_closed(const QPointer<QDialog>& dialog, bool replace) {
    bool still = false;
    QString said;
    Aim close;
    bool yes = false;
    gui([&] {
        if (ended_ || !dialog || !dialog->isVisible())
            return;
        still = true;
        for (QMessageBox* box : dialog->findChildren<QMessageBox*>()) {
            if (!box->isVisible())
                continue;
            said = box->text();
            QAbstractButton* b = replace ? box->button(QMessageBox::Yes) : nullptr;
            yes = b != nullptr;
            if (!b)
                b = box->button(QMessageBox::No);
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (b && b->isVisible())
                close = aim_at_rect(b, b->rect(), "the printer dialog's message's button");
        }
    });
    if (!still)
        return;
    if (close.window) {
        press_and_release(close, 1);
        settle();
    }
    if (yes) {
        expect_printer_dialog_closed(dialog, false);
        return;
    }
    if (said.isEmpty())
        throw DriverError("the printer dialog did not print: it stays on show");
    throw DriverError("the printer dialog did not print: it says \"" +
                      utf8(said.replace(QLatin1Char('\n'), QLatin1Char(' '))) + "\" and stays on show");
}

void DesktopDriver::printer_cancel() {
    dialog_button(Box::PrinterDialog, "printer dialog", QDialogButtonBox::RejectRole);
}

void DesktopDriver::printer_asks() {
    script_answers_print_file_ = true;
    gui([&] {
        check_running();
        backend_->forget_print_target();
    });
}

QDialog* DesktopDriver::dialog_of(Box::Kind kind, const char* what) const {
    auto& boxes = backend_->windows().boxes_on_show;
    if (boxes.empty() || static_cast<int>(boxes.back().kind) != static_cast<int>(kind) ||
        !boxes.back().dialog)
        throw DriverError(std::string("no ") + what + " is on show");
    return qobject_cast<QDialog*>(boxes.back().dialog.data());
}

Aim DesktopDriver::aim_at_dialog_button(QDialog* d, QDialogButtonBox::ButtonRole role,
                                        const std::string& what) const {
    for (auto* bb : d->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : bb->buttons())
            if (bb->buttonRole(b) == role && b->isVisible() && b->isEnabled())
                return aim_at_rect(b, b->rect(), what);
    throw DriverError(what + " is not on show");
}

void DesktopDriver::dialog_button(Box::Kind kind, const char* what, QDialogButtonBox::ButtonRole role) {
    Aim aim;
    gui([&] {
        check_running();
        aim = aim_at_dialog_button(dialog_of(kind, what), role, std::string("the ") + what + "'s button");
    });
    press_and_release(aim, 1);
    settle();
}

Aim DesktopDriver::aim_at_box_button(const std::string& button) const {
    Box* b = box();
    if (!b || b->kind != Box::MsgBox)
        throw DriverError("no message box is on show");
    int code = answer_code(*b, button);
    QString text;
    for (const BoxButton& bb : box_buttons(b->msg.style))
        if (bb.answer == code)
            text = bb.text;
    auto* mb = qobject_cast<QMessageBox*>(backend_->windows().boxes_on_show.back().dialog.data());
    if (mb)
        for (QAbstractButton* p : mb->buttons())
            if (p->text() == text)
                return aim_at_rect(p, p->rect(), "the message box's " + button + " button");
    throw DriverError("the message box's " + button + " button is not on show");
}

void DesktopDriver::choose_in_dialog_combo(const QString& name, int index) {
    Aim aim;
    gui([&] {
        auto& boxes = backend_->windows().boxes_on_show;
        QWidget* d = boxes.empty() ? nullptr : boxes.back().dialog.data();
        auto* cb = d ? d->findChild<QComboBox*>(name) : nullptr;
        if (!cb)
            throw DriverError("the dialog has no list " + utf8(name));
        aim = aim_at_rect(cb, cb->rect(), utf8(name));
    });
    press_and_release(aim, 1);
    settle();
    pick_in_open_combo(utf8(name), index);
}

} // namespace platform::qt::desktop
