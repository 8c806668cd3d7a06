// The dialogs driven as a user would: the display settings with every kind of data, the printer dialog and
// the printed sheet.
#include "apps/profilograph/tests/drawn.h"
#include "apps/profilograph/tests/harness.h"

namespace {

using namespace profilograph::testing;
using profilograph::DisplaySettings;

class DialogsTest : public ProfilographTest {
  protected:
    Tree t;
    std::unique_ptr<Driver> d;
    void SetUp() override {
        t.index(2005, 7, three_stations());
        fx::WprDayFields w;
        w.levels[3][1] = {{300, 0, 270, 10, 5, 20}, {600, 0, 280, 12, -5, 22}};
        t.write(fx::day_file_relative("wpr", 2005, 7, 15, 1), fx::wpr_day_file(w));
        t.last_date(2005, 7, 15, 24, 1);
    }
    void start(DisplaySettings s, std::vector<std::string> printers = {"PDF"}, std::string current = "PDF") {
        t.settings(s);
        d = std::make_unique<Driver>();
        d->backend().set_printers(printers);
        d->backend().set_current_printer(current);
        d->start("profilograph", t.options());
    }
    bool visible(const std::string& c) { return d->control(c).state().visible; }
    bool checked(const std::string& c) { return d->control(c).state().value != 0; }
};

TEST_F(DialogsTest, SettingsOfferWhatTheDataFeed) {
    struct Case {
        int kind;
        bool qc, width;
    };
    for (const Case& c :
         {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{4, true, true}}) {
        DisplaySettings s;
        s.DataKind = static_cast<std::int16_t>(c.kind);
        s.WindMark = 2;
        s.WindComponent = 4;
        start(s);
        d->click("Form1.Command11");
        EXPECT_EQ(visible("Form5.Option18"), c.qc) << c.kind;
        EXPECT_EQ(visible("Form5.Frame9"), c.qc) << c.kind;
        EXPECT_EQ(visible("Form5.Option17"), c.width) << c.kind;
        // Barbs: the components are disabled, the stored one still chosen and written back.
        EXPECT_FALSE(d->control("Form5.Option25").state().enabled);
        EXPECT_TRUE(checked("Form5.Option25"));
        d->click("Form5.Command3");
        EXPECT_EQ(diagram(*d).settings.WindComponent, 4);
    }
}

TEST_F(DialogsTest, ReferenceVectorRoundsHalvesToEven) {
    for (auto [typed, stored] : {std::pair{"25", 25}, {"25.5", 26}, {"24.5", 24}, {"-3", 20}}) {
        start(DisplaySettings{});
        d->click("Form1.Command11");
        d->type("Form5.Combo1", typed);
        d->click("Form5.Command1");
        if (d->box())
            d->answer("ok");
        EXPECT_EQ(diagram(*d).settings.RefVector, stored) << typed;
        EXPECT_TRUE(d->form("Form5").visible());
    }
}

TEST_F(DialogsTest, ApplyRedrawsWithTheNewSettings) {
    start(DisplaySettings{});
    d->click("Form1.Command1");
    d->click("Form1.Command11");
    d->click("Form5.Option31"); // legend on the left
    d->click("Form5.Option6");  // barbs
    d->click("Form5.Command1");
    Drawn drawn(diagram(*d).Picture1.surface());
    EXPECT_TRUE(drawn.has_text("5 10 50kt"));
    EXPECT_EQ(diagram(*d).settings.LegendPos, 2);
    // Closing the program keeps them.
    d->click("Form1.Command10");
    DisplaySettings r;
    profilograph::read_env_table((t.prog() / "EnvTable.txt").string(), r);
    EXPECT_EQ(r.WindMark, 2);
    EXPECT_EQ(r.LegendPos, 2);
}

TEST_F(DialogsTest, PrintListsThePrintersWithTheCurrentOneChosen) {
    start(DisplaySettings{}, {"Office", "Laser", "PDF"}, "Laser");
    d->click("Form1.Command4");
    ASSERT_NE(d->box(), nullptr);
    EXPECT_EQ(d->box()->msg.prompt, "先に表示を実行してください");
    d->answer("ok");
    EXPECT_FALSE(d->form("Form3").loaded());
    d->click("Form1.Command1");
    d->click("Form1.Command4");
    EXPECT_EQ(items(*d, "Form3.Combo1"),
              (std::vector<std::string>{"Office", "Laser", "PDF", "PDF ファイルに出力"}));
    EXPECT_EQ(d->control("Form3.Combo1").state().list_index, 1);
    // Cancel after choosing another printer changes nothing.
    d->pick("Form3.Combo1", "PDF");
    d->click("Form3.Command2");
    EXPECT_TRUE(d->printed().empty());
    d->click("Form1.Command4");
    EXPECT_EQ(d->control("Form3.Combo1").state().list_index, 1);
    d->pick("Form3.Combo1", "PDF");
    d->click("Form3.Command1");
    EXPECT_EQ(d->box(), nullptr); // no message after a print
    EXPECT_FALSE(d->form("Form3").loaded());
    ASSERT_EQ(d->printed().size(), 1u);
    EXPECT_EQ(d->app().current_printer(), "PDF");
    const auto& doc = d->printed()[0];
    EXPECT_EQ(doc.orientation, platform::draw::orientation::Landscape);
    ASSERT_EQ(doc.pages.size(), 1u);
    // The sheet in drawing units: the printer's scale over the landscape page.
    platform::draw::Surface sheet;
    sheet.page_size(doc.page_width_twips, doc.page_height_twips);
    sheet.scale(-100, 1020, 1500, -20);
    bool border = false, wide = false, mid = false, caption = false, title16 = false;
    for (const auto& item : doc.pages[0].items) {
        if (auto* b = std::get_if<platform::draw::BoxItem>(&item))
            border |=
                std::abs(sheet.x_from_twips(b->x1)) < 0.5 && std::abs(sheet.y_from_twips(b->y1) - 1000) < 0.5;
        if (auto* l = std::get_if<platform::draw::LineItem>(&item))
            wide |= l->width == 6, mid |= l->width == 4;
        if (auto* x = std::get_if<platform::draw::TextItem>(&item)) {
            caption |= x->text == "海抜高度(km)" && x->angle == 900;
            title16 |= x->text == "時刻(JST)" && x->font.size == 11;
        }
    }
    EXPECT_FALSE(border);
    EXPECT_TRUE(wide);
    EXPECT_TRUE(mid);
    EXPECT_TRUE(caption);
    EXPECT_TRUE(title16);
}

TEST_F(DialogsTest, PrintWithoutAQueueGoesIntoAPdfFile) {
    start(DisplaySettings{}, {}, "");
    d->click("Form1.Command1");
    d->click("Form1.Command4");
    EXPECT_EQ(items(*d, "Form3.Combo1"), (std::vector<std::string>{"PDF ファイルに出力"}));
    EXPECT_EQ(d->control("Form3.Combo1").state().list_index, 0);
    // Cancelling the file's name prints nothing and leaves the dialog open.
    d->click("Form3.Command1");
    ASSERT_NE(d->box(), nullptr);
    EXPECT_TRUE(d->box()->file.save);
    // The first file is offered in the home folder.
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(d->box()->file.init_dir, home);
    }
    d->file_cancel();
    EXPECT_TRUE(d->printed().empty());
    EXPECT_TRUE(d->form("Form3").visible());
    const std::string pdf = (t.prog() / "diagram.pdf").string();
    d->click("Form3.Command1");
    d->file(pdf);
    EXPECT_EQ(d->box(), nullptr);
    EXPECT_FALSE(d->form("Form3").loaded());
    ASSERT_EQ(d->printed().size(), 1u);
    EXPECT_EQ(d->app().print_file(), pdf);
    // The next opening offers the same file again.
    d->click("Form1.Command4");
    EXPECT_EQ(d->control("Form3.Combo1").state().list_index, 0);
    d->click("Form3.Command1");
    EXPECT_EQ(d->box()->file.file_name, pdf);
    d->file(pdf);
    EXPECT_EQ(d->printed().size(), 2u);
}

TEST_F(DialogsTest, PrintIntoAPdfFileThatIsThereAsksBeforeReplacingIt) {
    start(DisplaySettings{}, {}, "");
    const fs::path pdf = t.prog() / "diagram.pdf";
    ASSERT_TRUE(shared::fixtures::write_bytes(pdf.parent_path(), "diagram.pdf", "old"));
    d->click("Form1.Command1");
    d->click("Form1.Command4");
    d->click("Form3.Command1");
    d->file(pdf.string());
    // The save dialogs' question, under the dialog's title; "no" shows the dialog again with the name.
    ASSERT_NE(d->box(), nullptr);
    EXPECT_EQ(d->box()->msg.prompt, "diagram.pdf は既に存在します。\r\n上書きしますか?");
    EXPECT_EQ(d->box()->msg.title, "PDF ファイルに出力");
    d->answer("no");
    ASSERT_NE(d->box(), nullptr);
    EXPECT_TRUE(d->box()->file.save);
    EXPECT_EQ(d->box()->file.file_name, pdf.string());
    d->file_cancel();
    EXPECT_TRUE(d->printed().empty());
    EXPECT_EQ(fs::file_size(pdf), 3u);
    EXPECT_TRUE(d->form("Form3").visible());
    d->click("Form3.Command1");
    d->file(pdf.string());
    d->answer("yes");
    EXPECT_EQ(d->box(), nullptr);
    ASSERT_EQ(d->printed().size(), 1u);
    EXPECT_EQ(d->app().print_file(), pdf.string());
}

} // namespace
