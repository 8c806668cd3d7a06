// Display lists on paper, in PDF files and in pictures; the fonts the programs' face names become.
#include "helpers.h"
#include "platform/qt/fonts.h"
#include "platform/qt/ink.h"
#include "platform/qt/render.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <cstring>
#include <fontconfig/fontconfig.h>
#include <string>
#include <vector>

namespace {

using namespace platform;
using platform::qt::testing::TempDir;

// Gives a document of two pages, three texts and one rule, or an empty one when end_doc yields
// nothing. A caller that relies on the content has to check pages.size() first, as
// PrintedPagesKeepTheirTextsInOrder does.
draw::Document two_page_document() {
    draw::Surface s;
    s.font_name("ＭＳ 明朝");
    s.font_size(10.5);
    // 1134 twips are 2 cm (1134 / 1440 * 2.54). The second print sets no position of its own and
    // relies on where the first one left the current point.
    s.current_x(1134);
    s.current_y(1134);
    s.print("気象観測表");
    s.print("地点 東京");
    s.line(1134, 1900, 10000, 1900);
    s.new_page();
    s.print("二頁目 12.5");
    auto doc = s.end_doc();
    return doc ? *doc : draw::Document{};
}

// A text's ink against the rules' ink on the painted page: a rule through the text crosses it, a rule under its
// feet by a millimetre leaves that much paper (within a few dots), a text with no rule near it is not told.
TEST(QtInk, ClearPaperBetweenATextsInkAndTheRules) {
    draw::Surface s;
    s.font_name("ＭＳ ゴシック");
    s.font_size(10);
    // The font size in twips, 10 points * 20, which is the advance of one full-width character.
    // Half of it puts the upright rule at x 1100, through the middle of the first character, which
    // spans 1000 to 1200.
    const double em = 200;
    auto at = [&](double x, double y, const char* t) {
        s.current_x(x);
        s.current_y(y);
        s.print(t);
    };
    at(1000, 1000, "降水量");
    s.line(1000 + em / 2, 900, 1000 + em / 2, 1400);
    at(3000, 1000, "降水量");
    // The ink's bottom is measured from the top of the text, so it is added to the y of 1000 the
    // text was printed at. 56.7 twips are one millimetre (1440 / 25.4).
    const auto ink = draw::text_ink_twips(s.font(), "降水量");
    ASSERT_TRUE(ink);
    s.line(2900, 1000 + ink->bottom + 56.7, 4000, 1000 + ink->bottom + 56.7);
    // This text has no rule near it and must give no entry, so three texts make only two
    // clearances below.
    at(6000, 6000, "気温");
    auto doc = s.end_doc();
    ASSERT_TRUE(doc);
    const auto all = qt::ink_clearances(*doc, 1);
    ASSERT_EQ(all.size(), 2u);
    // The same words stand twice on the page, and the entries come in drawing order: [0] is the
    // text at x 1000 with the rule through it, [1] the one at x 3000 with the rule below.
    const auto crossed = qt::ink_clearances_of(*doc, 1, "降水量");
    ASSERT_EQ(crossed.size(), 2u);
    EXPECT_TRUE(crossed[0].crossed);
    EXPECT_EQ(qt::describe(crossed[0]), "\"降水量\" (x 1000, y 1000) is crossed by a rule");
    EXPECT_FALSE(crossed[1].crossed);
    // The rule's own half width and the painter's dots take a few twips of the millimetre.
    EXPECT_NEAR(crossed[1].clear, 56.7, 6);
    EXPECT_TRUE(qt::ink_clearances(*doc, 2).empty());
}

TEST(QtPaper, PrintedPagesKeepTheirTextsInOrder) {
    TempDir dir;
    std::string path = dir.file("printed.pdf");
    draw::Document doc = two_page_document();
    // An assertion and not an expectation, since the helper returns a document without pages on
    // failure and the rest would then test nothing.
    ASSERT_EQ(doc.pages.size(), 2u);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    ASSERT_TRUE(qt::print_document(doc, printer));

    std::string text = qt::testing::pdf_text(path);
    // pdftotext ends each page with a form feed, so the first one found marks the end of page 1:
    // both texts of that page must come before it and the third after it. If it were not found,
    // npos would fail the last comparison.
    auto first = text.find("気象観測表"), second = text.find("地点 東京"), page_break = text.find('\f'),
         third = text.find("二頁目 12.5");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, page_break);
    EXPECT_LT(page_break, third);
    std::string info = qt::testing::pdf_info(path);
    // The spaces are part of the match: pdfinfo pads its labels into a column.
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
}

TEST(QtPaper, OnePdfHoldsEveryDocumentEachOnItsPaper) {
    TempDir dir;
    std::string path = dir.file("all.pdf");
    draw::Document portrait = two_page_document();
    draw::Surface s;
    s.orientation(draw::orientation::Landscape);
    s.print("横向き");
    draw::Document landscape = *s.end_doc();
    std::string error;
    // The documents' pages follow each other in the order of the list: the portrait document fills
    // pages 1 and 2, the landscape one becomes page 3. That is why sizes are asked for pages 1 to
    // 3.
    ASSERT_TRUE(qt::write_pdf({&portrait, &landscape}, path, error)) << error;
    QProcess p;
    p.start("pdfinfo", {"-f", "1", "-l", "3", QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForFinished(30000));
    std::string info = p.readAllStandardOutput().toStdString();
    EXPECT_NE(info.find("Page    1 size:  595 x 842"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    3 size:  842 x 595"), std::string::npos) << info;
    std::string text = qt::testing::pdf_text(path);
    EXPECT_LT(text.find("二頁目"), text.find("横向き"));

    // A document without pages is refused with a message rather than written as an empty file.
    draw::Document empty;
    EXPECT_FALSE(qt::write_pdf({&empty}, dir.file("none.pdf"), error));
    EXPECT_FALSE(error.empty());
}

// The box of a word's glyphs on the first page of a PDF file, in points from the page's top-left corner.
QRectF word_box(const std::string& path, const std::string& word) {
    // With -bbox pdftotext writes one word element per word, its box in the xMin, yMin, xMax and
    // yMax attributes, and "-" sends it to standard output. A null rectangle means that the tool
    // did not finish or the word was not found, so callers test isNull() before using the box.
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(30000))
        return {};
    std::string xml = p.readAllStandardOutput().toStdString();
    // The angle brackets make only a whole word match, so the word must hold no space. From there
    // the search goes back to the start of the element, whose attributes come before its text.
    auto at = xml.find(">" + word + "<");
    if (at == std::string::npos)
        return {};
    auto start = xml.rfind("<word", at);
    auto number = [&](const char* name) {
        auto k = xml.find(std::string(name) + "=\"", start);
        // Skips the name, the equals sign and the opening quote; stod then stops at the closing
        // quote. For xMin that is 4 + 2 characters.
        return std::stod(xml.substr(k + std::strlen(name) + 2));
    };
    return QRectF(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
}

TEST(QtPaper, APrintStandsAtThePrintableAreasCornerAndItsListKeepsTheProgramsPlaces) {
    // A sheet's title at the page's origin, as a program draws it at the top of its sheet.
    draw::Surface s;
    s.font_name("ＭＳ ゴシック").font_size(12);
    s.print("ORIGIN");
    s.orientation(draw::orientation::Landscape);
    draw::Document doc = *s.end_doc();
    // std::get throws if the first item is not a text, which fails the test as well.
    const auto& title = std::get<draw::TextItem>(doc.pages[0].items[0]);
    EXPECT_EQ(title.x, 0);
    EXPECT_EQ(title.y, 0);

    // Into a file: a common printer's margin of a sixth of an inch, 12 points a side, on either paper.
    TempDir dir;
    for (auto orientation : {draw::orientation::Portrait, draw::orientation::Landscape}) {
        // Only the paper is turned; the items keep their places from the single drawing above. The
        // margin must therefore come from write_pdf and not from the list.
        doc.orientation = orientation;
        std::string path = dir.file("origin.pdf"), error;
        ASSERT_TRUE(qt::write_pdf({&doc}, path, error)) << error;
        QRectF box = word_box(path, "ORIGIN");
        ASSERT_FALSE(box.isNull());
        // The box is that of the glyphs as pdftotext reports it, not the point where the text was
        // placed, hence the tolerance, wider at the top than at the left.
        EXPECT_NEAR(box.left(), 12, 1) << orientation;
        EXPECT_NEAR(box.top(), 12, 2) << orientation;
        // The same page drawn from the paper's corner.
        ASSERT_TRUE(qt::write_pdf({&doc}, path, error, qt::PageOrigin{}));
        EXPECT_NEAR(word_box(path, "ORIGIN").left(), 0, 1) << orientation;
    }
    // A queue that is not there reports no printable area: the file's margin stands for it.
    qt::PageOrigin none = qt::queue_origin("no-such-queue-here", doc);
    EXPECT_EQ(none.x, qt::kFileOrigin.x);
    EXPECT_EQ(none.y, qt::kFileOrigin.y);
}

TEST(QtPaper, PaperCodesAndOrientation) {
    struct Case {
        int code;
        QPageSize::PageSizeId id;
    } cases[] = {{9, QPageSize::A4},  {8, QPageSize::A3},     {11, QPageSize::A5},
                 {13, QPageSize::B5}, {1, QPageSize::Letter}, {5, QPageSize::Legal}};
    // The codes are those of Document::paper_size, and page_layout must give the matching Qt size
    // for each.
    for (auto c : cases) {
        draw::Document d;
        d.paper_size = c.code;
        EXPECT_EQ(qt::page_layout(d).pageSize().id(), c.id) << c.code;
    }
    draw::Document d;
    d.orientation = draw::orientation::Landscape;
    EXPECT_EQ(qt::page_layout(d).orientation(), QPageLayout::Landscape);
    // An unknown code keeps the page's own size.
    d.paper_size = 999;
    d.page_width_twips = 20 * 500;
    d.page_height_twips = 20 * 300;
    // The page is 500 x 300 points (10000 x 6000 twips) and still landscape from above.
    // QPageLayout keeps its page size upright and turns it by the orientation, so the size read
    // back is 300 x 500.
    QSizeF pt = qt::page_layout(d).pageSize().size(QPageSize::Point);
    EXPECT_NEAR(pt.width(), 300, 1);
    EXPECT_NEAR(pt.height(), 500, 1);
}

// The right edge of the dark pixels of each band of rows.
std::vector<int> right_edges(const QImage& img, const std::vector<std::pair<int, int>>& bands) {
    // Gives one entry per band, in the bands' order, so that an entry can be matched to its line
    // of text. A band without a dark pixel gives -1. The bottom row is exclusive and rows past the
    // image's end are skipped, but top must not be negative.
    std::vector<int> out;
    for (auto [top, bottom] : bands) {
        int right = -1;
        for (int y = top; y < bottom && y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    right = std::max(right, x);
        out.push_back(right);
    }
    return out;
}

TEST(QtPaper, RightAlignedFixedPitchColumnsLineUpOnScreenAndPaper) {
    draw::Surface s;
    s.page_size(6000, 3000);
    s.font_name("ＭＳ ゴシック");
    s.font_size(10.5);
    const char* numbers[] = {"1.5", "12.5", "123.5", "-4.0", "1234.5"};
    double line = s.text_height();
    for (int i = 0; i < 5; ++i) {
        // Aligns to the right by hand: each number starts its own measured width left of 4000, so
        // a wrong text_width shows as a ragged edge.
        s.current_x(4000 - s.text_width(numbers[i]));
        s.current_y(300 + i * line);
        s.print(numbers[i]);
    }
    // Turns each line's twips into rows, one row short at either end so that ink of a neighbouring
    // line is not counted. On screen the first band starts at 300 / 15 + 1 = 21, on paper at 300 /
    // 1.2 + 1 = 251.
    auto bands = [&](double twips_per_unit) {
        std::vector<std::pair<int, int>> b;
        for (int i = 0; i < 5; ++i)
            b.emplace_back(static_cast<int>((300 + i * line) / twips_per_unit + 1),
                           static_cast<int>((300 + (i + 1) * line) / twips_per_unit - 1));
        return b;
    };
    // Screen: one pixel every 15 twips.
    QImage screen = qt::surface_image(s, 6000, 3000);
    auto edges = right_edges(screen, bands(15));
    for (int e : edges)
        EXPECT_NEAR(e, edges.front(), 1) << "screen";
    // Paper at 1200 dpi.
    QImage paper(6000 * 1200 / 1440, 3000 * 1200 / 1440, QImage::Format_RGB32);
    // QPainter takes the size of a font given in points from the image's resolution, so it has to
    // agree with the scale passed to paint_items. 1200 dpi are 1200 / 0.0254 = 47244 dots per
    // metre.
    paper.setDotsPerMeterX(1200 * 10000 / 254);
    paper.setDotsPerMeterY(1200 * 10000 / 254);
    paper.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&paper);
        qt::paint_items(p, s.items(), qt::PaintScale{1200.0 / 1440, qt::kPaperTwipsPerDot});
    }
    edges = right_edges(paper, bands(1440.0 / 1200));
    for (int e : edges)
        EXPECT_NEAR(e, edges.front(), 3) << "paper";
    // The ink ends a side bearing short of the advance.
    EXPECT_NEAR(edges.front(), 4000 * 1200 / 1440, 30);
}

TEST(QtPicture, BoxesCirclesAndRotatedTextLandWhereDrawn) {
    draw::Surface s;
    s.page_size(3000, 3000);
    s.box(150, 150, 600, 600, true, draw::rgb(255, 0, 0));
    s.fill_style(draw::fill_style::Solid);
    s.fill_color(draw::rgb(0, 0, 255));
    s.circle(2000, 600, 300);
    // The fill style stays in force for later drawing, so it is set back before the text.
    s.fill_style(draw::fill_style::Transparent);
    s.font_size(12);
    // The angle is in tenths of a degree: 900 is a quarter turn.
    s.text_rotated(600, 2800, "縦書き", 900);
    QImage img = qt::surface_image(s, 3000, 3000);
    EXPECT_EQ(img.size(), QSize(200, 200));
    // One pixel is 15 twips, so pixel 25 lies at 375 twips, inside the box, while pixel 5 below
    // lies at 75, before the box begins at 150.
    EXPECT_EQ(QColor(img.pixel(25, 25)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(2000 / 15, 600 / 15)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(255, 255, 255));
    // Turned a quarter counter-clockwise about its top-left corner, the text runs upwards from there.
    int h = static_cast<int>(s.text_height() / 15), w = static_cast<int>(s.text_width("縦書き") / 15);
    // The anchor (600, 2800) is pixel (40, 186). Turned text fills a column h wide and w high that
    // ends there. The second rectangle lies beside that column, two pixels clear of it, and would
    // catch ink of a text running to the right.
    QRect upward(40, 2800 / 15 - w, h, w);
    QRect rightward(40 + h + 2, 2800 / 15 - h, w, h - 1);
    EXPECT_GT(qt::testing::pixels_unlike(img, upward, Qt::white), 20);
    EXPECT_EQ(qt::testing::pixels_unlike(img, rightward, Qt::white), 0);
}

TEST(QtPicture, SavedAsBmpOrPng) {
    TempDir dir;
    draw::Surface s;
    s.page_size(1500, 750);
    s.box(0, 0, 1500, 750, true, draw::rgb(0, 128, 0));
    for (bool png : {false, true}) {
        std::string path = dir.file(png ? "a.png" : "a.bmp");
        ASSERT_TRUE(qt::save_surface(s, 1500, 750, path, png));
        QImage img(QString::fromStdString(path), png ? "PNG" : "BMP");
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(100, 50));
        EXPECT_EQ(QColor(img.pixel(50, 25)), QColor(0, 128, 0));
    }
    // The folder does not exist and is not created: the failure comes back as false.
    EXPECT_FALSE(qt::save_surface(s, 1500, 750, dir.file("no/such/folder/a.png"), true));
}

// faces.conf, beside every program, has fontconfig offer each face's Noto fallback of the same pitch and
// style right after the face itself, as Qt asks for a glyph the face lacks.
TEST(QtFonts, TheProgramsFontconfigFallsBackOnNotoOfTheSamePitch) {
    // A configuration of the test's own, holding what faces.conf loads and not the process's
    // current one, so a change of the current configuration does not reach it. FcConfigBuildFonts
    // must run before sorting, as it collects the fonts to sort.
    FcConfig* config = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(
        config, reinterpret_cast<const FcChar8*>(SUITE_SOURCE_DIR "/platform/qt/faces.conf"), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(config));
    struct Case {
        const char* family;
        const char* generic; // the style's, as Qt adds it
        const char* next;
    } cases[] = {{"IPAGothic", "monospace", "Noto Sans Mono CJK JP"},
                 {"IPAMincho", "monospace", "Noto Sans Mono CJK JP"},
                 {"IPAPMincho", "serif", "Noto Serif CJK JP"},
                 {"IPAPGothic", "sans-serif", "Noto Sans CJK JP"}};
    for (const Case& c : cases) {
        FcPattern* p = FcPatternCreate();
        FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(c.family));
        FcValue generic{};
        generic.type = FcTypeString;
        generic.u.s = reinterpret_cast<const FcChar8*>(c.generic);
        // Weakly bound and appended, the generic family counts for less than the face named first.
        FcPatternAddWeak(p, FC_FAMILY, generic, FcTrue);
        FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        // FcFontSort expects a pattern that has been through both substitutions, the
        // configuration's rules first and the defaults for what is still unset after them.
        FcConfigSubstitute(config, p, FcMatchPattern);
        FcDefaultSubstitute(p);
        FcResult r = FcResultNoMatch;
        // FcFalse keeps fonts that add no new characters; trimming could drop the very fallback
        // looked for.
        FcFontSet* sorted = FcFontSort(config, p, FcFalse, nullptr, &r);
        ASSERT_NE(sorted, nullptr) << c.family;
        std::vector<std::string> families;
        // Collects the first two different families. Further styles of one family in a row, such
        // as regular and bold, count once. The names belong to the patterns and are copied before
        // the set is destroyed.
        for (int i = 0; i < sorted->nfont && families.size() < 2; ++i) {
            FcChar8* name = nullptr;
            if (FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
                (families.empty() || families.back() != reinterpret_cast<const char*>(name)))
                families.emplace_back(reinterpret_cast<const char*>(name));
        }
        EXPECT_EQ(families, (std::vector<std::string>{c.family, c.next})) << c.family;
        FcFontSetDestroy(sorted);
        FcPatternDestroy(p);
    }
    FcConfigDestroy(config);
}

TEST(QtFonts, WindowsNamesBecomeInstalledFacesOfTheSamePitch) {
    struct Case {
        const char* name;
        const char* family;
        bool fixed;
    } cases[] = {{"ＭＳ ゴシック", "IPAGothic", true},
                 {"ＭＳ 明朝", "IPAMincho", true},
                 {"ＭＳ Ｐゴシック", "IPAPGothic", false},
                 {"ＭＳ Ｐ明朝", "IPAPMincho", false},
                 {"Unknown Face", "Noto Sans CJK JP", false}};
    for (auto c : cases) {
        QFont f = qt::widget_font(ui::FontChoice{c.name, 9});
        // The first check is on the family asked for, the second on the one Qt really found:
        // QFontInfo names a substitute when the face is not installed, so this test needs these
        // fonts on the machine.
        EXPECT_EQ(f.families().front().toStdString(), c.family) << c.name;
        EXPECT_EQ(QFontInfo(f).family().toStdString(), c.family) << c.name;
        EXPECT_EQ(f.fixedPitch(), c.fixed) << c.name;
        // With kerning, a text's width would no longer be the sum of its characters' advances.
        EXPECT_FALSE(f.kerning());
    }
}

} // namespace
