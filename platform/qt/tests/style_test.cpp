// The style's caches stay the same from one window to the next: what a window draws with is found again by
// the next window of the same colours, and what the style keeps is bounded however many windows come and go.
#include "platform/qt/style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

using namespace platform;

// A window as the suite makes one: its own back colour, a button and a scroll bar in it.
std::unique_ptr<QWidget> window_of(QColor back) {
    auto w = std::make_unique<QWidget>();
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    w->setPalette(pal);
    auto* layout = new QVBoxLayout(w.get());
    layout->addWidget(new QPushButton(QStringLiteral("閉じる")));
    layout->addWidget(new QScrollBar(Qt::Horizontal));
    return w;
}

TEST(SuiteStyle, WindowsOfTheSameColoursDrawWithOnePalette) {
    auto* style = dynamic_cast<const qt::SuiteStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << "the application draws with the suite's style";
    qt::SharedPalettes palettes;
    qint64 first = 0, last_own = 0;
    for (int round = 0; round < 20; ++round) {
        auto w = window_of(QColor(212, 208, 200));
        auto* button = w->findChild<QPushButton*>();
        // Each window resolves a palette of its own, though its colours are the last one's...
        QStyleOptionButton o;
        o.initFrom(button);
        EXPECT_NE(o.palette.cacheKey(), last_own);
        last_own = o.palette.cacheKey();
        const qint64 shared = palettes.shared(o.palette).cacheKey();
        if (round == 0)
            first = shared;
        // ...and the style draws every one of them with the same.
        EXPECT_EQ(shared, first) << "round " << round;
    }
    EXPECT_EQ(palettes.size(), 1u);
    // Another colour is another palette.
    auto other = window_of(Qt::white);
    QStyleOption o;
    o.initFrom(other.get());
    EXPECT_NE(palettes.shared(o.palette).cacheKey(), first);
    EXPECT_EQ(palettes.size(), 2u);
}

TEST(SuiteStyle, PalettesStayBoundedWhateverTheColours) {
    qt::SharedPalettes palettes(16);
    for (int i = 0; i < 1000; ++i) {
        QPalette p;
        p.setColor(QPalette::Window,
                   QColor::fromRgb(static_cast<QRgb>(0xff000000u | static_cast<unsigned>(i))));
        palettes.shared(p);
        ASSERT_LE(palettes.size(), 16u) << "after " << i + 1 << " colours";
    }
}

// The style draws a button as before: the option comes back with its own palette.
TEST(SuiteStyle, TheOptionKeepsItsOwnPalette) {
    auto w = window_of(QColor(0, 128, 128));
    auto* button = w->findChild<QPushButton*>();
    button->resize(80, 24);
    QStyleOptionButton o;
    o.initFrom(button);
    o.text = button->text();
    const qint64 own = o.palette.cacheKey();
    QImage img(80, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &o, &p, button);
    p.end();
    EXPECT_EQ(o.palette.cacheKey(), own);
}

// A standard icon (a message box's, a title bar's boxes) and an icon file are the same icon at every ask, so
// that their pixmaps scaled to a size are found again in the cache.
TEST(SuiteStyle, IconsAreMadeOnce) {
    for (QStyle::StandardPixmap sp : {QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxCritical,
                                      QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton}) {
        const QIcon a = QApplication::style()->standardIcon(sp);
        const QIcon b = QApplication::style()->standardIcon(sp);
        EXPECT_EQ(a.cacheKey(), b.cacheKey()) << "standard pixmap " << sp;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.png"));
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path));
    EXPECT_EQ(qt::file_icon(path).cacheKey(), qt::file_icon(path).cacheKey());
}

// A standard icon is read from its file as it is first drawn (a menu bar asks for its overflow button's as it
// is made), and then draws what the base style's own icon draws, at every size asked.
TEST(SuiteStyle, AStandardIconDrawsTheBaseStylesPixels) {
    auto* suite = static_cast<QProxyStyle*>(QApplication::style());
    for (QStyle::StandardPixmap sp :
         {QStyle::SP_TitleBarMenuButton, QStyle::SP_ToolBarHorizontalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_TitleBarNormalButton}) {
        const QIcon ours = suite->standardIcon(sp);
        const QIcon base = suite->baseStyle()->standardIcon(sp);
        ASSERT_FALSE(ours.isNull()) << "standard pixmap " << sp;
        for (int size : {16, 32}) {
            EXPECT_EQ(ours.actualSize(QSize(size, size)), base.actualSize(QSize(size, size))) << sp;
            EXPECT_EQ(ours.pixmap(size).toImage(), base.pixmap(size).toImage()) << sp << " at " << size;
            QImage painted[2];
            for (int k = 0; k < 2; ++k) {
                painted[k] = QImage(size + 8, size + 8, QImage::Format_ARGB32);
                painted[k].fill(Qt::white);
                QPainter p(&painted[k]);
                (k ? base : ours).paint(&p, QRect(2, 2, size + 4, size + 2));
            }
            EXPECT_EQ(painted[0], painted[1]) << sp << " at " << size;
        }
    }
}

} // namespace
