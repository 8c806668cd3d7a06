// The headless driver's pictures: a window as a user would see it, the printed pages as PDF, and the pictures
// a program saves through the headless backend.
#include "all_kinds.h"
#include "helpers.h"
#include "platform/files/io.h"
#include "platform/headless/backend.h"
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

// A picture that the headless backend saves is written as every file a user owns: a kill in the middle of
// its write leaves the old file whole and nothing a user sees beside it (the writer's temporary is hidden, as
// every writer's, and the next save of that file clears it); a file that cannot be written leaves the file and
// the reason for the program's message.
draw::Surface picture_of(const char* text) {
    draw::Surface s;
    s.page_size(1500, 600);
    s.font_size(12);
    s.print(text);
    return s;
}

TEST_F(QtShot, TheKilledWritersPicture) {
    const std::string path = killed_writer_task();
    if (path.empty())
        GTEST_SKIP() << "only the child of the test below saves here";
    headless::HeadlessBackend backend;
    backend.save_picture(picture_of("大阪"), 1500, 600, path, false);
}

TEST_F(QtShot, APictureSaveKilledOrRefusedKeepsTheOldFile) {
    const std::string bmp = dir.file("saved.bmp");
    headless::HeadlessBackend backend;
    ASSERT_TRUE(backend.save_picture(picture_of("東京"), 1500, 600, bmp, false));
    const std::string earlier = file_bytes(bmp);
    ASSERT_GT(earlier.size(), 4096u);

    ASSERT_TRUE(killed_writing("QtShot.TheKilledWritersPicture", bmp, 4096));
    EXPECT_TRUE(file_bytes(bmp) == earlier) << "the old picture changed";
    std::vector<std::string> left = names_in(dir.file(""));
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].rfind(".saved.bmp.tmp", 0), 0u) << left[0];
    EXPECT_EQ(left[1], "map.png");
    EXPECT_EQ(left[2], "saved.bmp");
    ASSERT_TRUE(backend.save_picture(picture_of("札幌"), 1500, 600, bmp, false));
    EXPECT_EQ(names_in(dir.file("")), (std::vector<std::string>{"map.png", "saved.bmp"}));

    std::filesystem::create_directory(dir.file("taken.png"));
    EXPECT_FALSE(backend.save_picture(picture_of("那覇"), 1500, 600, dir.file("taken.png"), true));
    EXPECT_EQ(files::last_system_error(), EISDIR);
    EXPECT_EQ(files::last_failed_write(), dir.file("taken.png"));
}

} // namespace

namespace {

// Buttons of each kind in a colour of their own, and a window as large as the largest of the suite.
class Swatches : public ui::Form {
  public:
    Swatches(ui::App& app, int width, int height) : Form(app, "frmswatch"), w_(width), h_(height) {}
    ui::OptionButton optcolour{*this, "optcolour"};
    ui::CheckBox chkcolour{*this, "chkcolour"};
    ui::CommandButton cmdcolour{*this, "cmdcolour"};
    ui::CommandButton cmdgraphic{*this, "cmdgraphic"};
    ui::Label lblcolour{*this, "lblcolour"};
    ui::CommandButton cmdend{*this, "cmdend"};

  protected:
    void design() override {
        caption("色").move(0, 0, w_, h_).border_style(ui::border::FixedSingle);
        optcolour.caption("").move(120, 120, 1500, 360).back_color(ui::rgb(255, 192, 192));
        chkcolour.caption("").move(120, 600, 1500, 360).back_color(ui::rgb(192, 255, 192));
        cmdcolour.caption("").move(120, 1080, 1500, 480).back_color(ui::rgb(192, 192, 255));
        cmdgraphic.caption("").move(120, 1680, 1500, 480).style(1).back_color(ui::rgb(255, 255, 192));
        lblcolour.caption("").move(120, 2280, 1500, 360).back_color(ui::rgb(192, 255, 255));
        cmdend.caption("終了").move(w_ - 1500, h_ - 600, 1380, 480);
    }

  private:
    int w_, h_;
};

struct SwatchProgram : ui::Program {
    SwatchProgram(ui::App& app, int w, int h) : form(app, w, h) {}
    void start() override { form.show(); }
    Swatches form;
};

ui::ProgramInfo swatch_program(int w, int h) {
    return ui::ProgramInfo{"swatches", "色", [w, h](ui::App& app) {
                               return std::make_unique<SwatchProgram>(app, w, h);
                           }, ""};
}

} // namespace

TEST_F(QtShot, EveryKindWithABackColourPaintsIt) {
    headless::Driver d;
    d.start(swatch_program(6000, 4000));
    std::string path = dir.file("swatch.png"), error;
    ASSERT_TRUE(qt::shoot_form(d, "frmswatch", path, error)) << error;
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    struct Case {
        const char* control;
        ui::Color colour;
    };
    for (Case c : {Case{"optcolour", ui::rgb(255, 192, 192)}, Case{"chkcolour", ui::rgb(192, 255, 192)},
                   Case{"cmdcolour", ui::rgb(192, 192, 255)}, Case{"cmdgraphic", ui::rgb(255, 255, 192)},
                   Case{"lblcolour", ui::rgb(192, 255, 255)}}) {
        const auto& s = d.control(std::string("frmswatch.") + c.control).state();
        // The middle of the control's right half: away from an indicator and the border.
        QPoint at((s.left + s.width * 3 / 4) / 15, (s.top + s.height / 2) / 15);
        EXPECT_TRUE(near(img.pixelColor(at), qc(c.colour), 24))
            << c.control << " shows " << img.pixelColor(at).name().toStdString();
    }
}

TEST_F(QtShot, AWindowLargerThanTheScreenIsShotWholeAtItsScale) {
    headless::Driver d;
    d.start(swatch_program(17280, 14460), {.screen_width = 1366, .screen_height = 768});
    ui::Form& f = d.form("frmswatch");
    double scale = f.display_scale();
    ASSERT_LT(scale, 1.0);
    EXPECT_EQ(f.scale_width(), 17280); // the model keeps the design's twips
    EXPECT_EQ(d.control("frmswatch.cmdend").state().top, 14460 - 600);
    std::string path = dir.file("large.png"), error;
    ASSERT_TRUE(qt::shoot_form(d, "frmswatch", path, error)) << error;
    QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.width(), 17280 * scale / 15, 1);
    EXPECT_NEAR(img.height(), 14460 * scale / 15, 1);
    EXPECT_LE(img.height() + f.frame_height() / 15, 768 - 40);
    // The end button stands whole in the bottom right corner, and the swatches shrank with the window.
    QPoint end_button(static_cast<int>((17280 - 800) * scale / 15), static_cast<int>((14460 - 360) * scale / 15));
    EXPECT_GT(pixels_unlike(img, QRect(end_button - QPoint(20, 8), QSize(40, 16)), QColor(212, 208, 200)), 0);
    EXPECT_TRUE(near(img.pixelColor(static_cast<int>(1400 * scale / 15), static_cast<int>(300 * scale / 15)),
                     qc(ui::rgb(255, 192, 192)), 24));
    EXPECT_TRUE(d.window_faults().empty());
}
