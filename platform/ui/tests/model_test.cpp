// Rules of the window model that the programs rely on.
#include "platform/headless/backend.h"
#include "platform/ui/app.h"
#include "platform/ui/list_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

using namespace platform::ui;

namespace {

class TestForm : public Form {
  public:
    explicit TestForm(App& app) : Form(app, "Form1") {
        optA.on_click = [this] { clicks += "A"; };
        optB.on_click = [this] { clicks += "B"; };
        List1.on_click = [this] { clicks += "L" + std::to_string(List1.list_index()); };
        Check1.on_click = [this] { clicks += "C"; };
        Text1.on_change = [this] { clicks += "T"; };
    }
    int loads = 0, unloads = 0;
    std::string clicks;
    int kept = 0; // a form variable: survives unload
    Label lbltitle{*this, "lbltitle"};
    OptionButton optA{*this, "optA"};
    OptionButton optB{*this, "optB"};
    ListBox List1{*this, "List1"};
    CheckBox Check1{*this, "Check1"};
    TextBox Text1{*this, "Text1"};
    ControlArray<Label> lblchiten{*this, "lblchiten"};
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};

  protected:
    void design() override {
        caption("題");
        lbltitle.caption("design").move(100, 100, 2000, 300);
        lblchiten.add(401).caption("稚内");
        lblchiten.add(662).caption("東京");
    }
    void on_load() override { ++loads; }
    void on_unload(bool&) override { ++unloads; }
};

struct ModelTest : ::testing::Test {
    platform::headless::HeadlessBackend backend;
    App app{backend, "test", "/tmp"};
    TestForm f{app};
};

TEST_F(ModelTest, TouchingAControlOrPropertyLoadsTheFormOnce) {
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.lbltitle.caption(), "design");
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(f.visible());
    f.caption("x");
    EXPECT_EQ(f.loads, 1);

    TestForm g{app};
    g.caption("題2"); // setting the window's caption loads it too
    EXPECT_TRUE(g.loaded());
    EXPECT_EQ(g.loads, 1);
}

TEST_F(ModelTest, UnloadResetsControlsToTheDesignButKeepsFormVariables) {
    f.lbltitle.caption("changed");
    f.kept = 42;
    EXPECT_EQ(f.lblchiten.load(700), 0);
    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(f.kept, 42);
    EXPECT_FALSE(f.lblchiten.exists(700));     // loaded elements go with the unload
    EXPECT_EQ(f.lbltitle.caption(), "design"); // the touch loads it again, from the design
    EXPECT_EQ(f.loads, 2);
    EXPECT_TRUE(f.lblchiten.exists(401));
}

TEST_F(ModelTest, OptionSetTrueFiresClickAndClearsItsGroupSetFalseFiresNothing) {
    f.optA.value(true);
    EXPECT_EQ(f.clicks, "A");
    f.optB.value(true);
    EXPECT_EQ(f.clicks, "AB");
    EXPECT_EQ(f.optA.value(), 0);
    f.optB.value(false);
    EXPECT_EQ(f.clicks, "AB");
}

TEST_F(ModelTest, ListIndexSetByCodeFiresClickWhenItChanges) {
    f.List1.add_item("1995");
    f.List1.add_item("1996");
    f.List1.list_index(1);
    f.List1.list_index(1);
    f.List1.list_index(0);
    EXPECT_EQ(f.clicks, "L1L0");
    EXPECT_EQ(f.List1.text(), "1995");
    EXPECT_TRUE(f.List1.selected(0));
    EXPECT_FALSE(f.List1.selected(1));
}

TEST_F(ModelTest, CheckValueFiresClickAndTextCutsAtNul) {
    f.Check1.value(1);
    f.Text1.text(std::string("abc\0def", 7));
    EXPECT_EQ(f.Text1.text(), "abc");
    EXPECT_EQ(f.clicks, "CT");
}

TEST_F(ModelTest, MissingArrayElementRaisesTheToolkitsError) {
    EXPECT_EQ(try_statement([&] { f.lblchiten(500).caption(); }), err::ControlArrayElementMissing);
    EXPECT_EQ(try_statement([&] { f.lblchiten(662).caption("x"); }), 0);
    EXPECT_EQ(f.lblchiten.load(662), err::ObjectAlreadyLoaded);
    EXPECT_EQ(f.lblchiten.unload(401), err::CannotUnload);
    EXPECT_EQ(f.lblchiten.lbound(), 401);
    EXPECT_EQ(f.lblchiten.ubound(), 662);
    ASSERT_EQ(f.lblchiten.load(991), 0);
    EXPECT_EQ(f.lblchiten(991).caption(), "稚内"); // a copy of the lowest element
    EXPECT_FALSE(f.lblchiten(991).visible());
}

TEST_F(ModelTest, GridCurrentCellAndSelection) {
    auto& g = f.MSFlexGrid1;
    g.rows(5).cols(4);
    g.row(2);
    g.col(3);
    g.text("12.5");
    EXPECT_EQ(g.text_matrix(2, 3), "12.5");
    g.row_sel(4);
    g.col_sel(1);
    g.row(3); // setting the current cell by code collapses the selection
    EXPECT_EQ(g.row_sel(), 3);
    EXPECT_EQ(g.col_sel(), 3);
    g.cols(5); // a new shape keeps the texts it still holds
    EXPECT_EQ(g.text_matrix(2, 3), "12.5");
    g.rows(2);
    EXPECT_EQ(g.row(), 1);
    EXPECT_NE(try_statement([&] { g.row(2); }), 0);
    g.clear();
    EXPECT_EQ(g.text_matrix(1, 1), "");
    EXPECT_EQ(g.rows(), 2);
}

TEST_F(ModelTest, GridRowsNeverSizedFollowTheFont) {
    auto& g = f.MSFlexGrid1;
    g.rows(40).cols(3).fixed_rows(1).fixed_cols(1);
    g.move(0, 0, 3000, 3000);
    EXPECT_EQ(g.row_height(5), 240) << "a 9-point font: the old default";
    Grid::ScrollRange small = g.scroll_range(15, 210);
    g.font("ＭＳ 明朝", 13.5);
    struct Case {
        int row, height;
    } cases[] = {{0, 330}, {5, 330}, {39, 330}};
    for (const Case& c : cases)
        EXPECT_EQ(g.row_height(c.row), c.height) << c.row;
    g.row_height(5, 300);
    EXPECT_EQ(g.row_height(5), 300) << "a row the program sized keeps its height";
    g.row_height(5, -1);
    EXPECT_EQ(g.row_height(5), 330) << "-1: the default again";
    Grid::ScrollRange large = g.scroll_range(15, 210);
    EXPECT_LT(large.rows_on_show, small.rows_on_show) << "the taller rows scroll as they show";
    EXPECT_GT(large.last_top_row, small.last_top_row);
}

TEST_F(ModelTest, GridClickOnAHeadingEndsTheSelectionThereAndKeepsAScrollableCellCurrent) {
    auto& g = f.MSFlexGrid1;
    g.rows(10).cols(14).fixed_rows(4).fixed_cols(2);
    std::string seen;
    g.on_click = [&] { seen = std::to_string(g.row_sel()) + "," + std::to_string(g.col_sel()); };
    struct Case {
        int r, c;        // the cell clicked
        int row, col;    // current cell after the click
    };
    const Case cases[] = {
        {6, 5, 6, 5},  // a value cell: it is the current cell and the whole selection
        {0, 3, 4, 3},  // a heading row: its column, the first value row
        {3, 9, 4, 9},  // the last heading row
        {7, 0, 7, 2},  // a fixed column: its row, the first value column
        {0, 0, 4, 2},  // the corner: both step in
        {2, 1, 4, 2},
    };
    for (const Case& k : cases) {
        // Start from a cell elsewhere, as a fresh grid or an earlier click leaves it.
        g.row(9).col(13);
        g.user_cell(k.r, k.c);
        SCOPED_TRACE(std::to_string(k.r) + "," + std::to_string(k.c));
        EXPECT_EQ(seen, std::to_string(k.r) + "," + std::to_string(k.c)); // already so when Click fires
        EXPECT_EQ(g.row(), k.row);
        EXPECT_EQ(g.col(), k.col);
        EXPECT_EQ(g.mouse_row(), k.r);
        EXPECT_EQ(g.mouse_col(), k.c);
    }

    // A drag pressed on a heading ends where it is released; the pressed column stays current.
    g.row(9).col(13);
    g.user_drag(1, 3, 6, 5);
    EXPECT_EQ(seen, "6,5");
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(g.row(), 4);

    // A drag from the values onto a heading, the values scrolled off their start: the pointer held there
    // scrolls them back, and the selection ends on the first value column (row) beside the heading.
    struct Drag {
        int r1, c1;       // the cell released on
        std::string sel;  // the selection's end
        int top, left;    // the grid scrolled to
    };
    const Drag drags[] = {
        {8, 0, "8,2", 7, 2},  // onto the fixed column
        {1, 6, "4,6", 4, 5},  // onto a heading row
        {0, 1, "4,2", 4, 2},  // onto the corner
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(std::to_string(d.r1) + "," + std::to_string(d.c1));
        g.user_scroll_to(7, 5);
        g.user_drag(8, 6, d.r1, d.c1);
        EXPECT_EQ(seen, d.sel);
        EXPECT_EQ(g.top_row(), d.top);
        EXPECT_EQ(g.left_col(), d.left);
        EXPECT_EQ(g.row(), 8);
        EXPECT_EQ(g.col(), 6);
    }

    // A grid of headings only has no scrollable row to step into: the last row is current.
    g.rows(4);
    g.user_cell(1, 5);
    EXPECT_EQ(seen, "1,5");
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 5);
}

TEST_F(ModelTest, GridAlignmentCodes) {
    auto& g = f.MSFlexGrid1;
    g.rows(3).cols(3);
    g.col_alignment(2, grid_align::RightCenter);
    g.fixed_alignment(2, grid_align::CenterCenter);
    EXPECT_EQ(g.cell_alignment_at(1, 2), grid_align::RightCenter);
    EXPECT_EQ(g.cell_alignment_at(0, 2), grid_align::CenterCenter);
    g.row(1);
    g.col(2);
    g.cell_alignment(grid_align::LeftCenter);
    EXPECT_EQ(g.cell_alignment_at(1, 2), grid_align::LeftCenter);
    EXPECT_EQ(g.cell_alignment_at(2, 2), grid_align::RightCenter);
}

// The stacking is the model's: the order the controls were made in, then what zorder said, kept for views
// made later and given again by every load.
TEST_F(ModelTest, TheStackingIsKeptInTheModel) {
    auto order = [&] {
        std::vector<const Control*> all(f.controls().begin(), f.controls().end());
        std::stable_sort(all.begin(), all.end(), [](const Control* a, const Control* b) {
            return a->state().stacking < b->state().stacking;
        });
        std::string names;
        for (const Control* c : all)
            if (c->kind() == Kind::Label || c->kind() == Kind::OptionButton)
                names += (names.empty() ? "" : " ") + c->qualified_name();
        return names;
    };
    f.load();
    EXPECT_EQ(order(), "lbltitle optA optB lblchiten(401) lblchiten(662)") << "the order they were made in";
    f.lbltitle.zorder(0);
    f.lblchiten(662).zorder(1);
    EXPECT_EQ(order(), "lblchiten(662) optA optB lblchiten(401) lbltitle");
    // An element loaded now comes in front of everything so far.
    ASSERT_EQ(f.lblchiten.load(700), 0);
    EXPECT_EQ(order(), "lblchiten(662) optA optB lblchiten(401) lbltitle lblchiten(700)");
    f.optA.zorder(0);
    EXPECT_EQ(order(), "lblchiten(662) optB lblchiten(401) lbltitle lblchiten(700) optA");
    // A load starts again from the design.
    ASSERT_TRUE(f.unload());
    f.load();
    EXPECT_EQ(order(), "lbltitle optA optB lblchiten(401) lblchiten(662)");
}

// A list set to columns: items down each column, then across; columns share the client width; a sideways
// scroll bar (whose height the columns give up) only when the items fill more columns than the list shows.
TEST(ListColumns, ItemsFillEachColumnThenTheNext) {
    struct Case {
        const char* what;
        int columns, count, width, height, item, bar;
        int column_width, rows, filled;
        bool scrolls;
    };
    const Case cases[] = {
        {"12 months in 6 columns of 2 rows", 6, 12, 273, 39, 16, 17, 45, 2, 6, false},
        {"room for more rows than needed", 4, 6, 400, 100, 16, 17, 100, 6, 1, false},
        {"exactly full", 3, 9, 300, 48, 16, 17, 100, 3, 3, false},
        {"one item past full scrolls and loses a row", 3, 10, 300, 48, 16, 17, 100, 1, 10, true},
        {"a single column that scrolls sideways", 1, 30, 120, 160, 16, 17, 120, 8, 4, true},
        {"empty", 5, 0, 250, 40, 16, 17, 50, 2, 0, false},
        {"lower than one item still has a row", 2, 3, 100, 10, 16, 17, 50, 1, 3, true},
        {"narrower than its columns", 8, 4, 5, 40, 16, 17, 1, 2, 2, false},
    };
    for (const Case& k : cases) {
        ListColumns l = list_columns(k.columns, k.count, k.width, k.height, k.item, k.bar);
        EXPECT_EQ(l.column_width, k.column_width) << k.what;
        EXPECT_EQ(l.rows, k.rows) << k.what;
        EXPECT_EQ(l.filled, k.filled) << k.what;
        EXPECT_EQ(l.scrolls, k.scrolls) << k.what;
    }
    ListColumns l = list_columns(6, 12, 273, 39, 16, 17);
    EXPECT_EQ(l.column_of(0), 0);
    EXPECT_EQ(l.row_of(1), 1);
    EXPECT_EQ(l.column_of(2), 1) << "the third month heads the second column";
    EXPECT_EQ(l.row_of(2), 0);
    EXPECT_EQ(l.column_of(11), 5);
}

TEST(CommandLine, SplitsAtBlanksAndKeepsQuotedGroups) {
    EXPECT_EQ(split_command_line(R"(/a/b c "d e" f)"), (std::vector<std::string>{"/a/b", "c", "d e", "f"}));
    EXPECT_TRUE(split_command_line("   ").empty());
}

} // namespace

namespace {

class DirForm : public Form {
  public:
    explicit DirForm(App& app) : Form(app, "Form5") {}
    DirListBox Dir1{*this, "Dir1"};
};

TEST(FolderList, ShowsTheFoldersAboveThenTheSubFoldersAndClimbsUp) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("dirlist-" + std::to_string(::getpid()));
    fs::create_directories(root / "disc" / "surface");
    fs::create_directories(root / "disc" / "normals");
    platform::headless::HeadlessBackend backend;
    App app(backend, "test", "/tmp");
    DirForm f(app);
    f.Dir1.path((root / "disc").string());
    const auto& items = f.Dir1.state().items;
    int up = f.Dir1.state().dir_ancestors;
    ASSERT_GE(up, 2);
    EXPECT_EQ(items[0].text, "/");
    EXPECT_EQ(items[up - 1].text, (root / "disc").string());
    ASSERT_EQ(static_cast<int>(items.size()), up + 2);
    EXPECT_EQ(items[up].text, "normals");
    EXPECT_EQ(items[up + 1].text, "surface");
    f.Dir1.user_pick(up + 1, false);
    f.Dir1.user_dblclick();
    EXPECT_EQ(fs::path(f.Dir1.state().path), root / "disc" / "surface");
    f.Dir1.user_pick(up - 1, false); // the folder above the new path: disc
    f.Dir1.user_dblclick();
    EXPECT_EQ(fs::path(f.Dir1.state().path), root / "disc");
    fs::remove_all(root);
}

} // namespace

class SizedForm : public Form {
  public:
    SizedForm(App& app, int w, int h, bool menus) : Form(app, "frmsized"), w_(w), h_(h), menus_(menus) {}
    Menu mnufile{*this, "mnufile"};

  protected:
    void design() override {
        caption("大きさ").move(0, 0, w_, h_);
        mnufile.caption("ファイル").visible(menus_);
        if (!menus_)
            mnufile.caption("");
    }

  private:
    int w_, h_;
    bool menus_;
};

TEST(FormSize, TheDesignsSizeIsTheClientAreaAndARunTimeSizeTheOuterSize) {
    platform::headless::HeadlessBackend backend;
    App app{backend, "test", "/tmp"};
    SizedForm f{app, 7140, 8295, true};
    f.load();
    EXPECT_EQ(f.scale_width(), 7140);
    EXPECT_EQ(f.scale_height(), 8295);
    EXPECT_EQ(f.width(), 7140 + f.frame_width());
    EXPECT_EQ(f.height(), 8295 + f.frame_height());
    EXPECT_EQ(f.frame_height(), (8 + 26 + 20) * kTwipsPerPixel); // borders, caption and menu bar
    f.move(0, 0, 6000, 5000);
    EXPECT_EQ(f.width(), 6000);
    EXPECT_EQ(f.scale_width(), 6000 - f.frame_width());
    f.unload();
    f.load(); // every load lays the design out again
    EXPECT_EQ(f.scale_height(), 8295);
}

TEST(FormSize, AWindowLargerThanTheScreenIsShownScaledToFitIt) {
    struct Case {
        int screen_w, screen_h, client_w, client_h;
        double scale;
    };
    // The headless screen keeps a 40-pixel panel; the frame (8 x 54 pixels with the menu bar) is not scaled.
    for (Case c : {Case{1366, 768, 17280, 14460, (728.0 - 54) * 15 / 14460},
                   Case{1366, 768, 7140, 8295, 1.0},
                   Case{1280, 1024, 17280, 14460, (984.0 - 54) * 15 / 14460},
                   Case{1280, 1024, 17280, 13000, 1.0},
                   Case{800, 600, 17280, 8000, (800.0 - 8) * 15 / 17280}}) {
        platform::headless::HeadlessBackend backend;
        backend.set_screen(c.screen_w, c.screen_h);
        App app{backend, "test", "/tmp"};
        SizedForm f{app, c.client_w, c.client_h, true};
        f.load();
        EXPECT_NEAR(f.display_scale(), c.scale, 1e-9) << c.screen_w << "x" << c.screen_h << " " << c.client_w;
        EXPECT_EQ(f.scale_width(), c.client_w); // the model keeps the design's twips
        f.window_state(window_state::Maximized);
        EXPECT_EQ(f.display_scale(), 1.0);
    }
}

TEST_F(ModelTest, ALabelTellsOfEveryChangeOfItsCaption) {
    int changes = 0;
    f.lbltitle.on_change = [&] { ++changes; };
    f.lbltitle.caption("一");
    f.lbltitle.text("二");
    f.lbltitle.caption("二"); // the same caption again is no change
    EXPECT_EQ(changes, 2);
}

// The cascade moves every child; only a sizable one is given the cascade's size.
TEST(FormSize, CascadeKeepsTheSizeOfAFixedBorderWindow) {
    platform::headless::HeadlessBackend backend;
    App app{backend, "test", "/tmp"};
    Form frame(app, "Frame");
    frame.make_mdi_frame();
    frame.move(0, 0, 12000, 9000);
    Form fixed(app, "Fixed"), sizable(app, "Sizable");
    for (Form* f : {&fixed, &sizable}) {
        f->make_mdi_child(frame);
        f->move(0, 0, 4000, 3000);
    }
    fixed.border_style(border::FixedSingle);
    frame.show();
    fixed.show();
    sizable.show();
    int before = fixed.width();
    frame.arrange(0);
    EXPECT_EQ(fixed.width(), before);
    EXPECT_NE(sizable.width(), 4000);
    EXPECT_EQ(sizable.left(), 30 * kTwipsPerPixel);
}

// A child minimised to its icon keeps the icon's row along the frame's bottom: a cascade and both tilings
// place the other children above it.
TEST(FormSize, ArrangedChildrenLeaveTheRowOfTheIcons) {
    for (int how : {0, 1, 2}) {
        platform::headless::HeadlessBackend backend;
        App app{backend, "test", "/tmp"};
        Form frame(app, "Frame");
        frame.make_mdi_frame();
        frame.move(0, 0, 12000, 9000);
        Form shown(app, "Shown"), icon(app, "Icon");
        for (Form* f : {&shown, &icon}) {
            f->make_mdi_child(frame);
            f->caption(f->name()).move(0, 0, 4000, 3000);
        }
        frame.show();
        shown.show();
        icon.show();
        icon.user_window_state(window_state::Minimized);
        frame.arrange(how);
        EXPECT_EQ(shown.top() + shown.height(), how == 0
                                                    ? (frame.scale_height() - icon.frame_height()) * 3 / 4
                                                    : frame.scale_height() - icon.frame_height())
            << how;
        EXPECT_EQ(icon.window_state(), window_state::Minimized) << how;
    }
}

// A child window loads its frame and shows it: the first time and after the user closed the frame, which
// took the child with it.
TEST(FormLifecycle, AChildsLoadShowsItsFrame) {
    platform::headless::HeadlessBackend backend;
    App app{backend, "test", "/tmp"};
    Form frame(app, "Frame");
    frame.make_mdi_frame();
    Form child(app, "Child");
    child.make_mdi_child(frame);
    for (int round = 0; round < 2; ++round) {
        child.load();
        EXPECT_TRUE(frame.visible()) << round;
        child.show();
        EXPECT_TRUE(child.visible()) << round;
        frame.user_close();
        EXPECT_FALSE(frame.loaded()) << round;
        EXPECT_FALSE(child.loaded()) << round;
    }
}

TEST(WindowFont, ControlsWithoutAFontOfTheirOwnTakeTheirWindowsAlsoAfterAReload) {
    platform::headless::HeadlessBackend backend;
    App app{backend, "test", "/tmp"};
    class FontForm : public Form {
      public:
        explicit FontForm(App& a) : Form(a, "Form4") {}
        Label plain{*this, "plain"};
        Label sized{*this, "sized"};
        Label own{*this, "own"};
        Grid MSFlexGrid1{*this, "MSFlexGrid1"};

      protected:
        void design() override {
            // A part set before the window's font keeps it: the order of the design's lines does not matter.
            sized.font_size(10.5);
            own.font("ＭＳ Ｐゴシック", 12);
            font("ＭＳ 明朝", 14.25);
            MSFlexGrid1.font_size(10.5);
        }
    } f(app);
    for (int load = 0; load < 2; ++load) {
        f.load();
        EXPECT_EQ(f.plain.font(), (FontChoice{"ＭＳ 明朝", 14.25})) << load;
        EXPECT_EQ(f.sized.font(), (FontChoice{"ＭＳ 明朝", 10.5})) << load;
        EXPECT_EQ(f.own.font(), (FontChoice{"ＭＳ Ｐゴシック", 12})) << load;
        EXPECT_EQ(f.MSFlexGrid1.font(), (FontChoice{"ＭＳ 明朝", 10.5})) << load;
        f.font("ＭＳ ゴシック", 9, true); // at run time too
        EXPECT_EQ(f.plain.font(), (FontChoice{"ＭＳ ゴシック", 9, true})) << load;
        EXPECT_EQ(f.own.font(), (FontChoice{"ＭＳ Ｐゴシック", 12})) << load;
        f.unload();
    }
}
