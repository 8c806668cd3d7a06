// The print preview of short records, its zoomed redraws and its own print driver.
#include "apps/hazardlog/preview/preview_window.h"
#include "apps/hazardlog/tests/harness.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hazardlog::testing {
namespace {

namespace draw = platform::draw;

struct PreviewTree : Tree {
    hz::EventRecord shrt = event(662, 44, 1990, 4, 12, 25, 1, 5), lng = event(662, 44, 1991, 2, 12, 20, 1, 5);
    PreviewTree() {
        code_tables();
        shrt.values[1] = {10, 9563, {1225, 1407, 0, 0, 0}, "東京"};
        shrt.values[2] = {20, 1234, {1225, 0, 1226, 900, 1000}, "八王子"};
        shrt.values[3] = {20, 55, {1225, 0, 1226, 900, -17874}, "三宅"};
        shrt.values[4] = {33, 532515, {1225, 0, 105}, "大島"};
        shrt.values[5] = {52, 30, {1226}, "新島"};
        shrt.damage[1] = {10, 3};
        shrt.damage[2] = {70, 1};
        shrt.damage_source = "気象台";
        shrt.summary_text = std::string(80, 'm');
        lng.values[1] = {10, 9870, {705, 930, 0, 0, 1000}, "東京"};
        lng.summary_text = "page one\r\n" + std::string(23, '\n') + "page two";
        record(shrt, hz::Layout::short_little_endian);
        auto be = shrt;
        be.header.w[4] = 5;
        record(be, hz::Layout::short_big_endian);
        record(lng, hz::Layout::long_big_endian);
        settings();
    }
    std::string path(int year, int serial) const {
        return (data / fx::record_path(44, year, serial, 662)).string();
    }
};

void open_file(Hazardlog& h, const std::string& path) {
    h.click_open_menu();
    h.d.answer("ok");
    h.d.file(path);
}

RecordPreviewWindow& preview(Hazardlog& h) {
    return dynamic_cast<RecordPreviewWindow&>(h.d.form("Form5"));
}

template <class T> std::vector<const T*> of_kind(const std::vector<const draw::Item*>& items) {
    std::vector<const T*> out;
    for (auto* i : items)
        if (auto* t = std::get_if<T>(i))
            out.push_back(t);
    return out;
}
std::vector<const draw::Item*> page_items(const draw::Document& doc) {
    std::vector<const draw::Item*> out;
    for (auto& p : doc.pages)
        for (auto& i : p.items)
            out.push_back(&i);
    return out;
}

// The short sheet on the preview is the printed one moved by the two corners and scaled by the two scales;
// the title's size and the line widths stay.
TEST(HazardlogPreview, ShortSheetAsPrinted) {
    PreviewTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    const double u1 = static_cast<float>(0.81 * 567), u2 = static_cast<float>(0.8 * 567);
    auto map = [&](double twips) { return (twips / u1 - 1) * u2; };
    for (int serial : {4, 5}) {
        SCOPED_TRACE(serial);
        open_file(h, t.path(1990, serial));
        h.d.click("Form9.printg");
        h.d.answer("yes");
        h.d.printer_ok();
        const auto printed = page_items(h.d.printed().back());
        h.d.click("Form9.inpre");
        const auto shown = preview(h).surface().items();
        auto pt = of_kind<draw::TextItem>(printed), st = of_kind<draw::TextItem>(shown);
        ASSERT_EQ(pt.size(), st.size());
        ASSERT_GT(pt.size(), 200u);
        for (std::size_t i = 0; i < pt.size(); ++i) {
            EXPECT_EQ(pt[i]->text, st[i]->text);
            EXPECT_NEAR(map(pt[i]->x), st[i]->x, 1.1) << pt[i]->text;
            EXPECT_NEAR(map(pt[i]->y), st[i]->y, 1.1) << pt[i]->text;
            EXPECT_EQ(pt[i]->font.name, st[i]->font.name);
            const bool title = pt[i]->text.starts_with("異    常");
            EXPECT_NEAR(title ? pt[i]->font.size : pt[i]->font.size * 0.8 / 0.81, st[i]->font.size, 1e-4) << pt[i]->text;
        }
        auto pl = of_kind<draw::LineItem>(printed), sl = of_kind<draw::LineItem>(shown);
        ASSERT_EQ(pl.size(), sl.size());
        for (std::size_t i = 0; i < pl.size(); ++i) {
            EXPECT_NEAR(map(pl[i]->x1), sl[i]->x1, 1.1);
            EXPECT_NEAR(map(pl[i]->y2), sl[i]->y2, 1.1);
            EXPECT_EQ(pl[i]->width, sl[i]->width);
        }
        auto pb = of_kind<draw::BoxItem>(printed), sb = of_kind<draw::BoxItem>(shown);
        ASSERT_EQ(pb.size(), 1u);
        ASSERT_EQ(sb.size(), 1u);
        EXPECT_EQ(pb[0]->width, sb[0]->width);
        EXPECT_NEAR(map(pb[0]->x2), sb[0]->x2, 1.1);
        // The second year of a period over the new year from April 1990 on, the era, a period precipitation's
        // second row on the preview too.
        auto has = [&](const std::string& s) {
            for (auto* x : st)
                if (x->text == s)
                    return true;
            return false;
        };
        // The end month makes the date key (199001): the second year shows from April 1990 on only.
        EXPECT_FALSE(has(" 1991年"));
        EXPECT_TRUE(has("1990年（平成 2年）"));
        EXPECT_TRUE(has("12月25日～ 1月 5日"));
        EXPECT_TRUE(has("（０ｈ－２４ｈ 降雪）"));
        EXPECT_FALSE(preview(h).pagesel.enabled());
        h.d.click("Form5.hyojisyu");
    }
}

// Each zoomed redraw: its scale, page corner and weight, on the page on show; the caption stays.
TEST(HazardlogPreview, ZoomedRedraws) {
    PreviewTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    struct Case {
        void (RecordPreviewWindow::*draw)();
        double scale, cx, cy;
        bool bold;
    };
    const Case cases[] = {
        {&RecordPreviewWindow::preview_draw_lower_right, 1.2, -17, -12, true},
        {&RecordPreviewWindow::preview_draw_upper_right, 1.2, -17, -1, true},
        {&RecordPreviewWindow::preview_draw_left_middle, 1.1, -1, -5, true},
        {&RecordPreviewWindow::preview_draw_upper_left, 1.2, -2.5, -1, true},
        {&RecordPreviewWindow::preview_draw_whole, 0.8, -1, -1, false},
    };
    auto title = [&](const char* starts) -> const draw::TextItem* {
        for (auto* i : of_kind<draw::TextItem>(preview(h).surface().items()))
            if (i->text.find(starts) != std::string::npos)
                return i;
        return nullptr;
    };
    auto texts_with = [&](const std::string& s) {
        int n = 0;
        for (auto* i : of_kind<draw::TextItem>(preview(h).surface().items()))
            n += i->text.starts_with(s);
        return n;
    };
    // A short record: the one-page sheet, its title unscaled.
    open_file(h, t.path(1990, 4));
    h.d.click("Form9.inpre");
    const std::string caption = preview(h).caption();
    for (auto& c : cases) {
        SCOPED_TRACE(c.scale * 100 + c.cx);
        h.run([&] { (preview(h).*c.draw)(); });
        const double u = static_cast<float>(c.scale * 567);
        auto* t1 = title("異    常");
        ASSERT_TRUE(t1);
        EXPECT_NEAR(t1->x, c.cx * u + 11.5 * u, 1);
        EXPECT_NEAR(t1->y, c.cy * u + 1 * u, 1);
        EXPECT_NEAR(t1->font.size, 12, 1e-6);
        EXPECT_EQ(t1->font.bold, c.bold);
        EXPECT_EQ(texts_with("異    常    気    象    ・    気    象    災    害    資    料"), 1);
        auto* v = title(" 956.3");
        ASSERT_TRUE(v);
        EXPECT_EQ(v->font.bold, c.bold);
        EXPECT_NEAR(v->font.size, 9 * c.scale, 1e-4);
        EXPECT_EQ(preview(h).caption(), caption);
    }
    h.d.click("Form5.hyojisyu");
    // A long record keeps the page on show.
    open_file(h, t.path(1991, 2));
    h.d.click("Form9.inpre");
    h.d.click("Form5.page2");
    for (auto& c : cases) {
        h.run([&] { (preview(h).*c.draw)(); });
        const double u = static_cast<float>(c.scale * 567);
        auto* t1 = title("気    象    災    害");
        ASSERT_TRUE(t1);
        EXPECT_NEAR(t1->x, c.cx * u + 11.5 * u, 1);
        EXPECT_NEAR(t1->font.size, 14 * c.scale, 1e-4);
        EXPECT_EQ(t1->font.bold, c.bold);
        EXPECT_EQ(texts_with("page two"), 1);
        EXPECT_EQ(texts_with("page one"), 0);
    }
}

// The preview's own print driver: the record as read at the preview's load, bold, a document per copy.
TEST(HazardlogPreview, SiryoPrint) {
    PreviewTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_file(h, t.path(1990, 4));
    h.d.click("Form9.inpre");
    // Not read again: a record gone since still prints.
    std::filesystem::remove(t.path(1990, 4));
    h.run([&] { preview(h).siryo_print(); });
    ASSERT_TRUE(h.d.box());
    EXPECT_EQ(box_title(h.d), "印刷");
    EXPECT_EQ(box_text(h.d), kSheetPrintQuestion);
    h.d.answer("yes");
    h.d.printer_ok(2);
    EXPECT_EQ(h.d.box(), nullptr);
    ASSERT_EQ(h.d.printed().size(), 2u);
    for (auto& doc : h.d.printed()) {
        EXPECT_EQ(doc.copies, 1);
        EXPECT_EQ(doc.paper_size, 9);
        EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
        auto texts = printed_texts(doc);
        ASSERT_FALSE(texts.empty());
        for (auto* x : texts)
            EXPECT_TRUE(x->font.bold) << x->text;
    }
    EXPECT_EQ(program_of(h.d.app()).module().paper_a4, 1);
    // No: nothing; a cancelled dialog: nothing, no message.
    h.run([&] { preview(h).siryo_print(); });
    h.d.answer("no");
    EXPECT_EQ(h.d.box(), nullptr);
    h.run([&] { preview(h).siryo_print(); });
    h.d.answer("yes");
    h.d.printer_cancel();
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_EQ(h.d.printed().size(), 2u);
    // No printer: the copy abandoned, the user told.
    h.d.backend().set_printers({});
    h.run([&] { preview(h).siryo_print(); });
    h.d.answer("yes");
    h.d.printer_ok(3);
    ASSERT_TRUE(h.d.box());
    EXPECT_EQ(box_text(h.d), shared::print::kNotPrinted);
    h.d.answer("ok");
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_EQ(h.d.printed().size(), 2u);
}


// The header's edge cases on the preview: era texts, the second year by the date key, the two codings of the
// regions, the summary's wrap.
TEST(HazardlogPreview, HeaderEdgeCases) {
    struct Case {
        int year, month, day, end_month, end_day, region;
        std::vector<std::string> shown, not_shown;
    };
    const Case cases[] = {
        {1988, 7, 3, 0, 0, 0, {"1988年（昭和63年）", " 7月 3日～  月  日"}, {}},
        {1989, 1, 7, 0, 0, 0, {"1989年（昭和64年）"}, {}},
        {1989, 1, 8, 0, 0, 0, {"1989年（平成元年）"}, {}},
        {1990, 12, 25, 1, 5, 0, {"1990年（平成 2年）", "12月25日～ 1月 5日"}, {" 1991年"}},
        {1991, 12, 25, 1, 5, 0, {" 1992年"}, {}},
        {1990, 3, 1, 3, 2, 11, {"東部  沿岸"}, {"多摩  北部"}},
        {1990, 4, 1, 4, 2, 101, {"多摩  北部"}, {"東部  沿岸"}},
    };
    Tree t;
    t.code_tables();
    t.settings();
    int serial = 1;
    std::vector<std::string> paths;
    for (auto& c : cases) {
        auto r = event(662, 44, c.year, serial, c.month, c.day, c.end_month, c.end_day);
        r.header.w[19] = static_cast<std::int16_t>(c.region);
        r.summary_text = std::string(79, 'w');
        t.record(r);
        paths.push_back((t.data / fx::record_path(44, c.year, serial++, 662)).string());
    }
    drives({});
    Hazardlog h(t);
    h.start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(paths[i]);
        open_file(h, paths[i]);
        h.d.click("Form9.inpre");
        auto has = [&](const std::string& s) {
            for (auto* x : of_kind<draw::TextItem>(preview(h).surface().items()))
                if (platform::text::rtrim(x->text) == s)
                    return true;
            return false;
        };
        for (auto& s : cases[i].shown)
            EXPECT_TRUE(has(s)) << s;
        for (auto& s : cases[i].not_shown)
            EXPECT_FALSE(has(s)) << s;
        EXPECT_TRUE(has(std::string(78, 'w')));
        EXPECT_TRUE(has("w"));
        h.d.click("Form5.hyojisyu");
    }
}

} // namespace
} // namespace hazardlog::testing
