// The table window's copies, saves, prints and new-window commands, driven as a user would, reading the
// clipboard, the files and the display list of the printed pages.
#include "apps/zidu/tables/output.h"
#include <cerrno>
#include "platform/files/error.h"
#include "apps/zidu/tests/harness.h"

#include "apps/zidu/readers/cell_texts.h"
#include "platform/files/io.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <unistd.h>
#include "shared/print/print_surface.h"

#include <cmath>

namespace zidu::testing {
namespace {

namespace draw = platform::draw;

void run(Zidu& z, const std::function<void()>& work) {
    z.d.backend().post_and_wait([&] { z.d.app().dispatch(work); });
}

std::vector<draw::TextItem> texts(const draw::Page& p) {
    std::vector<draw::TextItem> out;
    for (const auto& i : p.items)
        if (auto* t = std::get_if<draw::TextItem>(&i))
            out.push_back(*t);
    return out;
}
const draw::TextItem* find(const draw::Page& p, const std::string& text, int nth = 0) {
    for (const auto& i : p.items)
        if (auto* t = std::get_if<draw::TextItem>(&i); t && t->text == text && nth-- == 0)
            return t;
    return nullptr;
}
int count(const draw::Page& p, const std::string& text) {
    int n = 0;
    for (const auto& t : texts(p))
        n += t.text == text;
    return n;
}
int round_twips(double v) {
    return static_cast<int>(std::lround(v));
}

constexpr double kU = 567 * 0.81;

// March 1999 (31 days) and April 1999 (30 days) of 札幌, values on every day at 21h; 532 in May 2003.
void tree(const std::filesystem::path& data) {
    for (int month : {3, 4}) {
        MonthFiles f({{"稚内", 401}, {"札幌", 412}});
        for (int d = 1; d <= 31; ++d) {
            auto& r = f.spl.slot_record(2, d, 4);
            fx::set_date(r, 1999, month, d);
            for (int L = 1; L <= 26; ++L)
                fx::spl_value(r, L, 1, 1000 + L);
            fx::spl_value(r, 1, 1, 10132);
            auto& r9 = f.spl.slot_record(2, d, 2);
            fx::set_date(r9, 1999, month, d);
            fx::spl_value(r9, 1, 1, 10000 + d);
            for (auto* k : {&f.tem, &f.win}) {
                auto& p = k->slot_record(2, d, 4);
                fx::set_date(p, 1999, month, d);
                fx::point_value(p, 1, 2, 10000 + d);
            }
            fx::ind_word(f.ind.record(2, d - 1), 3, 1, 1999);
        }
        fx::mon_value(f.mon.record(2, 3), 1, 1, 31);
        f.write(data, month == 3 ? "upperair/sonde/data/zidu9903" : "upperair/sonde/data/zidu9904");
    }
    MonthFiles a({{"昭和", 532}}, kTemLayoutA);
    a.write(data, "upperair/ant_bf2005/data/2003/ks200305");
}

class ZiduOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        tree(z.data());
        z.start();
    }
    void show(const std::string& year, const std::string& month, int station, int time, int k) {
        if (z.m().form0 && z.m().form0->visible() && !z.program().form5.loaded()) {
            z.d.click("Form4.seipoint");
            z.d.click("Form5.cmdclose");
        }
        z.choose(year, month);
        z.read(station, time, k);
    }
    void select(int r1, int c1, int r2, int c2) {
        auto& g = z.d.grid("Form4.MSFlexGrid1");
        run(z, [&] {
            g.row(r1).col(c1);
            g.row_sel(r2).col_sel(c2);
        });
    }
    const std::vector<draw::Document>& printed() { return z.d.printed(); }
    Zidu z;
};

TEST_F(ZiduOutput, DesignatedLevelPrint) {
    show("1999", "3", 412, 4, kind::spl);
    z.d.click("Form4.splpri");
    ASSERT_TRUE(z.d.box());
    EXPECT_EQ(z.box_text(), "指定気圧面資料の印刷を行います");
    EXPECT_EQ(z.d.box()->msg.title, "印刷");
    EXPECT_EQ(z.d.box()->msg.style, 36);
    z.d.answer("no");
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(z.d.grid("Form4.MSFlexGrid1").redraw());

    z.d.click("Form4.splpri");
    z.d.answer("yes");
    EXPECT_FALSE(z.d.box()); // no message after a good print
    ASSERT_EQ(printed().size(), 1u);
    const auto& doc = printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
    ASSERT_EQ(doc.pages.size(), 7u);
    const auto& p1 = doc.pages[0];
    auto* title = find(p1, "指定気圧面資料  　札幌　　1999年3月 21h");
    ASSERT_TRUE(title);
    EXPECT_EQ(round_twips(title->x), 6659);
    EXPECT_EQ(round_twips(title->y), 689);
    auto* date = find(p1, "Date");
    ASSERT_TRUE(date);
    EXPECT_EQ(round_twips(date->x), 1148);
    EXPECT_EQ(round_twips(date->y), 1607);
    auto* page = find(p1, " 1");
    ASSERT_TRUE(page);
    EXPECT_EQ(round_twips(page->x), 8037);
    EXPECT_EQ(round_twips(page->y), 10563);
    EXPECT_TRUE(find(doc.pages[6], " 7"));
    for (const auto& pg : doc.pages)
        for (const auto& t : texts(pg)) {
            EXPECT_EQ(t.font.name, "ＭＳ 明朝");
            EXPECT_TRUE(t.font.bold);
            EXPECT_DOUBLE_EQ(t.font.size, 8.1);
        }
    // Sheet 7 holds columns 121 to 140: levels 25 and 26.
    auto* cap25 = find(doc.pages[6], "2hPa");
    ASSERT_TRUE(cap25);
    EXPECT_EQ(round_twips(cap25->x), round_twips(2.5 * kU + 1.5 * kU));
    EXPECT_TRUE(find(doc.pages[6], "1hPa"));
    EXPECT_FALSE(find(doc.pages[6], "3hPa"));
    EXPECT_EQ(count(p1, " 1013.2"), 31);
    EXPECT_TRUE(z.d.grid("Form4.MSFlexGrid1").redraw());
}

TEST_F(ZiduOutput, MonthlyStatisticsAndIndexPrints) {
    show("1999", "3", 412, 4, kind::mon);
    z.d.click("Form4.splpri");
    EXPECT_EQ(z.box_text(), "月統計値資料の印刷を行います");
    z.d.answer("yes");
    ASSERT_EQ(printed().at(0).pages.size(), 3u);
    const auto& p1 = printed()[0].pages[0];
    for (int band = 0; band < 3; ++band) {
        auto* label = find(p1, "観測回数", band);
        ASSERT_TRUE(label) << band;
        EXPECT_EQ(round_twips(label->y), round_twips(3.0 * kU + 0.5 * kU * (2 + 12 * band)));
    }
    EXPECT_EQ(count(printed()[0].pages[2], "観測回数"), 1);
    EXPECT_TRUE(find(p1, " 31回"));

    show("1999", "3", 412, 4, kind::ind);
    z.d.click("Form4.splpri");
    EXPECT_EQ(z.box_text(), "インデックス資料（付属情報）の印刷を行います");
    z.d.answer("yes");
    ASSERT_EQ(printed().size(), 2u);
    const auto& ind = printed()[1];
    ASSERT_EQ(ind.pages.size(), 1u);
    auto* head = find(ind.pages[0], "付属情報");
    ASSERT_TRUE(head);
    EXPECT_DOUBLE_EQ(head->font.size, 6.48);
    EXPECT_EQ(round_twips(head->x), round_twips(2.5 * kU + 1.35 * kU));
    auto* year = find(ind.pages[0], " 1999");
    ASSERT_TRUE(year);
    EXPECT_DOUBLE_EQ(find(ind.pages[0], "Date")->font.size, 8.1);
    EXPECT_EQ(count(ind.pages[0], " 1999"), 31);
}

TEST_F(ZiduOutput, PointPrintsDayRanges) {
    show("1999", "3", 412, 4, kind::win);
    struct Case {
        const char* entry;
        int first, pages;
    };
    const Case cases[] = {{"25,10", 10, 16}, {"40", 31, 1}, {",5", 1, 5}, {"5,", 5, 1}, {"10～25", 10, 1},
                          {"7.6", 7, 1}};
    std::size_t docs = 0;
    for (const auto& c : cases) {
        z.d.click("Form4.splpri");
        EXPECT_EQ(z.box_text(), "風観測点資料の印刷を行います");
        z.d.answer("yes");
        ASSERT_EQ(z.d.box()->kind, platform::headless::Box::InputBox);
        EXPECT_EQ(z.d.box()->title, "日付入力");
        z.d.input(c.entry);
        ASSERT_EQ(printed().size(), ++docs) << c.entry;
        const auto& doc = printed().back();
        EXPECT_EQ(doc.orientation, draw::orientation::Portrait);
        ASSERT_EQ(static_cast<int>(doc.pages.size()), c.pages) << c.entry;
        EXPECT_TRUE(find(doc.pages[0], "観測日     " + zidu::texts::number(c.first) + "日")) << c.entry;
    }
    // Nothing for an empty entry or Cancel.
    z.d.click("Form4.splpri");
    z.d.answer("yes");
    z.d.input("");
    z.d.click("Form4.splpri");
    z.d.answer("yes");
    z.d.input_cancel();
    EXPECT_EQ(printed().size(), docs);
    // Wind: 70 points on the left, 51 on the right, 0.4 apart; day 31 has its values.
    const auto& page = printed()[1].pages[0];
    auto* p71 = find(page, "  71");
    ASSERT_TRUE(p71);
    EXPECT_EQ(round_twips(p71->x), round_twips(13.0 * kU));
    EXPECT_EQ(round_twips(p71->y), round_twips((3.0 + 0.4 * 2) * kU));
    EXPECT_TRUE(find(page, " 121"));
    EXPECT_TRUE(find(page, " 1003.1"));
}

TEST_F(ZiduOutput, TemperaturePointLayouts) {
    show("1999", "4", 412, 4, kind::tem);
    // Layout B: 70 and 66 points at 0.4; day 31 of a 30-day month prints a page without values.
    z.d.click("Form4.splpri");
    EXPECT_EQ(z.box_text(), "気温湿度観測点資料の印刷を行います");
    z.d.answer("yes");
    z.d.input("31");
    const auto& b = printed().at(0).pages.at(0);
    EXPECT_TRUE(find(b, " 136"));
    EXPECT_EQ(round_twips(find(b, "  71")->y), round_twips((3.0 + 0.4 * 2) * kU));
    EXPECT_FALSE(find(b, " 1003.1"));
    // Layout A of the Antarctic station: 100 and 100 at 0.3.
    show("2003", "5", 532, 4, kind::tem);
    z.d.click("Form4.splpri");
    z.d.answer("yes");
    z.d.input("1");
    const auto& a = printed().at(1).pages.at(0);
    auto* p101 = find(a, " 101");
    ASSERT_TRUE(p101);
    EXPECT_EQ(round_twips(p101->x), round_twips(13.0 * kU));
    EXPECT_EQ(round_twips(p101->y), round_twips((3.0 + 0.3 * 2) * kU));
    EXPECT_TRUE(find(a, " 200"));
}

TEST_F(ZiduOutput, NoPrinterSaysSoAndRedraws) {
    show("1999", "3", 412, 4, kind::spl);
    z.d.backend().set_printers({});
    z.d.click("Form4.splpri");
    z.d.answer("yes");
    ASSERT_TRUE(z.d.box());
    EXPECT_EQ(z.box_text(), shared::print::kNotPrinted);
    z.d.answer("ok");
    EXPECT_TRUE(printed().empty());
    EXPECT_TRUE(z.d.grid("Form4.MSFlexGrid1").redraw());
    select(2, 1, 3, 5);
    z.d.click("Form4.repri");
    EXPECT_EQ(z.box_text(), shared::print::kNotPrinted);
    z.d.answer("ok");
    EXPECT_TRUE(printed().empty());
}

TEST_F(ZiduOutput, RangePrintSheets) {
    show("1999", "3", 412, 4, kind::spl);
    z.d.click("Form4.repri");
    EXPECT_EQ(z.box_text(), "印刷範囲が指定されていません\rもう一度マウスで印刷範囲を指定してください");
    EXPECT_EQ(z.d.box()->msg.title, "印刷中止");
    z.d.answer("ok");
    struct Case {
        int r1, c1, r2, c2, sheets;
    };
    // One row over 45 columns; 33 x 21 (made upwards); the whole table.
    const Case cases[] = {{5, 1, 5, 45, 3}, {32, 21, 0, 1, 1}, {2, 1, 32, 141, 7}};
    for (const auto& c : cases) {
        select(c.r1, c.c1, c.r2, c.c2);
        z.d.click("Form4.repri");
        EXPECT_EQ(static_cast<int>(printed().back().pages.size()), c.sheets) << c.c2;
    }
    // 20, 20 and 5 columns of the one row.
    const auto& row = printed()[0];
    EXPECT_EQ(count(row.pages[2], " 1013.2") + count(row.pages[0], " 1013.2"), 1);
    for (const auto& t : texts(printed()[1].pages[0]))
        EXPECT_DOUBLE_EQ(t.font.size, 8.1);
    // 34 x 22 over the two-time table: four sheets, column block by column block; page 2 holds the last two
    // rows of the first block.
    show("1999", "3", 412, 5, kind::spl);
    select(35, 22, 2, 1);
    z.d.click("Form4.repri");
    const auto& four = printed().back();
    ASSERT_EQ(four.pages.size(), 4u);
    EXPECT_TRUE(find(four.pages[1], " 17.21h"));
    EXPECT_FALSE(find(four.pages[1], " 16.21h"));
    EXPECT_TRUE(find(four.pages[3], " 17.21h"));
    EXPECT_TRUE(find(four.pages[2], "1000hPa") == nullptr);
    // Rows 2 to 63 of a two-time table: 32 and 30 rows.
    select(2, 1, 63, 20);
    z.d.click("Form4.repri");
    const auto& two = printed().back();
    ASSERT_EQ(two.pages.size(), 2u);
    EXPECT_TRUE(find(two.pages[0], " 16.21h"));
    EXPECT_TRUE(find(two.pages[1], " 17.09h"));
    EXPECT_FALSE(z.d.control("Form4.splpri").visible());
}

TEST_F(ZiduOutput, ClipboardCopy) {
    show("1999", "4", 412, 4, kind::ind);
    z.d.click("Form4.clcopy");
    EXPECT_EQ(z.box_text(), "クリップボードにコピーしました");
    z.d.answer("ok");
    std::string clip = z.d.clipboard();
    EXPECT_EQ(clip.substr(0, clip.find("\r\n")), "付属情報  　札幌　　1999年4月 21h");
    EXPECT_NE(clip.find("\r\nDate\t  年\t 月日\t"), std::string::npos);
    EXPECT_NE(clip.find("\r\n 30\t 1999\t"), std::string::npos);
    EXPECT_EQ(clip.substr(clip.size() - 2), "\r\n");
    EXPECT_NE(clip.substr(clip.size() - 4), "\r\n\r\n");
    auto& g = z.d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.row(), 31);
    EXPECT_EQ(g.col(), 22);
}

std::string file_text(const std::filesystem::path& p) {
    auto b = platform::files::read_file(p.string());
    return b ? platform::text::cp932_to_utf8(*b) : std::string("<none>");
}

TEST_F(ZiduOutput, CsvFiles) {
    RUN_AS_UNPRIVILEGED_USER();
    auto out = z.folder.path() / "out.csv";
    show("1999", "4", 412, 4, kind::ind);
    z.d.click("Form4.filecopy");
    EXPECT_EQ(z.d.box()->file.filter, "(*.csv)|*.csv");
    z.d.file(out.string());
    std::string t = file_text(out);
    EXPECT_EQ(t.substr(0, t.find("\r\n")), "付属情報  　札幌　　1999年4月 21h");
    EXPECT_NE(t.find("\r\n,付属情報,,,,,観測,,,終了時間,"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n");
    auto raw = platform::files::read_file(out.string());
    EXPECT_EQ(*raw, platform::text::utf8_to_cp932_lossy(t));

    // Two times: no title line.
    show("1999", "4", 412, 5, kind::spl);
    z.d.click("Form4.filecopy");
    z.d.file(out.string());
    EXPECT_EQ(z.box_text(), "ファイルがすでに存在しています。上書きしますか？");
    EXPECT_EQ(z.d.box()->msg.style, 1);
    z.d.answer("ok");
    t = file_text(out);
    EXPECT_EQ(t.substr(0, 10), ",Surface,,");

    // A wind table: 123 rows in one piece, no seam at the 20-row blocks.
    show("1999", "4", 412, 4, kind::win);
    std::string before = *platform::files::read_file(out.string());
    z.d.click("Form4.filecopy");
    z.d.file(out.string());
    z.d.answer("cancel");
    EXPECT_EQ(*platform::files::read_file(out.string()), before);
    z.d.click("Form4.filecopy");
    z.d.file(out.string());
    z.d.answer("ok");
    t = file_text(out);
    auto lines = platform::text::split(t, "\r\n");
    ASSERT_EQ(lines.size(), 1u + 123u + 2u); // caption, the rows, the empty line, and the end
    EXPECT_EQ(lines[0], "風観測点資料  　札幌　　1999年4月 21h");
    EXPECT_EQ(lines[22].substr(0, 4), "  20");
    EXPECT_EQ(lines[123].substr(0, 4), " 121");
    EXPECT_EQ(lines[124], "");

    // A read-only target keeps its bytes and gets the message.
    before = *platform::files::read_file(out.string());
    std::filesystem::permissions(z.folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    std::filesystem::permissions(out, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    z.d.click("Form4.filecopy");
    z.d.file(out.string());
    z.d.answer("ok");
    EXPECT_EQ(z.box_text(), "ファイルが作成できません。もう一度やり直してください\r\n" + out.string() + ": " +
                                platform::files::system_error_text(EACCES));
    z.d.answer("ok");
    EXPECT_EQ(*platform::files::read_file(out.string()), before);
    std::filesystem::permissions(z.folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(z.d.grid("Form4.MSFlexGrid1").redraw());
}

TEST_F(ZiduOutput, HiddenCommandsNewWindowsAndRanges) {
    Zidu& zz = z;
    auto& p = zz.program();
    // Before any read: no day labels, no level captions.
    int a = 0, b = 0;
    run(zz, [&] { a = open_new_table(p, kind::spl, nullptr); });
    EXPECT_EQ(a, 2);
    TableWindow& w2 = p.table_form(2);
    EXPECT_EQ(w2.myindex, 2);
    EXPECT_EQ(w2.tag(), "2");
    EXPECT_EQ(w2.MSFlexGrid1.rows(), 136);
    EXPECT_EQ(w2.MSFlexGrid1.text_matrix(2, 0), "");
    EXPECT_EQ(w2.MSFlexGrid1.text_matrix(0, 1), "Surface");
    EXPECT_EQ(zz.m().grid_cols, 131);
    EXPECT_EQ(zz.m().current_form, 0);
    run(zz, [&] { b = open_new_table(p, kind::mon, nullptr); });
    EXPECT_EQ(b, 3);
    EXPECT_EQ(zz.m().grid_rows, 10);
    EXPECT_EQ(p.table_form(3).MSFlexGrid1.text_matrix(2, 0), "観測回数");
    EXPECT_EQ(p.table_form(3).MSFlexGrid1.col_width(1), 1100);
    EXPECT_EQ(zz.m().section_key, "２－４   ");
    EXPECT_EQ(zz.m().table_caption, "月統計値資料");

    // After a read of April: the kinds' creators number its 30 days.
    show("1999", "4", 412, 4, kind::spl);
    int c = 0;
    TableWindow& w0 = *zz.m().form0;
    run(zz, [&] { c = open_new_table(p, kind::tem, &w0); });
    EXPECT_EQ(c, 4);
    auto& g4 = p.table_form(4).MSFlexGrid1;
    EXPECT_EQ(g4.cols(), 161);
    EXPECT_EQ(g4.text_matrix(0, 146), " 30日");
    EXPECT_EQ(g4.text_matrix(0, 151), "");
    EXPECT_EQ(g4.text_matrix(137, 0), " 136");
    EXPECT_TRUE(w0.MSFlexGrid1.redraw());
    run(zz, [&] { c = open_new_table(p, kind::ind, nullptr); });
    EXPECT_EQ(p.table_form(c).MSFlexGrid1.text_matrix(31, 0), " 30");
    EXPECT_EQ(p.table_form(c).MSFlexGrid1.text_matrix(32, 0), "");
    run(zz, [&] { c = open_new_table(p, kind::win, nullptr); });
    EXPECT_EQ(p.table_form(c).MSFlexGrid1.rows(), 123);
    EXPECT_EQ(zz.m().table_kind, kind::win);

    // Range copy and save with a selection made upwards and leftwards.
    auto& g = w0.MSFlexGrid1;
    run(zz, [&] {
        g.row(3).col(2);
        g.row_sel(2).col_sel(1);
        shiteihan_Click(w0);
    });
    EXPECT_EQ(z.box_text(), "指定された範囲をクリップボードら貼り付けました。");
    z.d.answer("ok");
    EXPECT_EQ(z.d.clipboard(), " 1013.2\t\r\n 1013.2\t\r\n");
    auto out = z.folder.path() / "range.csv";
    run(zz, [&] {
        g.row(3).col(2);
        g.row_sel(2).col_sel(1);
        selsavefile_Click(w0);
    });
    z.d.file(out.string());
    EXPECT_EQ(file_text(out), " 1013.2,\r\n 1013.2,\r\n\r\n");
}

TEST_F(ZiduOutput, IndexPrintKeepsToTheWindowsDays) {
    // The window shows April's index (30 days); the month read last is March.
    show("1999", "4", 412, 4, kind::ind);
    auto& p = z.program();
    int slot = 0;
    run(z, [&] { slot = open_new_table(p, kind::spl, nullptr); });
    run(z, [&] {
        p.table_form(slot).seipoint_Click();
    });
    z.d.click("Form5.cmdclose");
    z.choose("1999", "3");
    z.read(412, 4, kind::spl);
    run(z, [&] { open_new_table(p, kind::ind, nullptr); });
    ASSERT_EQ(z.m().month_index, 3);
    TableWindow& w0 = *z.m().form0;
    run(z, [&] { splpri_Click(w0); });
    z.d.answer("yes");
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(count(printed()[0].pages[0], " 1999"), 30);
}

} // namespace
} // namespace zidu::testing
