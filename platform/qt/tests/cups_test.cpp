// Printing through a real CUPS queue: a private cupsd with a cups-pdf queue stands in for a user's printer,
// the print dialog chooses it by name, and the PDF that the queue writes is what a printer would have put
// on paper.
#include "helpers.h"
#include "platform/qt/backend.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "private_cups.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>

namespace {

using namespace platform;
using namespace platform::qt::testing;

// A program's print routine as the programs of the suite write it: the printer dialog first, then the
// sheets, and a closing message that says whether they went out.
class SheetForm : public ui::Form {
  public:
    explicit SheetForm(ui::App& app) : Form(app, "frmsheet") {}
    ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    bool choose_printer() {
        CommonDialog1.show_printer();
        return !CommonDialog1.cancelled();
    }

    // Two landscape A4 sheets of a station table: a title, ruled rows in a frame, a shaded header box.
    void print_sheets() {
        auto& p = app().printer();
        p.paper_size(9);
        p.orientation(draw::orientation::Landscape);
        p.scale_mode(draw::scale_mode::Twips);
        p.title("地点表");
        const char* const titles[] = {"東京　月別平年値", "札幌　月別平年値"};
        const char* const rows[][2] = {{"一月　気温　５．４", "二月　気温　６．１"},
                                       {"一月　気温　マイナス３．６", "二月　気温　マイナス３．１"}};
        for (int sheet = 0; sheet < 2; ++sheet) {
            if (sheet > 0)
                p.new_page();
            p.font_name("ＭＳ ゴシック");
            p.font_size(16);
            p.current_x(1134);
            p.current_y(850);
            p.print(titles[sheet]);
            p.box(1134, 1700, 15000, 2300, true, draw::rgb(200, 200, 200));
            p.box(1134, 1700, 15000, 6000);
            p.font_name("ＭＳ 明朝");
            p.font_size(11);
            for (int r = 0; r < 2; ++r) {
                double y = 2600 + r * 1000;
                p.current_x(1500);
                p.current_y(y);
                p.print(rows[sheet][r]);
                p.line(1134, y + 700, 15000, y + 700);
            }
        }
        app().msgbox(end_document(p) ? kPrinted : kNotPrinted);
    }
};

class QtCups : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!cups.running())
            GTEST_SKIP() << "no private CUPS scheduler: " << cups.why_not();
        ASSERT_TRUE(cups.has_queue()) << cups.why_not();
        app = std::make_unique<ui::App>(backend, "印刷試験", dir.file(""));
        form = std::make_unique<SheetForm>(*app);
    }
    void TearDown() override {
        form.reset();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the print dialog as a user does: the queue picked by its name in the printer list, the copies
    // typed in, collated. False when the dialog offered no such printer.
    bool choose_queue_in_dialog(int copies) {
        bool offered = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* count = d->findChild<QSpinBox*>(QStringLiteral("copies"));
            auto* collate = d->findChild<QCheckBox*>(QStringLiteral("collate"));
            int i = printers ? printers->findText(QString::fromStdString(cups.queue())) : -1;
            if (i < 0 || !count || !collate) {
                d->reject();
                return;
            }
            offered = true;
            printers->setCurrentIndex(i);
            count->setValue(copies);
            collate->setChecked(true);
            d->accept();
        });
        return form->choose_printer() && offered;
    }

    // The message boxes shown while `work` runs, each answered with OK.
    std::vector<std::string> messages_during(const std::function<void()>& work) {
        std::vector<std::string> texts;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&texts] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        answer.start(20);
        work();
        return texts;
    }

    PrivateCups cups;
    TempDir dir;
    qt::QtBackend backend;
    std::unique_ptr<ui::App> app;
    std::unique_ptr<SheetForm> form;
};

TEST_F(QtCups, TwoLandscapeSheetsReachTheChosenQueueWithTheirCopies) {
    ASSERT_TRUE(choose_queue_in_dialog(2)) << "the print dialog did not offer " << cups.queue();
    EXPECT_EQ(form->CommonDialog1.copies(), 2);
    EXPECT_EQ(messages_during([&] { form->print_sheets(); }), std::vector<std::string>{kPrinted});

    auto jobs = cups.wait_for_finished_jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, 9) << "completed";
    EXPECT_EQ(jobs[0].copies, 2);
    EXPECT_EQ(jobs[0].name, "地点表");

    // This queue makes collated copies itself: both sheets, twice, in order.
    auto files = cups.outputs();
    ASSERT_EQ(files.size(), 1u);
    auto pages = pdf_pages(files[0]);
    ASSERT_EQ(pages.size(), 4u);
    for (const PdfPage& page : pages) {
        // A4 in points, whichever way the queue turned it, and landscape as seen.
        EXPECT_NEAR(std::min(page.width, page.height), 595, 2);
        EXPECT_NEAR(std::max(page.width, page.height), 842, 2);
        EXPECT_TRUE(page.landscape()) << page.width << " x " << page.height << " rot " << page.rotation;
    }
    std::string text = pdf_text(files[0]);
    const std::vector<std::string> copy = {"東京", "一月", "５．４",         "二月", "６．１",         "\f",
                                           "札幌", "一月", "マイナス３．６", "二月", "マイナス３．１", "\f"};
    std::vector<std::string> in_order = copy;
    in_order.insert(in_order.end(), copy.begin(), copy.end());
    std::size_t at = 0;
    for (const std::string& s : in_order) {
        std::size_t found = text.find(s, at);
        ASSERT_NE(found, std::string::npos) << "\"" << s << "\" not found after offset " << at << " in:\n"
                                            << text;
        at = found + s.size();
    }
}

TEST_F(QtCups, AQueueStoppedAfterTheDialogGivesTheNotPrintedMessage) {
    ASSERT_TRUE(choose_queue_in_dialog(1));
    ASSERT_TRUE(cups.stop_queue());
    EXPECT_EQ(messages_during([&] { form->print_sheets(); }), std::vector<std::string>{kNotPrinted});
    EXPECT_TRUE(cups.jobs().empty());

    // Once the queue runs again the next print is one job of its own two sheets: nothing of the refused
    // one is held anywhere.
    ASSERT_TRUE(cups.start_queue());
    EXPECT_EQ(messages_during([&] { form->print_sheets(); }), std::vector<std::string>{kPrinted});
    auto jobs = cups.wait_for_finished_jobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].state, 9) << "completed";
    auto files = cups.outputs();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(pdf_pages(files[0]).size(), 2u);
}

TEST_F(QtCups, AQueueRemovedAfterTheDialogGivesTheNotPrintedMessage) {
    ASSERT_TRUE(choose_queue_in_dialog(1));
    ASSERT_TRUE(cups.remove_queue());
    EXPECT_EQ(messages_during([&] { form->print_sheets(); }), std::vector<std::string>{kNotPrinted});
    EXPECT_TRUE(cups.outputs().empty());
}

} // namespace
