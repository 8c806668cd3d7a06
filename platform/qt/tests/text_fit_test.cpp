// Texts against the designed widths: our faces at the designed sizes, and captions that the designed faces
// fit into their boxes fitting them with ours.
#include "platform/qt/fonts.h"
#include "platform/qt/text_box.h"
#include "platform/qt/text_fit.h"
#include "platform/text/line_break.h"
#include "platform/text/tests/line_break_cases.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTreeWidget>

#include <cmath>

namespace {

using namespace platform;

QFont face(const char* name, double size, bool bold = false) {
    ui::FontChoice f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return qt::widget_font(f);
}

// The rows of `img` that hold dark ink.
std::vector<int> inked_rows(const QImage& img) {
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                rows.push_back(y);
                break;
            }
    return rows;
}

} // namespace

TEST(TextFit, FixedFacesKeepTheDesignedPitchAtEveryDesignedSize) {
    // Full width one em, half width half an em, in pixels of 15 twips, also at the sizes whose half-width
    // advance is not a whole pixel.
    for (const char* name : {"ＭＳ ゴシック", "ＭＳ 明朝"})
        for (double size : {9.0, 9.75, 10.5, 11.25, 12.0, 14.25, 15.75, 20.25}) {
            QFontMetricsF m(face(name, size));
            double em = size * 96 / 72;
            EXPECT_NEAR(m.horizontalAdvance(QStringLiteral("０１２３年月")), 6 * em, 0.01)
                << name << " " << size;
            EXPECT_NEAR(m.horizontalAdvance(QStringLiteral("9h-9h mm")), 4 * em, 0.01) << name << " " << size;
        }
}

TEST(TextFit, CaptionsSizedForTheDesignedFacesKeepTheirLines) {
    struct Case {
        const char* what;
        const char* text;
        const char* face;
        double size;
        bool bold;
        int width_twips;
        std::vector<const char*> lines;
        bool narrowed;
    } cases[] = {
        {"obsview's prompt: no character alone on a second line",
         "地点をクリックしてください",
         "ＭＳ Ｐゴシック",
         11.25,
         true,
         2355,
         {"地点をクリックしてください"},
         true},
        {"tablebook's path heading: its last character not alone",
         "現在のパス",
         "ＭＳ Ｐ明朝",
         9,
         false,
         735,
         {"現在の", "パス"},
         false},
        {"a sentence that the design breaks stays as it is",
         "地点名をクリックしてください",
         "ＭＳ Ｐゴシック",
         14.25,
         false,
         2535,
         {"地点名をクリックして", "ください"},
         false},
        {"a caption that fits keeps its width",
         "年の選択",
         "ＭＳ Ｐゴシック",
         9,
         false,
         1095,
         {"年の選択"},
         false},
    };
    for (const Case& c : cases) {
        qt::FittedText fit =
            qt::fit_text(QString::fromUtf8(c.text), face(c.face, c.size, c.bold), c.width_twips / 15.0, true);
        QStringList want;
        for (const char* l : c.lines)
            want << QString::fromUtf8(l);
        EXPECT_EQ(fit.lines.join(QLatin1Char('|')).toStdString(), want.join(QLatin1Char('|')).toStdString())
            << c.what;
        EXPECT_EQ(fit.stretch < 100, c.narrowed) << c.what;
        EXPECT_GE(fit.stretch, qt::kLeastStretch) << c.what;
    }
}

TEST(TextFit, TheNarrowingIsTheLeastStepThatSavesALine) {
    // Every step from the face's own width down to the narrowest, laid out in turn, against the step that
    // fitting finds: over a sweep of widths, for captions that wrap in a few places.
    struct Case {
        const char* text;
        const char* face;
        double size;
        bool bold;
    } cases[] = {
        {"地点をクリックしてください", "ＭＳ Ｐゴシック", 11.25, true},
        {"要素名をクリックすると、２位以下のデータが表示されます", "ＭＳ Ｐゴシック", 11.25, false},
        {"⑤環宇天候記録は、1982年からデータが整備されており、次のCD-ROMに　収録されています。",
         "ＭＳ Ｐゴシック", 9.75, false},
        {"気象官署の地上気象観測原簿と日別値資料から、一日の時別値・日別値を表示し、印刷します。",
         "ＭＳ Ｐ明朝", 14.25, false},
    };
    int narrowed = 0;
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QFont font = face(c.face, c.size, c.bold);
        for (double width = 60; width <= 420; width += 7) {
            const int lines = qt::laid_out_lines(text, font, width, true);
            auto at = [&](int s) {
                QFont f = font;
                f.setStretch(s);
                return qt::laid_out_lines(text, f, width, true);
            };
            int want = 100;
            if (lines > 1 && at(qt::kLeastStretch) < lines)
                for (int s = 99; s >= qt::kLeastStretch; --s)
                    if (at(s) < lines) {
                        want = s;
                        break;
                    }
            const qt::FittedText fit = qt::fit_text(text, font, width, true);
            EXPECT_EQ(fit.stretch, want) << c.text << " at " << width << " px";
            narrowed += want < 100;
        }
    }
    EXPECT_GT(narrowed, 5) << "the sweep meets captions that need narrowing";
}

TEST(TextFit, LinesStandOneEmApartSoThatTheLastOneShows) {
    // vorudovu's hint, 15-pixel lines in a box 49 pixels high (735 twips): the line spacing of our faces
    // (1.08 em) pushed its last line out of the box.
    const QString text = QString::fromUtf8("要素名をクリックすると、２位以下のデータが表示されます");
    const QFont font = face("ＭＳ Ｐゴシック", 11.25);
    QImage img(2415 / 15, 735 / 15, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(Qt::black);
        qt::draw_fitted_text(p, QRectF(img.rect()), text, font, Qt::AlignLeft, true);
    }
    const int n = static_cast<int>(qt::fit_text(text, font, img.width(), true).lines.size());
    ASSERT_EQ(n, 3);
    std::vector<int> rows = inked_rows(img);
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.front(), 3) << "the first line starts at the top";
    EXPECT_GE(rows.back(), (n - 1) * 15 + 10) << "the last line is drawn inside the box";
    EXPECT_LT(rows.back(), n * 15) << "one em a line";
}

TEST(TextFit, TheFirstLinesCharactersStandWhollyInsideTheBox) {
    // A banner's first line starts at the box's top: not one row of its characters above it, where the
    // label's edge would cut it (world's year and month banner, dadev's 現在のパス).
    const QString text = QString::fromUtf8("年と月を現在のパス極値");
    for (const char* name : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "ＭＳ Ｐ明朝"}) {
        for (double size : {11.25, 14.25, 20.25}) {
            const QFont font = face(name, size);
            QImage img(400, 120, QImage::Format_RGB32);
            img.fill(Qt::white);
            {
                QPainter p(&img);
                p.setPen(Qt::black);
                qt::draw_fitted_text(p, QRectF(0, 40, 400, 60), text, font, Qt::AlignLeft, false);
            }
            std::vector<int> rows = inked_rows(img);
            ASSERT_FALSE(rows.empty()) << name << " " << size;
            EXPECT_GE(rows.front(), 40) << name << " " << size;
            EXPECT_LE(rows.front(), 43) << name << " " << size;
        }
    }
}

TEST(TextFit, ListColumnsShowTheirTexts) {
    // hazardlog's result list: 年 and 番号 are designed 350 and 300 twips wide.
    QTreeWidget list;
    list.setFont(face("ＭＳ Ｐゴシック", 9));
    list.setColumnCount(4);
    // As the form's list view sets its header: designed widths as they are, the last one not stretched.
    list.header()->setStretchLastSection(false);
    list.header()->setMinimumSectionSize(1);
    list.setHeaderLabels({QStringLiteral("府県区"), QStringLiteral("年"), QStringLiteral("番号"), QStringLiteral(" ")});
    list.setColumnWidth(0, 800 / 15);
    list.setColumnWidth(1, 350 / 15);
    list.setColumnWidth(2, 300 / 15);
    list.setColumnWidth(3, 200 / 15);
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, QStringLiteral("東京"));
    item->setText(1, QStringLiteral(" 1985"));
    item->setText(2, QStringLiteral("01"));
    item->setText(3, QStringLiteral(" 44"));
    qt::fit_list_columns(list);
    QFontMetricsF m(list.font());
    EXPECT_EQ(list.columnWidth(0), 800 / 15) << "a column whose texts fit keeps its designed width";
    EXPECT_GT(list.columnWidth(1), m.horizontalAdvance(QStringLiteral(" 1985")) + 6);
    EXPECT_GT(list.columnWidth(2),
              QFontMetricsF(list.header()->font()).horizontalAdvance(QStringLiteral("番号")));
    EXPECT_EQ(list.columnWidth(3), 200 / 15) << "the blank-headed sort key keeps its sliver";
}

// Captions that their boxes cannot hold on one line break as the old toolkit broke them: at their blanks, and
// inside a run of other characters only where the run alone is wider than the line; every line whole.
TEST(TextFit, CaptionsBreakAtTheirBlanksFirst) {
    struct Case {
        const char* caption;
        const char* face;
        double size;
        int width_twips;
        QStringList lines;
    } cases[] = {
        {"被害　　　　　　（人・棟など）数", "ＭＳ Ｐゴシック", 9, 2400, {"被害", "（人・棟など）数"}},
        {"          緯度・経度からの地点検索ボタン　　　　　　　　　　（全地点）",
         "ＭＳ Ｐゴシック",
         9.75,
         3255 - 90,
         {"", "緯度・経度からの地点検索ボタン", "（全地点）"}},
        {"緯度・経度からの地点検索ボタン",
         "ＭＳ Ｐゴシック",
         9.75,
         1500,
         {"緯度・経度からの", "地点検索ボタン"}},
    };
    for (const Case& c : cases) {
        const QFont f = face(c.face, c.size);
        QString got = qt::broken_caption(QString::fromUtf8(c.caption), f, c.width_twips / 15.0);
        EXPECT_EQ(got.split(QLatin1Char('\n')), c.lines) << c.caption << " -> " << got.toStdString();
    }
}

namespace {

// Qt's own layout of a paragraph broken only where the line breaker's breaks, as the fitting takes them
// (text::taken_starts), allow: a word joiner between two characters that are not blanks where they do not,
// Qt's own rules where they do. The lines that the fitting's own breaks (one shaping a paragraph, arithmetic
// on its advances) must match.
QStringList reference_lines(const QString& para, const QFont& font, double width) {
    auto is_blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    const QFontMetricsF metrics(font);
    const std::vector<int> starts = text::taken_starts(
        text::line_starts(std::u16string_view(reinterpret_cast<const char16_t*>(para.utf16()),
                                              static_cast<std::size_t>(para.size()))),
        [&](int at) { return is_blank(para[at - 1]); },
        [&](int from, int to) {
            while (to > from && is_blank(para[to - 1]))
                --to;
            return metrics.horizontalAdvance(para.mid(from, to - from)) <= width;
        });
    QString joined;
    for (qsizetype i = 0; i < para.size(); ++i) {
        if (i > 0 && !is_blank(para[i]) && !is_blank(para[i - 1]) && !para[i].isLowSurrogate() &&
            !std::binary_search(starts.begin(), starts.end(), static_cast<int>(i)))
            joined += QChar(0x2060);
        joined += para[i];
    }
    QTextLayout plain(para, font);
    auto run = [&](QTextLayout& layout, int shorter_line, double shorter) {
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(o);
        layout.beginLayout();
        int i = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++i)
            line.setLineWidth(i == shorter_line ? shorter : width);
        layout.endLayout();
    };
    auto lay_out = [&](QTextLayout& layout) {
        run(layout, -1, 0);
        const int n = layout.lineCount();
        if (n < 2 || layout.lineAt(n - 1).textLength() != 1 || layout.lineAt(n - 2).textLength() < 3)
            return;
        run(layout, n - 2, layout.lineAt(n - 2).naturalTextWidth() - 0.5);
        // Not at the price of a line that begins where no line may.
        bool allowed = layout.lineCount() == n;
        for (int i = 1; i < layout.lineCount() && allowed; ++i) {
            const int at = static_cast<int>(
                layout.text().left(layout.lineAt(i).textStart()).remove(QChar(0x2060)).size());
            allowed = std::binary_search(starts.begin(), starts.end(), at);
        }
        if (!allowed)
            run(layout, -1, 0);
    };
    lay_out(plain);
    QTextLayout with_joins(joined, font);
    QTextLayout* used = &plain;
    if (plain.lineCount() >= 2 && joined.size() != para.size()) {
        lay_out(with_joins);
        used = &with_joins;
    }
    QStringList out;
    for (int i = 0; i < used->lineCount(); ++i)
        out << used->text()
                   .mid(used->lineAt(i).textStart(), used->lineAt(i).textLength())
                   .remove(QChar(0x2060));
    return out;
}

} // namespace

TEST(TextFit, LinesBreakWhereQtsLayoutWithRunsKeptWholeBreaksThem) {
    // Captions of the suite's windows, in their faces, over a sweep of widths: the fitting's own breaks (one
    // shaping a paragraph, arithmetic on its advances) against Qt's layout of the same paragraph.
    struct Case {
        const char* text;
        const char* face;
        double size;
        bool bold;
    } cases[] = {
        {"①このデータは、各国が世界気象機関（WMO）の全球通信システム（GTS）で送った地上気象通報から、雲嶺局の"
         "統計担当が"
         "計算した統計値です。",
         "ＭＳ ゴシック", 9.75, false},
        {"⑤環宇天候記録は、1982年からデータが整備されており、次のCD-ROMに　収録されています。",
         "ＭＳ Ｐゴシック", 9.75, false},
        {"⑦このプログラムは、\\Windows\\program files\\launchpad\\world下の         world_zurude.txt "
         "ファイルを読み込んでパスを設定しています。",
         "ＭＳ Ｐゴシック", 9.75, false},
        {"　　1982年～1998年……環宇天候記録（1982年～1998年）★時別値なし", "ＭＳ ゴシック", 9.75, false},
        {"地点名をクリックしてください", "ＭＳ Ｐゴシック", 14.25, false},
        {"地点をクリックしてください", "ＭＳ Ｐゴシック", 11.25, true},
        {"（1画面に数分かかることがあります）", "ＭＳ Ｐゴシック", 9, false},
        {"ファイル(world_zurude.txt)が無いか、中身がありませんでした。", "ＭＳ Ｐゴシック", 12, false},
        {"被害　　　　　　（人・棟など）数", "ＭＳ Ｐゴシック", 9, false},
        {"Data path: d:\\ data and more words here", "ＭＳ Ｐ明朝", 11.25, false},
    };
    int compared = 0;
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        for (int s : {100, 95, 90}) {
            QFont font = face(c.face, c.size, c.bold);
            if (s != 100)
                font.setStretch(s);
            for (double width = 20; width <= 480; width += 3.5) {
                const QFont& own = font;
                const QStringList want = reference_lines(text, own, width);
                ASSERT_EQ(qt::laid_out_lines(text, own, width, true), want.size())
                    << c.text << " at " << width << " px, stretch " << s;
                if (s == 100) {
                    const qt::FittedText fit = qt::fit_text(text, font, width, true);
                    QFont narrowed = font;
                    narrowed.setStretch(fit.stretch);
                    ASSERT_EQ(fit.lines.join(QLatin1Char('|')).toStdString(),
                              reference_lines(text, narrowed, width).join(QLatin1Char('|')).toStdString())
                        << c.text << " at " << width << " px";
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(TextFit, ACaptionNotSetToWrapKeepsItsRunsWhole) {
    // Where our faces would break a run of characters (a name, a word without blanks) that the old toolkit
    // left whole, the caption is narrowed until each run stands whole on its line, broken at its blanks only,
    // a pixel clear of the box's end.
    struct Case {
        const char* what;
        const char* text;
        const char* face;
        double size;
        int width_twips;
        bool wrap;
        QStringList lines;
    } cases[] = {
        {"tablebook's path heading", "現在のパス", "ＭＳ Ｐ明朝", 9, 735, true, {"現在のパス"}},
        {"profilograph's height unit, unwrapped",
         "キロメートル",
         "ＭＳ Ｐゴシック",
         9,
         900,
         false,
         {"キロメートル"}},
        {"hazardstats' damage option",
         "被害　　　　　　（人・棟など）数",
         "ＭＳ Ｐゴシック",
         11.25,
         2400,
         true,
         {"被害　　　　　　", "（人・棟など）数"}},
        {"a caption that fits keeps its width", "年の選択", "ＭＳ Ｐゴシック", 9, 1095, true, {"年の選択"}},
    };
    for (const Case& c : cases) {
        const QFont font = face(c.face, c.size);
        const double width = c.width_twips / 15.0;
        const QString text = QString::fromUtf8(c.text);
        qt::FittedText fit = qt::fit_text(text, font, width, c.wrap, true);
        EXPECT_EQ(fit.lines, c.lines) << c.what << ": " << fit.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_GE(fit.stretch, qt::kLeastWholeRun) << c.what;
        QFont narrowed = font;
        narrowed.setStretch(fit.stretch);
        // A caption narrowed to its box keeps the box's last pixel clear of it.
        for (const QString& line : fit.lines)
            EXPECT_LE(QFontMetricsF(narrowed).horizontalAdvance(line.trimmed()),
                      fit.stretch < 100 ? width - 1 : width)
                << c.what;
    }
    // Set to wrap words, the same heading breaks as before.
    EXPECT_EQ(
        qt::fit_text(QString::fromUtf8("現在のパス"), face("ＭＳ Ｐ明朝", 9), 735 / 15.0, true).lines.size(),
        2);
}

// A label's lines (the breaker's, drawn unwrapped) are narrowed together by the least step at which each of
// them stands whole in the box, wherever the widest of them stands.
TEST(TextFit, ALabelsLinesAreNarrowedByTheLeastStepForTheWidestOfThem) {
    const QFont font = face("ＭＳ Ｐゴシック", 12);
    const QString a = QString::fromUtf8("利用にあたっての注意"), b = QString::fromUtf8("現在のパス名"),
                  wide = QString::fromUtf8("③通報には、届かなかったもの、遅れたものがあり");
    const double width = std::floor(QFontMetricsF(font).horizontalAdvance(wide) * 0.96);
    for (const QStringList& lines :
         {QStringList{a, wide, b}, QStringList{wide, a, b}, QStringList{a, b, wide}}) {
        const qt::FittedText fit = qt::fit_text(lines.join(QLatin1Char('\n')), font, width, false, true);
        const std::string what = lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fit.lines, lines) << what;
        ASSERT_LT(fit.stretch, 100) << what;
        QFont narrowed = font, wider = font;
        narrowed.setStretch(fit.stretch);
        wider.setStretch(fit.stretch + 1);
        for (const QString& line : lines)
            EXPECT_LE(QFontMetricsF(narrowed).horizontalAdvance(line), width - 1) << what;
        EXPECT_GT(QFontMetricsF(wider).horizontalAdvance(wide), width - 1) << what;
    }
}

TEST(TextFit, LabelsBreakWhereJapaneseTypesettingBreaks) {
    // The line breaker's cases, in a fixed-pitch face of 16-pixel ems: buttons break as the cases say;
    // labels, which may be narrowed to save a line or take a character along to a last line that would hold
    // one alone, break only where the cases allow.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    for (const auto& c : text::cases::line_break_cases()) {
        QStringList want;
        for (const char* l : c.lines)
            want << QString::fromUtf8(l);
        const QString text = QString::fromUtf8(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const double width = c.width_ems * 16 + 0.5;
        // Where a line may begin: where the breaker allows, or where the case itself parts a stretch without
        // a break. A text with a line break in it ends its lines there only.
        std::vector<int> allowed = text::line_starts(std::u16string_view(
            reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
        int at = 0;
        for (const QString& l : want)
            allowed.push_back(at += static_cast<int>(l.size()));
        for (bool whole_runs : {false, true}) {
            const qt::FittedText fit = qt::fit_text(text, font, width, true, whole_runs);
            if (text.contains(QLatin1Char('\n'))) {
                EXPECT_EQ(fit.lines, want) << c.what;
                continue;
            }
            at = 0;
            for (qsizetype i = 0; i + 1 < fit.lines.size(); ++i) {
                at += static_cast<int>(fit.lines[i].size());
                EXPECT_NE(std::find(allowed.begin(), allowed.end(), at), allowed.end())
                    << c.what << ": " << fit.lines.join(QLatin1Char('|')).toStdString();
            }
        }
        QStringList trimmed;
        for (const QString& l : want)
            trimmed << QString(l).replace(QRegularExpression(QStringLiteral("[ \\x{3000}]+$")), QString());
        EXPECT_EQ(qt::broken_caption(text, font, width).toStdString(),
                  trimmed.join(QLatin1Char('\n')).toStdString())
            << c.what;
    }
}

TEST(TextBox, QtsLayoutBreaksTheMarkedTextWhereTheLineBreakerAllows) {
    // Every case's text, marked for Qt's layout, offers Qt's line breaking the line breaker's positions.
    for (const auto& c : text::cases::line_break_cases()) {
        const QString text = QString::fromUtf8(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString shown = qt::marked_for_layout(text);
        EXPECT_EQ(qt::unmarked(shown), text) << c.what;
        std::vector<int> qts;
        QTextBoundaryFinder f(QTextBoundaryFinder::Line, shown);
        for (qsizetype at = f.toNextBoundary(); at > 0; at = f.toNextBoundary())
            qts.push_back(static_cast<int>(qt::unmarked(shown.left(at)).size()));
        EXPECT_EQ(qts, text::line_starts(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                             static_cast<std::size_t>(text.size()))))
            << c.what;
    }
}

TEST(TextBox, AMultiLineBoxBreaksItsLinesWhereJapaneseTypesettingBreaks) {
    // A box of a fixed-pitch face 16 pixels to the em, its lines as wide as the case says (and a quarter em).
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    struct Case {
        const char* what;
        const char* text;
        int ems;
        QStringList lines;
    };
    const Case cases[] = {
        {"a number stays whole", "気温は12345度", 6, {"気温は", "12345度"}},
        {"a station number stays with its name", "観測所は44132東京です", 7, {"観測所は", "44132東京です"}},
        {"no line begins with 。", "データが表示されます。地点", 9, {"データが表示されま", "す。地点"}},
        {"no line begins with ）", "多雨（短期）", 5, {"多雨（短", "期）"}},
    };
    for (const Case& c : cases) {
        qt::TextBoxEdit box(nullptr);
        box.setFont(font);
        box.setFrameShape(QFrame::NoFrame);
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box.document()->setDocumentMargin(1);
        box.resize(c.ems * 16 + 2 + 4, 200);
        box.set_text(QString::fromUtf8(c.text));
        box.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(box.shown_lines(), c.lines) << c.what;
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text)) << c.what;
        // What the user copies is the text, whatever the box shows.
        box.selectAll();
        box.copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.text)) << c.what;
    }
}

TEST(TextBox, TypingAndDeletingTakeTheCharactersTheUserSees) {
    qt::TextBoxEdit box(nullptr);
    box.set_text(QString::fromUtf8("気温は12345"));
    box.moveCursor(QTextCursor::End);
    // Typed after a number, the unit joins it; the caret stands after what was typed.
    box.insertPlainText(QString::fromUtf8("度"));
    EXPECT_EQ(box.text(), QString::fromUtf8("気温は12345度"));
    EXPECT_EQ(box.text_position(box.textCursor().position()), 9);
    EXPECT_NE(box.toPlainText(), box.text());
    auto press = [&box](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &e);
    };
    press(Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString::fromUtf8("気温は12345"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString::fromUtf8("気温は1234"));
    // Between a number and its unit, a Delete takes the unit.
    box.insertPlainText(QString::fromUtf8("5度"));
    box.setTextCursor([&box] {
        QTextCursor c = box.textCursor();
        c.setPosition(box.shown_position(8));
        return c;
    }());
    press(Qt::Key_Delete);
    EXPECT_EQ(box.text(), QString::fromUtf8("気温は12345"));
    // Undo brings back the text as it was, its marks with it.
    box.undo();
    EXPECT_EQ(box.text(), QString::fromUtf8("気温は12345度"));
    EXPECT_EQ(box.toPlainText(), qt::marked_for_layout(box.text()));
}
