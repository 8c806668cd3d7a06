// The headless driver's pictures: a window as a user would see it, the printed pages as PDF, and the pictures
// a program saves through the headless backend.
#include "all_kinds.h"
#include "helpers.h"
#include "platform/headless/driver.h"
#include "platform/headless/script.h"
#include "platform/qt/offscreen.h"

#include <gtest/gtest.h>

#include <fstream>

void register_sample();

namespace {

using namespace platform;
using namespace platform::qt::testing;

QColor qc(ui::Color c) {
    return QColor(ui::red_of(c), ui::green_of(c), ui::blue_of(c));
}

class QtShot : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(write_map_picture(dir.file("map.png"))); }
    TempDir dir;
};

TEST_F(QtShot, EveryControlKindIsDrawnAsTheModelSays) {
    headless::Driver d;
    d.start(all_kinds_program());
    std::string path = dir.file("frmall.png"), error;
    ASSERT_TRUE(qt::shoot_form(d, "frmall", path, error)) << error;
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    // QT_TEST_SHOTS=DIR keeps the picture for a look by eye.
    if (const char* keep = std::getenv("QT_TEST_SHOTS"))
        img.save(QString::fromLocal8Bit(keep) + "/frmall.png");
    ui::Form& f = d.form("frmall");
    // The client area lies under the menu bar.
    int client_h = f.scale_height() / 15;
    int top = img.height() - client_h;
    ASSERT_GT(top, 0) << "a menu bar above the client area";
    EXPECT_EQ(img.width(), f.scale_width() / 15);
    auto at = [&](int x_twips, int y_twips) { return img.pixelColor(x_twips / 15, top + y_twips / 15); };

    // The grid: fixed cells in the fixed colour, the others in the cells' colour.
    int gx = 4320, gy = 4560;
    EXPECT_TRUE(near(at(gx + 15 * 12, gy + 15 * 10), qc(kFixedColour))) << "fixed corner cell";
    EXPECT_TRUE(near(at(gx + 15 * 20, gy + 15 * (2 + 16 * 3 + 8)), qc(kFixedColour))) << "fixed column";
    EXPECT_TRUE(near(at(gx + 15 * (2 + 64 * 2 + 30), gy + 15 * (2 + 16 * 3 + 8)), QColor(255, 255, 255)))
        << "a scrolling cell";
    // A graphical button shows its back colour, and its caption.
    EXPECT_TRUE(near(at(1440 + 15 * 8, 480 + 15 * 8), qc(kButtonColour)));
    EXPECT_GT(pixels_unlike(img, QRect(1440 / 15, top + 480 / 15, 80, 28), qc(kButtonColour), 120), 30);
    // A label's caption is drawn.
    EXPECT_GT(pixels_unlike(img, QRect(120 / 15, top + 120 / 15, 200, 20), QColor(212, 208, 200)), 40);
    // The station label lies over the map, transparent: map colour around its white caption.
    QRect station(8400 / 15, top + 600 / 15, 40, 16);
    EXPECT_TRUE(near(img.pixelColor(station.topLeft()), qc(kMapColour)));
    EXPECT_GT(pixels_unlike(img, station, qc(kMapColour)), 10);
    EXPECT_TRUE(near(at(7800 + 15 * 10, 120 + 15 * 10), qc(kMapColour)));
    // The band, the line and the picture box's own drawing.
    EXPECT_TRUE(near(at(1500, 2850), qc(kBandColour)));
    EXPECT_LT(qGray(at(4000, 3060).rgb()), 80);
    EXPECT_TRUE(near(at(7800 + 2 * 15 + 600, 1560 + 2 * 15 + 450), QColor(255, 0, 0)));
    // A list shows its items.
    EXPECT_GT(pixels_unlike(img, QRect(120 / 15 + 4, top + 1440 / 15 + 2, 60, 40), QColor(255, 255, 255)),
              40);
}

TEST_F(QtShot, ScriptShootsTheSampleAndItsPrintedPages) {
    if (!ui::find_program("sample"))
        register_sample();
    std::string png = dir.file("main.png"), pdf = dir.file("printed.pdf");
    std::string script = "start sample\n"
                         "expect outside frmmain.lblchiten(991)\n"
                         "click frmmain.cmdprint\n"
                         "answer yes\n"
                         "shoot frmmain \"" +
                         png +
                         "\"\n"
                         "shoot printed \"" +
                         pdf + "\"\n";
    std::ostringstream out;
    ASSERT_EQ(headless::run_script(script, dir.file(""), out), 0) << out.str();
    QImage img(QString::fromStdString(png));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 9600 / 15); // the design's width is the client area's
    std::string text = pdf_text(pdf);
    EXPECT_NE(text.find("ようこそ"), std::string::npos) << text;
}

TEST_F(QtShot, ShootingNeedsAWindowThatIsLoadedAndSomethingPrinted) {
    headless::Driver d;
    d.start(all_kinds_program());
    std::string error;
    EXPECT_FALSE(qt::shoot_form(d, "nosuchform", dir.file("x.png"), error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(qt::shoot_printed(d, dir.file("x.pdf"), error));
    EXPECT_EQ(error, "nothing has been printed");
}

TEST_F(QtShot, TheHeadlessBackendSavesPicturesWithRealFonts) {
    ASSERT_TRUE(ui::picture_writer());
    draw::Surface s;
    s.page_size(1500, 600);
    s.font_size(12);
    s.print("東京");
    std::string path = dir.file("saved.bmp");
    headless::HeadlessBackend backend;
    ASSERT_TRUE(backend.save_picture(s, 1500, 600, path, false));
    QImage img(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(100, 40));
    EXPECT_GT(pixels_unlike(img, img.rect(), Qt::white), 40);
}

} // namespace
