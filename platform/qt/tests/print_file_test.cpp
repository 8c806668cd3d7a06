// Printing into a PDF file named in the print dialog, where there is no printer queue: no print server at
// all, or a server without queues. The print routine is a program's: the printer dialog, one document a
// sheet (as the record sheets print, one job a page), and a closing message that says whether they went out.
#include "helpers.h"
#include "platform/files/error.h"
#include "platform/qt/backend.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "private_cups.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>

#include <deque>
#include <filesystem>

namespace {

using namespace platform;
using namespace platform::qt::testing;

class RecordForm : public ui::Form {
  public:
    explicit RecordForm(ui::App& app) : Form(app, "frmrecord") {}
    ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // The printer dialog, then the sheets.
    void print_with_dialog(const char* title) {
        CommonDialog1.cancel_error(true);
        if (CommonDialog1.show_printer() != 0)
            return;
        print_sheets(title);
    }

    // Two sheets, each a document of its own; the first failure abandons the rest.
    void print_sheets(const char* title) {
        auto& p = app().printer();
        bool printed = true;
        for (int sheet = 1; sheet <= 2 && printed; ++sheet) {
            p.paper_size(9);
            p.orientation(draw::orientation::Landscape);
            p.font_name("ＭＳ Ｐ明朝");
            p.font_size(12);
            p.current_x(1134);
            p.current_y(850);
            p.print(std::string(title) + "　" + std::to_string(sheet) + "枚目");
            printed = end_document(p);
            if (p.declined())
                return; // the user cancelled the print dialog: nothing to say
        }
        // A failure whose file and reason the backend showed already gets no second word.
        if (printed || !p.failure_told())
            app().msgbox(printed ? kPrinted : kNotPrinted);
    }
};

class QtPrintToFile : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<ui::App>(backend, "印刷試験", dir.file(""));
        form = std::make_unique<RecordForm>(*app);
        // The user's side: the print dialog answered with "Print to File (PDF)" and the next file name, each
        // message box read and closed.
        answerer.setInterval(20);
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages.push_back(box->text().toStdString());
                box->accept();
            } else if (auto* d = qobject_cast<QPrintDialog*>(w)) {
                answer_print_dialog(*d);
            }
        });
        answerer.start();
    }
    void TearDown() override {
        answerer.stop();
        form.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void answer_print_dialog(QPrintDialog& d) {
        ++dialogs;
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !name || files.empty()) {
            d.reject();
            return;
        }
        offered = printers->count();
        // The file entry comes after every queue.
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(QString::fromStdString(files.front()));
        files.pop_front();
        d.accept();
    }

    // Runs `work` as the program's handler of a user's action: from the event loop, which the backend runs
    // until the handler has returned.
    void as_user_action(const std::function<void()>& work) {
        bool done = false;
        QTimer::singleShot(0, [&] {
            work();
            done = true;
        });
        backend.run_until([&] { return done; });
    }

    // The texts pdftotext finds, in order, one string per page.
    static std::vector<std::string> pages_of(const std::string& pdf) {
        std::vector<std::string> pages;
        std::string text = pdf_text(pdf), page;
        for (char c : text) {
            if (c == '\f') {
                pages.push_back(page);
                page.clear();
            } else {
                page += c;
            }
        }
        return pages;
    }

    // A run printed into the file named beforehand (no dialog), which goes out; the file's bytes after it.
    std::string print_into(const std::string& pdf, const char* title) {
        messages.clear();
        app->set_print_file(pdf);
        as_user_action([&] { form->print_sheets(title); });
        EXPECT_EQ(messages, std::vector<std::string>{kPrinted});
        messages.clear();
        app->set_print_file(pdf);
        return file_bytes(pdf);
    }

    static bool contains(const std::string& s, const std::string& part) {
        return s.find(part) != std::string::npos;
    }

    void expect_two_sheets(const std::string& pdf, const std::string& title) {
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
        auto sizes = pdf_pages(pdf);
        ASSERT_EQ(sizes.size(), 2u) << pdf;
        for (const PdfPage& page : sizes)
            EXPECT_TRUE(page.landscape()) << page.width << " x " << page.height;
        auto pages = pages_of(pdf);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_TRUE(contains(pages[0], title) && contains(pages[0], "1枚目")) << pages[0];
        EXPECT_TRUE(contains(pages[1], title) && contains(pages[1], "2枚目")) << pages[1];
    }

    TempDir dir;
    qt::QtBackend backend;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<RecordForm> form;
    QTimer answerer;
    std::deque<std::string> files;
    std::vector<std::string> messages;
    int dialogs = 0, offered = -1;
};

// No print server answers: CUPS_SERVER names a socket that nobody listens on.
class NoPrintServer {
  public:
    explicit NoPrintServer(const std::string& socket) {
        if (const char* s = std::getenv("CUPS_SERVER"))
            old_ = s;
        setenv("CUPS_SERVER", socket.c_str(), 1);
        cupsSetServer(nullptr);
    }
    ~NoPrintServer() {
        if (old_)
            setenv("CUPS_SERVER", old_->c_str(), 1);
        else
            unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }

  private:
    std::optional<std::string> old_;
};

TEST_F(QtPrintToFile, WithNoPrintServerTheFileNamedInTheDialogHoldsEverySheetOfTheRun) {
    NoPrintServer none(dir.file("no-cupsd.sock"));
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    const std::string first = dir.file("record.pdf"), second = dir.file("second.pdf");
    files = {first, second};
    as_user_action([&] { form->print_with_dialog("東京の大雨"); });
    EXPECT_EQ(messages, std::vector<std::string>{kPrinted});
    EXPECT_EQ(dialogs, 1) << "the second sheet of the run goes into the same file";
    EXPECT_EQ(offered, 1) << "the file is the only choice";
    expect_two_sheets(first, "東京の大雨");

    // The next print is a run of its own: it asks for its own file and leaves the first one as it was.
    messages.clear();
    as_user_action([&] { form->print_with_dialog("札幌の大雪"); });
    EXPECT_EQ(messages, std::vector<std::string>{kPrinted});
    EXPECT_EQ(dialogs, 2);
    expect_two_sheets(second, "札幌の大雪");
    expect_two_sheets(first, "東京の大雨");
}

TEST_F(QtPrintToFile, AProgramWithoutAPrinterDialogGetsThePrintDialogOnceForTheRun) {
    NoPrintServer none(dir.file("no-cupsd.sock"));
    const std::string pdf = dir.file("straight.pdf");
    files = {pdf};
    as_user_action([&] { form->print_sheets("那覇の台風"); });
    EXPECT_EQ(messages, std::vector<std::string>{kPrinted});
    EXPECT_EQ(dialogs, 1);
    expect_two_sheets(pdf, "那覇の台風");

    // Cancelling that dialog prints nothing and is no failure: no message, and the run's second sheet is not
    // asked for again.
    messages.clear();
    as_user_action([&] { form->print_sheets("那覇の台風"); });
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_TRUE(app->printer().declined());
}

TEST_F(QtPrintToFile, APrintServerWithoutQueuesPrintsIntoTheNamedFile) {
    PrivateCups cups;
    if (!cups.running())
        GTEST_SKIP() << "no private CUPS scheduler: " << cups.why_not();
    ASSERT_TRUE(cups.has_queue()) << cups.why_not();
    ASSERT_TRUE(cups.remove_queue());
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    const std::string pdf = dir.file("record.pdf");
    files = {pdf};
    as_user_action([&] { form->print_with_dialog("仙台の強風"); });
    EXPECT_EQ(messages, std::vector<std::string>{kPrinted});
    EXPECT_EQ(dialogs, 1);
    expect_two_sheets(pdf, "仙台の強風");
    EXPECT_TRUE(cups.jobs().empty());
}

// A print into a file is written as the settings are: a full disc leaves the user's earlier PDF of that name
// whole, byte for byte, and the user is told which file failed and why, in one box: in place of the closing
// message that says it went out, and with no second one that names no file and blames the printer.
TEST_F(QtPrintToFile, AFullDiscKeepsTheEarlierFileWholeAndSaysWhichFileFailedAndWhy) {
    NoPrintServer none(dir.file("no-cupsd.sock"));
    const std::string pdf = dir.file("record.pdf");
    const std::string earlier = print_into(pdf, "東京の大雨");
    ASSERT_GT(earlier.size(), 4096u);
    {
        FullDisc full(4096);
        as_user_action([&] { form->print_sheets("札幌の大雪"); });
    }
    ASSERT_EQ(messages.size(), 1u) << messages.back();
    EXPECT_EQ(messages[0].rfind("PDF ファイルに印刷できませんでした。", 0), 0u) << messages[0];
    EXPECT_TRUE(contains(messages[0], pdf + ": " + files::system_error_text(EFBIG))) << messages[0];
    EXPECT_TRUE(file_bytes(pdf) == earlier) << "the earlier PDF changed";
    EXPECT_EQ(names_in(dir.file("")), std::vector<std::string>{"record.pdf"});
}

// The child of the next test: a print into the file that the test names, killed in the middle of its write.
TEST_F(QtPrintToFile, TheKilledWritersPrint) {
    const std::string pdf = killed_writer_task();
    if (pdf.empty())
        GTEST_SKIP() << "only the child of the test below prints here";
    NoPrintServer none(dir.file("no-cupsd.sock"));
    app->set_print_file(pdf);
    as_user_action([&] { form->print_sheets("札幌の大雪"); });
}

// A print killed while its file is written leaves the earlier PDF whole and no file that a user sees beside
// it; the next print of that file clears what the killed one left.
TEST_F(QtPrintToFile, AKillDuringThePrintKeepsTheEarlierFileWhole) {
    NoPrintServer none(dir.file("no-cupsd.sock"));
    const std::string pdf = dir.file("record.pdf");
    const std::string earlier = print_into(pdf, "東京の大雨");

    ASSERT_TRUE(killed_writing("QtPrintToFile.TheKilledWritersPrint", pdf, 4096));
    EXPECT_TRUE(file_bytes(pdf) == earlier) << "the earlier PDF changed";
    std::vector<std::string> left = names_in(dir.file(""));
    ASSERT_EQ(left.size(), 2u) << "the killed print's temporary";
    EXPECT_EQ(left[0].rfind(".record.pdf.tmp", 0), 0u) << left[0] << ": hidden, as every writer's";
    EXPECT_EQ(left[1], "record.pdf");

    print_into(pdf, "那覇の台風");
    EXPECT_EQ(names_in(dir.file("")), std::vector<std::string>{"record.pdf"});
    EXPECT_TRUE(contains(pdf_text(pdf), "那覇の台風"));
}

} // namespace
