/*
 * Checks the shared windows and the grid copying against a headless backend, so no real screen,
 * clock or clipboard is involved. Each test builds its own Fixture and a small form around the
 * part under test, then compares control states, returned text or the backend's clipboard with
 * fixed expectations. Positions are in twips and are measured from the offsets the forms pass to
 * their maps.
 */
#include "platform/draw/fonts.h"
#include "platform/headless/backend.h"
#include "shared/windows/area_map.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/grid_copy.h"
#include "shared/windows/splash_window.h"
#include "shared/windows/station_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace ui = platform::ui;

namespace {
// The app is built on the backend, so the backend is declared first and outlives it.
struct Fixture {
    platform::headless::HeadlessBackend backend;
    ui::App app{backend, "見本", "/tmp"};
};

class GridForm : public ui::Form {
  public:
    explicit GridForm(ui::App& a) : Form(a, "Form4") {}
    ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
};

// Carries the surface map the way a program's window does, calling the map's design from its own.
// The size is set first because the labels kept off the map are expected below the form's height.
class MapForm : public ui::Form {
  public:
    explicit MapForm(ui::App& a) : Form(a, "form7") {}
    shared::StationMap map{*this};

  protected:
    void design() override {
        move(0, 0, 17280, 14460);
        map.design(shared::surface_map_style());
    }
};
// The picture's size is a parameter so that one test can run the layout at several stretches; its
// corner is fixed at 120, 240, which the test adds back to the layout's coordinates.
class AreaForm : public ui::Form {
  public:
    AreaForm(ui::App& a, int width, int height) : Form(a, "FrmEdit"), width_(width), height_(height) {}
    shared::AreaMap map{*this};

  protected:
    void design() override {
        move(0, 0, 12000, 9000);
        map.design_stretched(120, 240, width_, height_);
    }

  private:
    int width_, height_;
};
} // namespace

// Where the labels crowd round a dot (大阪's, between 兵庫, 京都, 奈良 and 和歌山), its label keeps the
// others' face, farther off, with a leader line from its dot to the label's caption, shown and hidden with the
// label whoever shows or hides it.
TEST(AreaMap, EveryLabelInOneFaceACrowdedOneWithItsLeader) {
    for (auto [w, h] : {std::pair{7335, 7815}, std::pair{8355, 7755}, std::pair{7275, 7755}}) {
        Fixture f;
        AreaForm form(f.app, w, h);
        auto& m = form.map;
        for (int c : m.Label1.indexes())
            EXPECT_EQ(m.Label1(c).font().size, 9.75) << w << " " << c;
        ui::Label& osaka = m.Label1(62);
        ui::Line& leader = m.Leader(62);
        // Exactly one label on the map is crowded enough to need a leader, at each of the three
        // sizes.
        EXPECT_EQ(m.Leader.indexes().size(), 1u);
        EXPECT_TRUE(leader.visible());
        // One end by the dot, the other on the label's edge.
        const shared::AreaMapLabel* placed = nullptr;
        for (const auto& l : shared::area_map_layout(w, h))
            if (l.code == 62)
                placed = &l;
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(placed->leader);
        // The layout gives the dot relative to the picture, hence the added corner. The line may
        // start up to 60 twips from the dot, since it begins beside it.
        EXPECT_LE(std::hypot(leader.state().x1 - (120 + placed->x), leader.state().y1 - (240 + placed->y)),
                  60.0)
            << w;
        const bool on_edge =
            leader.state().x2 == osaka.left() || leader.state().x2 == osaka.left() + osaka.width() ||
            leader.state().y2 == osaka.top() || leader.state().y2 == osaka.top() + osaka.height();
        EXPECT_TRUE(on_edge) << w;
        // And on the caption itself, which stands centred in the box: not on the box's empty end.
        const double text = platform::draw::text_width_twips({"ＭＳ Ｐゴシック", 9.75}, "大阪");
        // The caption is centred, so half the spare width lies on either side: a box 900 wide with
        // a text of 400 starts its text 250 in. The bounds below allow one twip for rounding.
        const double text_left = osaka.left() + (osaka.width() - text) / 2;
        EXPECT_GE(leader.state().x2, text_left - 1) << w;
        EXPECT_LE(leader.state().x2, text_left + text + 1) << w;
        // The label is hidden directly, not through the map, and the leader still has to follow
        // it.
        osaka.visible(false);
        EXPECT_FALSE(leader.visible());
        m.show_labels();
        EXPECT_TRUE(leader.visible());
        m.clear_labels(true);
        EXPECT_FALSE(leader.visible());
    }
}

TEST(TimedWait, EndsAfterThreeSecondsOrAtThePollBound) {
    Fixture f;
    f.backend.set_clock({2026, 1, 5, 10 * 3600.0});
    // The test clock moves a millisecond a reading: three seconds take about 3000 readings.
    int polls = shared::timed_wait(f.app, 3.0f, 20000);
    // The band of 100 readings either way leaves room for readings made outside the polling loop
    // itself.
    EXPECT_GT(polls, 2900);
    EXPECT_LT(polls, 3100);
    // Just before midnight the clock wraps and never reaches t0 + 3: the bound ends the wait.
    f.backend.set_clock({2026, 1, 5, 86399.5});
    // From 86399.5 the target would be 86402.5, beyond the 86400 seconds of a day. The wrapped
    // clock stays far below that, so the count returned is the bound itself.
    EXPECT_EQ(shared::timed_wait(f.app, 3.0f, 20000), 20000);
}

TEST(Backdrop, MaximisedFixedWithoutMinMaxAndItsCloseBoxAsAsked) {
    Fixture f;
    shared::BackdropWindow b(f.app, "Form6", "要素別時別値", 0x00808000);
    b.show();
    EXPECT_EQ(b.state().window_state, ui::window_state::Maximized);
    EXPECT_EQ(b.width(), f.app.screen_width());
    EXPECT_EQ(b.state().caption, "要素別時別値");
    EXPECT_EQ(b.state().back_color, 0x00808000u);
    EXPECT_FALSE(b.state().min_button);
    EXPECT_FALSE(b.state().max_button);
    EXPECT_TRUE(b.state().control_box);
    EXPECT_EQ(b.state().border_style, ui::border::FixedSingle);
    b.set_control_box(false);
    EXPECT_FALSE(b.state().control_box);
    // Unloading and showing again sets the window up afresh; the close box chosen by the caller
    // must survive that.
    b.unload();
    b.show();
    EXPECT_FALSE(b.state().control_box); // kept across loads
}

TEST(GridCopy, RowsColumnsAndCellsLeftOutOrReplaced) {
    Fixture f;
    GridForm form(f.app);
    auto& g = form.MSFlexGrid1;
    g.rows(4).cols(3);
    g.text_matrix(0, 1, "見出し");
    g.text_matrix(1, 0, "401");
    g.text_matrix(2, 0, "----------------");
    g.text_matrix(3, 0, "402");
    g.text_matrix(3, 2, "5.2 ");
    shared::GridCopyOptions o;
    o.separator = "\t";
    // Row 2, the line of dashes, is refused here, so the expected text passes straight from 401 to
    // 402.
    o.keep_row = [](const platform::ui::Grid& g, int r) { return !shared::is_separator_row(g, r); };
    o.keep_col = [](const platform::ui::Grid&, int c) { return c != 1; };
    // An empty optional leaves the grid's own text in place; a value replaces it in the copy. Row
    // and column are the grid's numbers, not counted after filtering: the replaced cell is column
    // 2 although column 1 is left out.
    o.cell_text = [](int r, int c) -> std::optional<std::string> {
        if (r == 0 && c == 2)
            return std::string("写し");
        return std::nullopt;
    };
    // The blank after 5.2 is part of the cell and is kept, and an empty cell still gets its
    // separator.
    EXPECT_EQ(shared::grid_text(g, "題", o), "題\r\n\t写し\r\n401\t\r\n402\t5.2 \r\n");
}

TEST(GridCopy, TitleThenEveryRowWithItsFieldsAndTheLastCellCurrent) {
    Fixture f;
    GridForm form(f.app);
    auto& g = form.MSFlexGrid1;
    g.rows(3).cols(3);
    g.text_matrix(0, 1, "01時");
    g.text_matrix(1, 0, "01日");
    g.text_matrix(1, 1, "× ");
    g.text_matrix(2, 2, "1.2)");
    EXPECT_EQ(shared::grid_text(g, "題", ","), "題\r\n,01時,\r\n01日,× ,\r\n,,1.2)\r\n");
    EXPECT_EQ(shared::grid_text(g, "題", "\t"), "題\r\n\t01時\t\r\n01日\t× \t\r\n\t\t1.2)\r\n");
    shared::grid_copy(f.app, g, "題", {",", ""});
    EXPECT_EQ(f.backend.clipboard(), "題\r\n,01時,\r\n01日,× ,\r\n,,1.2)\r\n");
    // Copying leaves the last cell current and drawing switched on again, which the calling window
    // can rely on.
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 2);
    EXPECT_TRUE(g.redraw());
}

TEST(GridCopy, RowAndColumnFiltersLeaveOutWhatTheyRefuse) {
    Fixture f;
    GridForm form(f.app);
    auto& g = form.MSFlexGrid1;
    g.rows(3).cols(3);
    g.text_matrix(0, 1, "01時");
    g.text_matrix(1, 0, " ");
    g.text_matrix(2, 0, "2日");
    g.text_matrix(2, 2, "5 ");
    shared::GridCopyOptions o{"\t", ""};
    // A row is dropped when its first cell is exactly one blank. The heading row's first cell is
    // empty, which is not the same, so it stays and yields a lone tab.
    o.keep_row = [](const platform::ui::Grid& grid, int r) { return grid.text_matrix(r, 0) != " "; };
    o.keep_col = [](const platform::ui::Grid&, int c) { return c != 1; };
    EXPECT_EQ(shared::grid_text(g, "題", o), "題\r\n\t\r\n2日\t5 \r\n");
    shared::grid_copy(f.app, g, "題", o);
    EXPECT_EQ(f.backend.clipboard(), "題\r\n\t\r\n2日\t5 \r\n");
}

TEST(StationMap, LabelsColoursInsetsAndTheLabelsKeptOffTheMap) {
    Fixture f;
    MapForm form(f.app);
    auto& m = form.map;
    EXPECT_EQ(m.lblchiten.count(), 169);
    EXPECT_EQ(m.lblchiten(662).caption(), "東京");
    EXPECT_EQ(m.lblchiten(662).fore_color(), 0x0080FFFFu);
    EXPECT_EQ(m.lblchiten(629).fore_color(), 0x0000FFFFu);
    EXPECT_EQ(m.lblchiten(401).fore_color(), 0x00FFFFFFu);
    EXPECT_EQ(m.lblchiten(662).back_style(), 0);
    EXPECT_EQ(m.Line1.count(), 8);
    EXPECT_FALSE(m.has_label(403));
    // These ten stations have labels but no place on the picture; they are parked at or below the
    // form's lower edge, and the loop further down skips them by the same test.
    for (int i : {532, 623, 627, 650, 673, 676, 763, 816, 941, 963})
        EXPECT_GE(m.lblchiten(i).top(), form.height()) << i;
    int img_right = m.Image1.left() + m.Image1.width(), img_bottom = m.Image1.top() + m.Image1.height();
    for (int i : m.lblchiten.indexes()) {
        auto& l = m.lblchiten(i);
        if (l.top() >= form.height())
            continue;
        EXPECT_GE(l.left(), m.Image1.left()) << i;
        EXPECT_LE(l.left() + l.width(), img_right) << i;
        EXPECT_LE(l.top() + l.height(), img_bottom) << i;
    }
    m.highlight(662);
    EXPECT_EQ(m.lblchiten(662).back_style(), 1);
    EXPECT_EQ(m.lblchiten(662).back_color(), 0x000000FFu);
    // Choosing another station has to clear the previous mark, so 662 turns transparent again
    // without a call of its own.
    m.highlight(412);
    EXPECT_EQ(m.lblchiten(662).back_style(), 0);
    // Hiding also takes away the red of 412; otherwise the mark would come back with the label
    // when it is next shown.
    m.hide_labels();
    EXPECT_FALSE(m.lblchiten(412).visible());
    EXPECT_EQ(m.lblchiten(412).back_style(), 0);
}
