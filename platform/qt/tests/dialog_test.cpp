// Message boxes, input boxes and file dialogs, answered as a user answers them.
#include "helpers.h"
#include "platform/qt/backend.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/window_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform;
namespace mb = ui::mb;

// Runs `answer` on the modal dialog as soon as it is on show.
template <class D> void when_shown(std::function<void(D*)> answer) {
    // A zero timer fires only once an event loop runs, and the next loop to run is the one the
    // dialog starts for itself. So call this before the blocking call that opens the dialog.
    // `answer` is copied into the lambda because this function has returned by the time the timer
    // fires. Each call answers one dialog.
    QTimer::singleShot(0, [answer] {
        // The cast gives null both when no modal widget is up and when the one on show is of
        // another kind than D.
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        answer(d);
    });
}

// The text must match in full, mnemonic included: "はい(&Y)" finds the button, "はい" does not. Null
// when no button matches, which the style test uses to check that a button exists.
QAbstractButton* button(QMessageBox* box, const std::string& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text().toStdString() == text)
            return b;
    return nullptr;
}

class QtDialogs : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with a backend of
    // its own.
    qt::QtBackend backend;
};

TEST_F(QtDialogs, MessageBoxStylesAndAnswers) {
    struct Case {
        // The sum of a button set, an icon and a default button, as the program passes it.
        int style;
        std::vector<std::string> buttons;
        // Where a box has several buttons, the one pressed is not the default one, so the answer
        // proves that the click was read and not the default returned.
        std::string default_button, press;
        QMessageBox::Icon icon;
        int answer;
    } cases[] = {
        {mb::OK, {"OK"}, "OK", "OK", QMessageBox::NoIcon, mb::IDOK},
        {mb::YesNo + mb::Question,
         {"はい(&Y)", "いいえ(&N)"},
         "はい(&Y)",
         "いいえ(&N)",
         QMessageBox::Question,
         mb::IDNO},
        {mb::YesNoCancel + mb::Exclamation + mb::DefaultButton2,
         {"はい(&Y)", "いいえ(&N)", "キャンセル"},
         "いいえ(&N)",
         "キャンセル",
         QMessageBox::Warning,
         mb::IDCANCEL},
        {mb::OKCancel + mb::Information + mb::DefaultButton2,
         {"OK", "キャンセル"},
         "キャンセル",
         "OK",
         QMessageBox::Information,
         mb::IDOK},
        {mb::AbortRetryIgnore + mb::DefaultButton3,
         {"中止(&A)", "再試行(&R)", "無視(&I)"},
         "無視(&I)",
         "再試行(&R)",
         QMessageBox::NoIcon,
         mb::IDRETRY},
        // 272: critical, with a second default button where there is only one.
        {272, {"OK"}, "OK", "OK", QMessageBox::Critical, mb::IDOK},
    };
    for (const Case& c : cases) {
        // Set inside the handler, so that a msgbox that returned the right number without showing
        // a box still fails.
        bool seen = false;
        // Capturing by reference works because msgbox below blocks until the box closes: `c` and
        // `seen` are still alive when the handler runs.
        when_shown<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle().toStdString(), "題");
            // The message goes in with "\r\n" between its lines and must reach the box with "\n"
            // alone.
            EXPECT_EQ(box->text().toStdString(), "一行目\n二行目");
            EXPECT_EQ(box->icon(), c.icon);
            // A dialog to the window manager: a close box, no minimise or maximise box, one size.
            EXPECT_EQ(box->windowType(), Qt::Dialog);
            EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            // Equal minimum and maximum sizes are what keeps the user from resizing the box.
            EXPECT_EQ(box->minimumSize(), box->maximumSize());
            // The count together with the lookups below pins the exact set: no button is missing
            // and none is extra.
            EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.buttons.size()));
            for (const std::string& b : c.buttons)
                EXPECT_NE(button(box, b), nullptr) << b;
            ASSERT_NE(box->defaultButton(), nullptr);
            // For style 272 the requested second button does not exist, and the default has to
            // fall back to the only one, OK.
            EXPECT_EQ(box->defaultButton()->text().toStdString(), c.default_button) << c.style;
            // The click closes the box and ends msgbox's wait, so it comes after all the checks.
            button(box, c.press)->click();
        });
        EXPECT_EQ(backend.msgbox({"一行目\r\n二行目", "題", c.style}), c.answer) << c.style;
        EXPECT_TRUE(seen);
    }
}

// The print dialog's windows speak Japanese where Qt's catalogue leaves them in English: the properties
// window's tabs among them.
TEST_F(QtDialogs, ThePrintersPropertiesTabsAreJapanese) {
    // translate() returns its source text when it finds no translation, so a result that differs
    // from the source shows that an entry exists for it.
    for (const char* source : {"Advanced", "Job Options"})
        EXPECT_NE(QCoreApplication::translate("QPrintPropertiesWidget", source).toStdString(), source);
    EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced").toStdString(), "詳細設定");
}

TEST_F(QtDialogs, EscapeGivesCancelWhereThereIsOne) {
    struct Case {
        // A box with OK alone has no cancel answer, yet Escape still closes it and counts as OK.
        int style, answer;
    } cases[] = {{mb::OKCancel, mb::IDCANCEL}, {mb::YesNoCancel, mb::IDCANCEL}, {mb::OK, mb::IDOK}};
    for (auto c : cases) {
        when_shown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(backend.msgbox({"?", "t", c.style}), c.answer) << c.style;
    }
    // Asked of the helper directly, with no box on show: Escape would not close such a box, and
    // msgbox would go on waiting. 0 stands for no answer.
    EXPECT_EQ(qt::box_escape_answer(mb::YesNo), 0) << "a yes-or-no question has no way out";
    EXPECT_EQ(qt::box_escape_answer(mb::AbortRetryIgnore), 0);
}

// A box is as wide as its title needs (the window manager would cut it in the middle), up to the screen's
// width; a title wider than that is cut at its end.
TEST_F(QtDialogs, ABoxShowsItsTitleWhole) {
    // 400 letters, meant to be wider than the screen, to force the cut title.
    const std::string longest(400, 'x');
    for (const std::string& title : {std::string("年報 月別値表"), std::string("要素別平年値"), longest}) {
        when_shown<QMessageBox>([&](QMessageBox* box) {
            const QString want = QString::fromStdString(title);
            if (title == longest) {
                // U+2026 is the ellipsis, a single character. With it chopped off, the rest must
                // be the beginning of the full title, which shows that the cut was made at the end
                // and not in the middle.
                EXPECT_TRUE(box->windowTitle().endsWith(QChar(0x2026)));
                EXPECT_TRUE(want.startsWith(box->windowTitle().chopped(1)));
            } else {
                EXPECT_EQ(box->windowTitle(), want);
                // At least as wide, not exactly: the message or the buttons may need more room
                // than the title.
                EXPECT_GE(box->width(), qt::title_width(want, box->windowFlags())) << title;
            }
            // Escape answers an OK box, so this ends msgbox in the short and the long case alike.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        backend.msgbox({"印刷出力しました。", title, mb::OK});
    }
}

TEST_F(QtDialogs, InputBoxGivesTheTextOrNothing) {
    when_shown<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->labelText().toStdString(), "年を入力");
        EXPECT_EQ(d->textValue().toStdString(), "1995");
        // The text is changed from the default, so the result below can only come from what was
        // entered.
        d->setTextValue("2001");
        d->accept();
    });
    EXPECT_EQ(backend.inputbox("年を入力", "年", "1995"), std::optional<std::string>("2001"));
    when_shown<QInputDialog>([](QInputDialog* d) { d->reject(); });
    // Rejecting gives nullopt, which the caller can tell apart from an empty text and from the
    // untouched default "1995".
    EXPECT_EQ(backend.inputbox("年を入力", "年", "1995"), std::nullopt);
}

TEST_F(QtDialogs, FilterStrings) {
    struct Case {
        // Descriptions and patterns alternate between bars, and each pair becomes one Qt filter
        // with its patterns in parentheses. A description that already ends in its patterns does
        // not get them twice: "テキスト (*.txt;*.dat)|*.txt;*.dat" becomes "テキスト (*.txt *.dat)", with
        // spaces for the semicolons as Qt expects. A lone pattern without a bar is passed on as it
        // is.
        std::string filter;
        QStringList want;
    } cases[] = {
        {"CSVファイル|*.csv|すべて|*.*", {"CSVファイル (*.csv)", "すべて (*.*)"}},
        {"テキスト (*.txt;*.dat)|*.txt;*.dat", {"テキスト (*.txt *.dat)"}},
        {"", {}},
        {"*.bmp", {"*.bmp"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qt::name_filters(c.filter), c.want) << c.filter;
}

// Qt's dialog never asks its own overwrite question: the window model asks it for the prompt flag, the same
// way in every backend.
TEST_F(QtDialogs, SaveDialogReadsBackTheFilterAndLeavesTheOverwriteQuestionToTheModel) {
    qt::testing::TempDir dir;
    // Both runs expect the same dialog: the prompt flag must not change Qt's own option.
    for (long flags : {0L, qt::file_flags::OverwritePrompt}) {
        when_shown<QFileDialog>([&](QFileDialog* d) {
            EXPECT_EQ(d->windowTitle().toStdString(), "保存");
            EXPECT_EQ(d->nameFilters(), (QStringList{"CSV (*.csv)", "テキスト (*.txt)"}));
            EXPECT_EQ(d->selectedNameFilter().toStdString(), "テキスト (*.txt)");
            EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
            // The dialog opened on the second filter; moving to the first is what makes the index
            // read back differ from the one sent.
            d->selectNameFilter("CSV (*.csv)");
            d->selectFile(QString::fromStdString(dir.file("表.csv")));
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
        ui::FileDialogRequest r;
        r.save = true;
        r.title = "保存";
        r.filter = "CSV|*.csv|テキスト|*.txt";
        // Filter indexes count from 1: 2 selects "テキスト" here, and the answer 1 below means "CSV".
        r.filter_index = 2;
        r.init_dir = dir.file("");
        r.flags = flags;
        ui::FileDialogAnswer a = backend.file_dialog(r);
        EXPECT_FALSE(a.cancelled);
        EXPECT_EQ(a.file_name, dir.file("表.csv"));
        EXPECT_EQ(a.filter_index, 1);
    }
    // A request left at its defaults must also open a dialog, and rejecting it is reported as
    // cancelled.
    when_shown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    ui::FileDialogAnswer a = backend.file_dialog(ui::FileDialogRequest{});
    EXPECT_TRUE(a.cancelled);
}

TEST_F(QtDialogs, TheFileDialogShowsSizesAndWholeDatesInTheSuitesLanguage) {
    qt::testing::TempDir dir;
    {
        // Written and closed before the dialog opens, so the listing finds the file at its full
        // size.
        std::FILE* f = std::fopen(dir.file("表.csv").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::string bytes(1500, 'x');
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Filled in by the handler and checked after the dialog has closed. If the handler stops early
    // they stay empty and the checks below fail.
    std::string size, date, name;
    int date_width = 0, date_needs = 0;
    when_shown<QFileDialog>([&](QFileDialog* d) {
        // "treeView" is the object name of the detailed list in Qt's own file dialog; a native
        // system dialog would have no such child.
        auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        QAbstractItemModel* m = tree->model();
        QModelIndex file;
        // Qt's file system model reads a folder in the background, so the rows appear only as
        // events are processed. Each pass asks for the root index and the rows afresh.
        qt::testing::pump_until([&] {
            QModelIndex root = tree->rootIndex();
            for (int i = 0; i < m->rowCount(root); ++i)
                if (m->index(i, 0, root).data().toString() == QStringLiteral("表.csv"))
                    file = m->index(i, 0, root);
            return file.isValid();
        });
        ASSERT_TRUE(file.isValid());
        name = file.data().toString().toStdString();
        // Columns of the model: 0 name, 1 size, 2 kind, 3 date.
        size = file.siblingAtColumn(1).data().toString().toStdString();
        QString when = file.siblingAtColumn(3).data().toString();
        date = when.toStdString();
        // Both widths are in pixels, the column as laid out and the date text in the list's font,
        // and must be read while the dialog still exists.
        date_width = tree->header()->sectionSize(3);
        date_needs = tree->fontMetrics().horizontalAdvance(when);
        d->reject();
    });
    ui::FileDialogRequest r;
    r.save = true;
    r.init_dir = dir.file("");
    backend.file_dialog(r);
    EXPECT_EQ(name, "表.csv");
    // 1500 / 1024 is about 1.46, which plain rounding would show as 1 KB; the column is expected
    // to say 2 KB.
    EXPECT_EQ(size, "2 KB");
    // Four digits for the year, two each for month and day, and an hour of one or two digits:
    // "2001/02/03 9:05" passes, "01/02/03 9:05" does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d{1,2}:\\d\\d$"))
                    .match(QString::fromStdString(date))
                    .hasMatch())
        << date;
    EXPECT_GT(date_width, date_needs) << "the date is whole";
}

TEST_F(QtDialogs, PrinterDialogGivesTheCopies) {
    when_shown<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle().isEmpty(), false);
        // As the old print dialog: a close box, no minimise or maximise box, one size (no resize handle).
        EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        d->accept();
    });
    ui::PrinterDialogAnswer a = backend.printer_dialog(3);
    EXPECT_FALSE(a.cancelled);
    // The handler accepted without touching the copies, so the 3 handed in has to come back.
    EXPECT_EQ(a.copies, 3);
    when_shown<QDialog>([](QDialog* d) { d->reject(); });
    EXPECT_TRUE(backend.printer_dialog(1).cancelled);
}

// A plain TEST, as suite_locale() is called without a backend.
TEST(QtLocale, TheSuiteIsJapaneseWhereTheDesktopNamesNoLocale) {
    struct Case {
        // In order of precedence. With LC_MESSAGES "de_DE@euro" and LANG "en_GB.UTF-8" the
        // language is German; with LC_ALL "C.UTF-8" in front of "de_DE" it is Japanese, because
        // the C locale names no language.
        const char *lc_all, *lc_messages, *lang;
        QLocale::Language language;
    };
    const Case cases[] = {
        {"", "", "", QLocale::Japanese},
        {"", "", "C", QLocale::Japanese},
        {"", "", "C.UTF-8", QLocale::Japanese},
        {"", "", "POSIX", QLocale::Japanese},
        {"", "", "ja_JP.UTF-8", QLocale::Japanese},
        {"", "", "en_GB.UTF-8", QLocale::English},
        {"", "de_DE@euro", "en_GB.UTF-8", QLocale::German},
        {"C.UTF-8", "de_DE", "en_GB", QLocale::Japanese}, // LC_ALL overrides the others
    };
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional keeps a variable that was unset apart from one that was set but empty, so that
    // each can be put back as it was. The value is copied, since setenv may invalidate the pointer
    // from getenv.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]))
            saved[i] = v;
    for (const Case& c : cases) {
        // Same order as `names`, as the loop below pairs them by index.
        const char* values[] = {c.lc_all, c.lc_messages, c.lang};
        for (int i = 0; i < 3; ++i)
            setenv(names[i], values[i], 1);
        // Expects the environment to be read at each call: a remembered first result would fail at
        // the English case. EXPECT rather than ASSERT, so a failure does not leave the test before
        // the variables are restored.
        EXPECT_EQ(qt::suite_locale().language(), c.language)
            << c.lc_all << " / " << c.lc_messages << " / " << c.lang;
    }
    // Later tests ask suite_locale() whether to skip, so the changed variables must not outlive
    // this test.
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST_F(QtDialogs, ThePrintDialogSpeaksJapaneseInAJapaneseLocale) {
    if (qt::suite_locale().language() != QLocale::Japanese)
        GTEST_SKIP() << "the desktop names a locale that is not Japanese";
    // The default-constructed QLocale is the application's default, so the backend must have set
    // it too and not just its dialogs.
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    std::string title, file_entry, accept;
    when_shown<QPrintDialog>([&](QPrintDialog* d) {
        title = d->windowTitle().toStdString();
        // The last entry of the printer list is the one for printing to a file, whose text comes
        // from Qt's catalogue rather than from a printer's name.
        if (auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers")))
            file_entry = printers->itemText(printers->count() - 1).toStdString();
        // The button is found by its role, because its text is the very thing under test.
        for (auto* box : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    accept = b->text().toStdString();
        d->reject();
    });
    backend.printer_dialog(1);
    // Kana and kanji: UTF-8 lead bytes from 0xE3 on.
    auto japanese = [](const std::string& s) {
        // Where char is signed, a byte such as 0xE5 is negative and would never reach 0xE3, hence
        // the cast. "印" starts with 0xE5 and passes; ASCII letters stay below 0x80.
        return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
    };
    EXPECT_TRUE(japanese(title)) << title;
    EXPECT_TRUE(japanese(file_entry)) << file_entry;
    EXPECT_TRUE(japanese(accept)) << accept;
}

// No English word is left on the print dialog, on any of its pages (names of printers, papers and "PDF"
// aside), nor in the kind column of the file dialog.
TEST_F(QtDialogs, QtsDialogsLeaveNoTextInEnglish) {
    if (qt::suite_locale().language() != QLocale::Japanese)
        GTEST_SKIP() << "the desktop names a locale that is not Japanese";
    std::vector<std::string> english;
    // Three Latin letters in a row count as a word, so short marks such as "OK" or "A4" pass.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    auto check = [&](QWidget* w, const QString& t) {
        if (word.match(t).hasMatch())
            english.push_back(w->objectName().toStdString() + ": " + t.toStdString());
    };
    when_shown<QPrintDialog>([&](QPrintDialog* d) {
        // findChildren goes through the whole tree, so pages that are not in front are checked as
        // well.
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (qobject_cast<QComboBox*>(w))
                continue; // printers and papers by their names
            // Covers push buttons, check boxes, radio buttons and tool buttons through their
            // common base.
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                check(w, b->text());
            if (auto* l = qobject_cast<QLabel*>(w); l && l->objectName() != QStringLiteral("type"))
                check(w, l->text());
            if (auto* g = qobject_cast<QGroupBox*>(w))
                check(w, g->title());
            // Reached for every widget but the combo boxes, which the `continue` above leaves out
            // altogether.
            check(w, w->toolTip());
        }
        d->reject();
    });
    backend.printer_dialog(1);
    EXPECT_TRUE(english.empty()) << (english.empty() ? std::string() : english.front());
    qt::testing::TempDir dir;
    // A folder in the listing gives the kind column something to name.
    std::filesystem::create_directory(dir.file("sub"));
    std::string kind;
    when_shown<QFileDialog>([&](QFileDialog* d) {
        auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        QAbstractItemModel* m = tree->model();
        QModelIndex folder;
        qt::testing::pump_until([&] {
            QModelIndex root = tree->rootIndex();
            for (int i = 0; i < m->rowCount(root); ++i)
                if (m->index(i, 0, root).data().toString() == QStringLiteral("sub"))
                    folder = m->index(i, 0, root);
            return folder.isValid();
        });
        ASSERT_TRUE(folder.isValid());
        kind = folder.siblingAtColumn(2).data().toString().toStdString();
        d->reject();
    });
    ui::FileDialogRequest r;
    r.save = true;
    r.init_dir = dir.file("");
    backend.file_dialog(r);
    EXPECT_EQ(kind, "フォルダ");
}

// Where there is no print queue, the print dialog comes when a document opens, before its first page is
// drawn, while the program's windows stand; cancelling it is the user's choice, not a failure: the document
// is drawn and dropped, and its end raises no error.
TEST_F(QtDialogs, ACancelledPrintDialogDeclinesTheDocumentWithoutAnError) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a print queue: no dialog comes";
    qt::testing::TempDir dir;
    ui::App app(backend, "テスト", dir.file(""));
    int dialogs = 0;
    // Answers a single dialog; the counter then shows whether it came and at which call.
    when_shown<QPrintDialog>([&](QPrintDialog* d) {
        ++dialogs;
        d->reject();
    });
    draw::Surface& p = app.printer();
    // The first output opens the document, so the dialog is shown and rejected inside this call.
    p.print("一枚目");
    EXPECT_EQ(dialogs, 1) << "asked at the first page";
    EXPECT_TRUE(p.declined());
    p.new_page();
    p.print("二枚目");
    EXPECT_EQ(dialogs, 1) << "asked once a document";
    // try_statement gives the number of the error raised by the statement, 0 for none.
    EXPECT_EQ(ui::try_statement([&] { p.end_doc(); }), 0);
    EXPECT_EQ(backend.documents_printed(), 0);
    // Ending the document does not clear the refusal, which is what the next document relies on.
    EXPECT_TRUE(p.declined());
    // A further document of the same run is not asked for again: the user said no to this print.
    p.print("次の書類");
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(p.declined());
    EXPECT_EQ(ui::try_statement([&] { p.end_doc(); }), 0);
    EXPECT_EQ(backend.documents_printed(), 0);
}

} // namespace
