// The print surface and the preview window on the headless backend.
#include "platform/headless/driver.h"
#include "shared/print/preview_window.h"
#include "shared/print/print_surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace ui = platform::ui;
using shared::print::PreviewWindow;
using shared::print::PrintSurface;

// A program with a preview window and a form to print from.
class Host : public ui::Form {
  public:
    explicit Host(ui::App& app) : Form(app, "Form1") {}
    ui::CommandButton cmdprint{*this, "cmdprint"};
    ui::CommandButton cmdpreview{*this, "cmdpreview"};

  protected:
    void design() override {
        cmdprint.move(120, 120, 1200, 420);
        cmdpreview.move(1440, 120, 1200, 420);
    }
};

struct TestProgram : ui::Program {
    explicit TestProgram(ui::App& app) : host(app), preview(app) {
        host.cmdprint.on_click = [this] { print(PrintSurface::printer(host.app())); };
        host.cmdpreview.on_click = [this] {
            preview.open(16000, 12000);
            print(PrintSurface::preview(preview));
        };
    }
    void start() override { host.show(); }
    void print(const PrintSurface& pr) {
        pr.landscape_a4();
        pr.text_at(1500, 900, "ＭＳ 明朝", 10, "観測");
        pr.rule(1500, 1200, 3000, 1200, 2);
        shared::print::report_finished(host.app(), pr, pr.finish());
    }
    Host host;
    PreviewWindow preview;
};

ui::ProgramInfo info() {
    return {"print-surface-test", "印刷試験", [](ui::App& app) { return std::make_unique<TestProgram>(app); },
            ""};
}

TEST(PrintSurface, PrinterRunIsLandscapeA4InTwipsAndReportsTheJob) {
    platform::headless::Driver d;
    d.start(info());
    d.click("Form1.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, 2);
    EXPECT_EQ(doc.paper_size, 9);
    EXPECT_GT(doc.page_width_twips, doc.page_height_twips);
    const std::string text = platform::draw::describe(doc);
    EXPECT_NE(text.find("text 1500 900 \"ＭＳ 明朝\" 10 \"観測\""), std::string::npos) << text;
    EXPECT_NE(text.find("line 1500 1200 3000 1200 width 2"), std::string::npos) << text;
}

TEST(PrintSurface, WithoutAPrinterNothingIsSentAndTheUserIsTold) {
    platform::headless::Driver d;
    d.start(info());
    d.backend().set_printers({});
    d.click("Form1.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // The abandoned run leaves nothing behind for the next one.
    d.backend().set_printers({"PDF"});
    d.click("Form1.cmdprint");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);
    EXPECT_EQ(d.printed()[0].pages[0].items.size(), 2u);
}

TEST(PreviewWindow, KeepsItsDrawingUntilClosedAndStartsBlankAgain) {
    platform::headless::Driver d;
    d.start(info());
    d.click("Form1.cmdpreview");
    EXPECT_EQ(d.box(), nullptr); // no question, no closing message
    EXPECT_TRUE(d.printed().empty());
    auto& w = dynamic_cast<PreviewWindow&>(d.form("Form13"));
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "プレビュー");
    EXPECT_EQ(w.window_state(), ui::window_state::Maximized);
    EXPECT_EQ(d.control("Form13.mnu_close").state().caption, "閉じる（戻る）");
    const auto& s = w.surface_state();
    EXPECT_EQ(s.scale_left(), 1000);
    EXPECT_EQ(s.scale_top(), 0);
    EXPECT_EQ(s.scale_width(), 16000);
    EXPECT_EQ(s.scale_height(), 12000);
    EXPECT_EQ(s.items().size(), 2u);
    // A second preview while it is open draws over the first.
    d.click("Form1.cmdpreview");
    EXPECT_EQ(w.surface_state().items().size(), 4u);
    d.click("Form13.mnu_close");
    EXPECT_FALSE(w.loaded());
    d.click("Form1.cmdpreview");
    EXPECT_EQ(w.surface_state().items().size(), 2u);
}

TEST(PrintSurface, RightInFieldPadsOrCuts) {
    struct Case {
        const char* in;
        int n;
        const char* out;
    } cases[] = {{"12.3", 9, "     12.3"}, {"", 3, "   "}, {"1234567890", 9, "123456789"}, {"×", 3, "  ×"}};
    for (const auto& c : cases)
        EXPECT_EQ(shared::print::right_in_field(c.in, c.n), c.out) << c.in;
}

} // namespace

namespace {
const platform::draw::TextItem* last_text(const platform::draw::Surface& s) {
    const platform::draw::TextItem* t = nullptr;
    for (const auto* item : s.items())
        if (const auto* text = std::get_if<platform::draw::TextItem>(item))
            t = text;
    return t;
}
} // namespace

// A title whose ink reaches through the table's top rule, over columns whose rules hang from it, goes up the
// least: the hanging rules lie under it as the top rule does. One clear of them all stays at its place.
TEST(PrintSurface, TextOverHangingRulesGoesUpTheLeast) {
    namespace draw = platform::draw;
    struct Case {
        double y;        // the text's top; the top rule is at 1000
        bool hangs;      // column rules hang from the top rule under the text
        bool moves;
    } cases[] = {{1000 - 283.5, true, true}, {1000 - 283.5, false, true}, {1000 - 400, true, false}};
    for (const Case& c : cases) {
        draw::Surface s;
        const auto pr = PrintSurface::drawing(s);
        s.scale_mode(draw::scale_mode::Twips);
        pr.rule(0, 1000, 9000, 1000, 2);
        if (c.hangs)
            for (double x : {1200.0, 1900.0, 2200.0})
                pr.rule(x, 1000, x, 3000, 2);
        pr.text_clear_of_rules(100, c.y, "ＭＳ ゴシック", 15, "降水量(㎜) [東京都 20地点]");
        const auto* t = last_text(s);
        ASSERT_NE(t, nullptr);
        const auto ink = draw::text_ink_twips(t->font, t->text);
        ASSERT_TRUE(ink);
        EXPECT_DOUBLE_EQ(t->x, 100) << c.y << " " << c.hangs;
        if (!c.moves) {
            EXPECT_DOUBLE_EQ(t->y, c.y);
            continue;
        }
        // Up, by no more than half a millimetre, to a dot and a half of paper above the rule's ink (two dots
        // wide, a dot each side of its line), rounded up to a hundredth of a millimetre.
        const double dot = 1440.0 / 600, above = 1000 - dot - 1.5 * dot;
        EXPECT_LT(t->y, c.y) << c.hangs;
        EXPECT_GE(t->y, c.y - 0.05 * 567) << c.hangs;
        EXPECT_LE(t->y + ink->bottom, above) << c.hangs;
        EXPECT_GT(t->y + ink->bottom, above - 0.6) << c.hangs;
    }
}
