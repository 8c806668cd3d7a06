// The prints of the display window: the question, the sheet, the preview, driven through the print menus'
// dispatch on tables filled by the readers or by hand.
#include "print_harness.h"

#include "apps/obsview/print/print_common.h"
#include "platform/draw/document.h"
#include "platform/draw/overprint.h"
#include "platform/draw/places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::find_text;
using obsview::testing::Printing;
using obsview::testing::texts_of;
using platform::draw::LineItem;
using platform::draw::PictureItem;
using platform::draw::TextItem;
using shared::fixtures::SdRegisterWriter;
namespace ui = platform::ui;

constexpr double u = 0.81 * 567;
constexpr double x0 = 459 + 2.5 * u;
constexpr double y0 = 459 + 0.8 * u;

SdRegisterWriter month(int year, int m, int days) {
    SdRegisterWriter w;
    w.header.year = year;
    w.header.month = m;
    w.empty_days(days);
    return w;
}

// The one-day table of 2005-04-05 of station 47662, read by the register reader.
void show_day(Printing& p, SdRegisterWriter w = month(2005, 4, 30), int day = 5) {
    p.station(47662, "東京");
    p.register_month(w, day);
    p.run([](ObservationTableWindow& f, Module& m) {
        std::string copy = m.read_path;
        f.datafileread(copy);
        m.hyoji_kind = "";
    });
}

template <class T> std::vector<T> all_of(const std::vector<platform::draw::Item>& items) {
    std::vector<T> out;
    for (const auto& it : items)
        if (auto* x = std::get_if<T>(&it))
            out.push_back(*x);
    return out;
}

void write_bitmap(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // A 1 x 1 24-bit picture.
    std::string bmp =
        std::string("BM") + std::string(4, '\0') + std::string(4, '\0') + "\x36" + std::string(3, '\0');
    bmp += std::string("\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 16) + std::string(24, '\0') +
           "\xff\xff\xff\0";
    std::ofstream(file, std::ios::binary) << bmp;
}

bool near(double a, double b) {
    return std::abs(a - b) < 0.01;
}

// --- Dispatch ----------------------------------------------------------------------------------------------

TEST(PrintDispatch, TheViewOnShowChoosesTheRoutine) {
    struct Case {
        const char* kind;
        const char* question_start; // empty: the day choice opens instead
    } cases[] = {
        {"", "「Ａ４ヨコ」用紙 1 枚に印刷されます。\r\n\r\n印刷を続けますか？"},
        {"5", "「Ａ４ヨコ」用紙 1 枚に印刷されます。\r\n\r\n印刷を続けますか？"},
        {"表紙データ", "「Ａ４ヨコ」用紙 1 枚に印刷されます。印刷を続けますか？"},
        {"日別時系列", "印刷領域の都合により、「最低海面気圧」、「起時」など印刷されない要素があります。"},
        {"時別時系列", ""},
    };
    for (const auto& c : cases) {
        Printing p;
        p.run([&](ObservationTableWindow& f, Module& m) {
            m.hyoji_kind = c.kind;
            m.genbo_mode = 1;
            f.max_row = 40;
            f.MSFlexGrid1.rows(747).cols(41);
        });
        p.print(1);
        if (*c.question_start) {
            EXPECT_EQ(p.box().rfind(c.question_start, 0), 0u) << c.kind << ": " << p.box();
            EXPECT_EQ(p.box_title(), "印刷");
            p.d.answer("no");
        } else {
            EXPECT_EQ(p.box(), "");
            EXPECT_TRUE(p.d.form("Form10").visible());
        }
        EXPECT_TRUE(p.d.printed().empty()) << c.kind;
    }
}

// --- One-day print
// -------------------------------------------------------------------------------------------

TEST(DayPrint, NoPrintsNothingAndLeavesTheWindowAsItWas) {
    Printing p;
    show_day(p);
    p.print(1);
    EXPECT_EQ(p.box_style(), ui::mb::YesNo + ui::mb::Question);
    p.d.answer("no");
    EXPECT_EQ(p.box(), "");
    EXPECT_TRUE(p.d.printed().empty());
    EXPECT_EQ(p.d.app().mouse_pointer(), ui::pointer::Arrow);
    EXPECT_TRUE(p.display->MSFlexGrid1.redraw());
}

TEST(DayPrint, OneLandscapeA4SheetWithTitleCellsAndRules) {
    Printing p;
    auto w = month(2005, 4, 30);
    w.day(5).daily(13, 123, 8);
    show_day(p, w);
    p.print(1);
    p.d.answer("yes");
    EXPECT_EQ(p.box(), "印刷出力しました");
    p.d.answer("ok");
    ASSERT_EQ(p.d.printed().size(), 1u);
    const auto& doc = p.last_printed();
    EXPECT_EQ(doc.orientation, 2);
    EXPECT_EQ(doc.paper_size, 9);
    ASSERT_EQ(doc.pages.size(), 1u);
    auto texts = texts_of(doc.pages[0].items);
    const TextItem* title = find_text(texts, p.display->lbltitle.caption());
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(near(title->x, x0) && near(title->y, y0 - 0.85 * u));
    EXPECT_EQ(title->font.name, "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(title->font.size, 15 * 0.81);
    // The daily value of row 31 stands right-aligned in nine places, in the mincho face.
    const std::string value = p.display->MSFlexGrid1.text_matrix(31, 5);
    ASSERT_FALSE(value.empty());
    const TextItem* v = find_text(texts, std::string(9 - value.size(), ' ') + value);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(near(v->x, x0 + 1.7 * u * 5) && near(v->y, y0 + 0.4 * u * 31));
    EXPECT_EQ(v->font.name, "ＭＳ Ｐ明朝");
    // Hour labels as they are, in the gothic face.
    const TextItem* hour = find_text(texts, "01時");
    ASSERT_NE(hour, nullptr);
    EXPECT_EQ(hour->font.name, "ＭＳ Ｐゴシック");
    EXPECT_NE(find_text(texts, "記事"), nullptr);
    // The frame: thick rules of 4 pixels, every rule 226.8 twips above its listed place.
    auto lines = all_of<LineItem>(doc.pages[0].items);
    auto top = std::find_if(lines.begin(), lines.end(), [](const LineItem& l) {
        return near(l.y1, 950 - 226.8) && near(l.y2, 950 - 226.8) && near(l.x1, 1450) && near(l.x2, 15000);
    });
    ASSERT_NE(top, lines.end());
    EXPECT_EQ(top->width, 4);
    EXPECT_GT(lines.size(), 60u);
    // The snow and evaporation units stand inside their columns, clear of the rule 49 twips before the
    // next column, however much narrower the old face set them.
    for (const char* unit : {"9h-9h cm", "9h-9h mm"}) {
        const TextItem* t = find_text(texts, unit);
        ASSERT_NE(t, nullptr) << unit;
        EXPECT_LT(t->x + platform::draw::text_width_twips(t->font, t->text), t->x + 1.7 * u - 49) << unit;
        EXPECT_GT(t->font.size, 7) << unit;
    }
}

TEST(DayPrint, WithNoTableOnShowItSaysSoAndSendsNothing) {
    Printing p;
    p.print(1);
    EXPECT_EQ(p.box(), "印刷する表がありません。");
    p.d.answer("ok");
    EXPECT_TRUE(p.d.printed().empty());
}

TEST(DayPrint, RemarksWithSymbolsFromTheProgramFolder) {
    shared::fixtures::TempFolder program{"obsview-print-program"};
    write_bitmap(program / "tb01.bmp");
    write_bitmap(program / "tb05.bmp");
    Printing p({.dir = program.str(), .bare = true});
    show_day(p);
    p.run([](ObservationTableWindow& f, Module&) {
        auto& rows = f.remark_rows;
        for (auto& r : rows)
            r.fill(0);
        // Line 1: symbol 5, a raised "1", "--", symbol 7 (no picture), then a zero byte and text after it.
        const unsigned char line1[] = {235, 158 + 5, '1', '-', '-', 235, 158 + 7, 'A', 0, 'Z'};
        std::copy(std::begin(line1), std::end(line1), rows[0].begin());
        // Line 2: "B" at position 1, and a lowered pair.
        const unsigned char line2[] = {'B', '/', '2', '3', 'C'};
        std::copy(std::begin(line2), std::end(line2), rows[1].begin());
    });
    p.print(1);
    p.d.answer("yes");
    p.d.answer("ok");
    const auto& items = p.last_printed().pages[0].items;
    auto pictures = all_of<PictureItem>(items);
    ASSERT_EQ(pictures.size(), 1u); // symbol 7 has no picture: nothing stands in its place
    const double line_y = [](int l) { return y0 + 42 * 0.4 * u + 0.45 * u * l; }(1);
    EXPECT_TRUE(near(pictures[0].x, x0 + 0.3 * u) && near(pictures[0].y, line_y));
    EXPECT_NE(pictures[0].path.find("tb05.bmp"), std::string::npos);
    EXPECT_TRUE(near(*pictures[0].width, 0.6 * u) && near(*pictures[0].height, 0.5 * u));
    auto texts = texts_of(items);
    const TextItem* raised = find_text(texts, "1");
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->font.size, 6);
    EXPECT_TRUE(near(raised->x, x0 + 0.3 * u * 3 + 30) && near(raised->y, line_y - 20));
    const TextItem* dash = find_text(texts, "― ");
    ASSERT_NE(dash, nullptr);
    EXPECT_TRUE(near(dash->x, x0 + 0.3 * u * 4));
    EXPECT_EQ(find_text(texts, "Z"), nullptr); // the zero byte ended line 1
    // Line 2 starts at its own place, whatever ended line 1.
    const TextItem* b = find_text(texts, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(near(b->x, x0 + 0.3 * u) && near(b->y, y0 + 42 * 0.4 * u + 0.45 * u * 2));
    const TextItem* low = find_text(texts, "23");
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->font.size, 6);
    EXPECT_TRUE(near(low->x, x0 + 0.3 * u * 2 + 30));
    // The lowered pair takes two places: "C" at position 5 stands at place 4.
    const TextItem* c = find_text(texts, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(near(c->x, x0 + 0.3 * u * 4));
    EXPECT_EQ(c->font.size, 9);
}

TEST(DayPrint, TheShippedSymbolsBesideTheProgramAreUsed) {
    Printing p(platform::headless::DriverOptions{});
    show_day(p);
    p.run([](ObservationTableWindow& f, Module&) {
        for (auto& r : f.remark_rows)
            r.fill(0);
        // "晴" in code page 932, then symbol 1.
        const unsigned char line[] = {0x90, 0xB0, 235, 158 + 1};
        std::copy(std::begin(line), std::end(line), f.remark_rows[0].begin());
    });
    p.print(1);
    p.d.answer("yes");
    p.d.answer("ok");
    const auto& items = p.last_printed().pages[0].items;
    auto pictures = all_of<PictureItem>(items);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(std::filesystem::path(pictures[0].path).filename(), "tb01.bmp");
    EXPECT_EQ(std::filesystem::path(pictures[0].path).parent_path(), std::filesystem::path(p.d.dir()));
    EXPECT_TRUE(near(pictures[0].x, x0 + 0.3 * u * 3));
    auto texts = texts_of(items);
    const TextItem* fine = find_text(texts, "晴");
    ASSERT_NE(fine, nullptr);
    EXPECT_TRUE(near(fine->x, x0 + 0.3 * u));
    EXPECT_EQ(fine->font.name, "ＭＳ Ｐ明朝");
}

TEST(DayPrint, WithoutSymbolPicturesTheNoticeStandsInPlaceOfTheRemarks) {
    Printing p; // a bare program folder, a data root without viewer\tenkibmp
    show_day(p);
    p.run([](ObservationTableWindow& f, Module&) { f.remark_rows[0][0] = 'X'; });
    p.print(1);
    p.d.answer("yes");
    p.d.answer("ok");
    auto texts = texts_of(p.last_printed().pages[0].items);
    const TextItem* first =
        find_text(texts, "天気記号ファイルがありません。　[tenkibmpﾌｫﾙﾀﾞ] 内のﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(near(first->x, x0));
    // Each of the five lines whole, one under the other from x0.
    const char* const lines[] = {
        "本ﾌﾟﾛｸﾞﾗﾑで2000年4月以前の記事を印刷する場合には、以下の操作が必要です。",
        "操作 ： 本ﾌﾟﾛｸﾞﾗﾑをｲﾝｽﾄｰﾙした CD-ROM 内の \\VIEWER下 [tenkibmpﾌｫﾙﾀﾞ]を、",
        "そのまま ﾌﾟﾛｸﾞﾗﾑｲﾝｽﾄｰﾙ先のﾄﾞﾗｲﾌﾞの \\(ﾙｰﾄ) または、ｱﾌﾟﾘｹｰｼｮﾝﾊﾟｽ 内へ ",
        "コピーして下さい。",
    };
    double y = first->y;
    for (const char* line : lines) {
        const TextItem* t = find_text(texts, line);
        ASSERT_NE(t, nullptr) << line;
        EXPECT_TRUE(near(t->x, x0)) << line;
        EXPECT_GT(t->y, y) << line;
        y = t->y;
    }
    EXPECT_EQ(find_text(texts, "X"), nullptr);
}

TEST(DayPrint, SymbolsUnderTheDataRootAreFound) {
    Printing p;
    write_bitmap(p.data / "viewer" / "tenkibmp" / "tb01.bmp");
    EXPECT_EQ(obsview::print_detail::symbol_folder(p.d.dir(), p.data.str() + "\\"),
              p.data.str() + "\\viewer\\tenkibmp\\");
    EXPECT_EQ(obsview::print_detail::symbol_folder(p.d.dir(), ""), "");
    // A file that is no picture is not taken for one.
    std::ofstream(p.data / "viewer" / "tenkibmp" / "tb02.bmp") << "not a picture";
    EXPECT_EQ(obsview::print_detail::symbol_file(p.data.str() + "\\viewer\\tenkibmp\\", 2), "");
    EXPECT_NE(obsview::print_detail::symbol_file(p.data.str() + "\\viewer\\tenkibmp\\", 1), "");
}

TEST(DayPrint, OlderFilesAskWithTheWeatherCodeNoticeAndCutColumn14) {
    Printing p;
    show_day(p);
    p.run([](ObservationTableWindow& f, Module& m) {
        m.genbo_mode = 0;
        m.sdp_mode = 1;
        f.MSFlexGrid1.text_matrix(3, 14, "02 雲が増えつつある");
    });
    p.print(1);
    EXPECT_EQ(p.box().rfind("現在天気は、印刷領域の関係から00～99のコードだけの印刷となります。\r\n\r\n", 0),
              0u);
    p.d.answer("yes");
    p.d.answer("ok");
    auto texts = texts_of(p.last_printed().pages[0].items);
    EXPECT_NE(find_text(texts, "02"), nullptr);
    EXPECT_NE(find_text(texts, "ＳＨＤデータファイルには　記事　がありません。"), nullptr);
}

TEST(DayPrint, PreviewAsksNothingSendsNothingAndDrawsWithThinnerThickRules) {
    Printing p;
    show_day(p);
    p.print(0);
    EXPECT_EQ(p.box(), "");
    EXPECT_TRUE(p.d.printed().empty());
    auto& preview = p.d.form("Form13");
    EXPECT_TRUE(preview.visible());
    const bool wide = p.d.app().screen_width() > 14000;
    EXPECT_EQ(preview.surface_state().scale_width(), wide ? 14500 : 16000);
    EXPECT_EQ(preview.surface_state().scale_height(), wide ? 11500 : 12000);
    EXPECT_EQ(preview.surface_state().scale_left(), 1000);
    auto items = p.preview_items();
    int thick = 0;
    for (const auto* it : items)
        if (auto* l = std::get_if<LineItem>(it))
            thick += l->width == 2 ? 1 : 0;
    EXPECT_GT(thick, 10);
    // Closing the display window closes the preview with it.
    p.run([](ObservationTableWindow& f, Module&) { f.unload(); });
    EXPECT_FALSE(preview.loaded());
}

// --- Cover print
// ---------------------------------------------------------------------------------------------

void fill_cover(Printing& p) {
    p.run([](ObservationTableWindow& f, Module& m) {
        m.hyoji_kind = "表紙データ";
        auto& g = f.MSFlexGrid1;
        g.rows(4).cols(15);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 15; ++c)
                g.text_matrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
        g.text_matrix(2, 3, "");
        f.lbltitle.caption("47662  東京　2005年4月の表紙データ");
    });
}

TEST(CoverPrint, OneSheetOnThePrinterEvenFromThePreviewMenu) {
    Printing p;
    fill_cover(p);
    p.print(0);
    EXPECT_EQ(p.box(), "「Ａ４ヨコ」用紙 1 枚に印刷されます。印刷を続けますか？");
    p.d.answer("yes");
    EXPECT_EQ(p.box(), "印刷出力しました。");
    p.d.answer("ok");
    ASSERT_EQ(p.d.printed().size(), 1u);
    const auto& doc = p.last_printed();
    EXPECT_EQ(doc.print_quality, -4);
    EXPECT_EQ(doc.paper_size, 9);
    EXPECT_EQ(doc.orientation, 2);
    auto texts = texts_of(doc.pages[0].items);
    ASSERT_EQ(texts.size(), 1u + 59u); // the title and every cell but the empty one
    const TextItem* last = find_text(texts, "r3c14");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(near(last->x, x0 + 1.7 * u * 14) && near(last->y, y0 + 0.4 * u * 3));
    EXPECT_EQ(last->font.name, "ＭＳ Ｐ明朝");
    EXPECT_DOUBLE_EQ(last->font.size, 8.1);
    EXPECT_EQ(find_text(texts, "r2c14")->font.name, "ＭＳ Ｐゴシック");
    EXPECT_FALSE(p.d.form("Form13").loaded());
}

TEST(CoverPrint, NoLeavesGridAndPrinterUntouched) {
    Printing p;
    fill_cover(p);
    p.run([](ObservationTableWindow& f, Module&) { f.MSFlexGrid1.row(1).col(2); });
    p.print(1);
    p.d.answer("no");
    EXPECT_EQ(p.box(), "");
    EXPECT_TRUE(p.d.printed().empty());
    EXPECT_EQ(p.display->MSFlexGrid1.row(), 1);
    EXPECT_EQ(p.display->MSFlexGrid1.col(), 2);
}

// The hour column and the headings stand at their cells' places, the hours evenly down the sheet (y0 + 0.4u
// r); texts whose ink would meet a rule (the demo disc's scripts measure those on the painted page) are the
// only ones set off them, by half a millimetre at most.
TEST(DayPrint, HoursAndHeadingsAtTheirCellsPlaces) {
    Printing p;
    show_day(p);
    p.print(1);
    p.d.answer("yes");
    p.d.answer("ok");
    ASSERT_EQ(p.d.printed().size(), 1u);
    const auto& doc = p.last_printed();
    using platform::draw::Place;
    std::vector<Place> places;
    for (int h = 1; h <= 24; ++h) {
        const std::string hour = (h < 10 ? "0" : "") + std::to_string(h) + "時";
        places.push_back({1, hour, x0, y0 + 0.4 * u * (h + 2), "x0, y0 + 0.4u " + std::to_string(h + 2)});
    }
    places.push_back({1, "観測時刻", x0, y0 + 0.4 * u * 2, "x0, y0 + 0.4u 2"});
    places.push_back({1, "9h-9h cm", x0 + 1.7 * u * 14, y0 + 0.4 * u * 35, "x0 + 1.7u 14, y0 + 0.4u 35"});
    places.push_back({1, "9h-9h mm", x0 + 1.7 * u * 16, y0 + 0.4 * u * 35, "x0 + 1.7u 16, y0 + 0.4u 35"});
    EXPECT_EQ(platform::draw::texts_off_their_places(doc, places, 0.5), std::vector<std::string>{});
    // Nothing on the sheet moved further than half a millimetre from a cell's place.
    int off = 0;
    for (const auto& t : texts_of(doc.pages[0].items)) {
        const double c = (t.x - x0) / (1.7 * u), r = (t.y - y0) / (0.4 * u);
        if (c < -0.01 || r < -0.01 || r > 39.5)
            continue;
        const double dx = std::abs(c - std::round(c)) * 1.7 * u, dy = std::abs(r - std::round(r)) * 0.4 * u;
        if (dx > 0.5 || dy > 0.5) {
            ++off;
            EXPECT_LE(std::max(dx, dy), 0.05 * 567) << t.text;
        }
    }
    EXPECT_LE(off, 8);
    EXPECT_EQ(platform::draw::overprinted_texts(doc), std::vector<std::string>{});
}

} // namespace
