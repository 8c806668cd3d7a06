#pragma once
// The style the desktop draws with: Qt's Fusion, behind a proxy that keeps what the style caches the same
// from one window to the next, and that gives the child windows' title bars the height the window model
// reckons with.
//
// Fusion keeps the pixmaps it draws (button faces, scroll bars, title bars, icons scaled to a size) in Qt's
// pixmap cache, under a text key that carries the palette's own serial number; and every widget of a new
// window resolves a palette of its own, with a serial of its own, whatever its colours. So nothing one window
// cached is ever asked for again by the next, and this Qt (6.4) keeps the text key of every pixmap that left
// the cache until that same key is inserted again: some kilobytes for each window or message box opened,
// kept for good. The proxy draws each widget with the one palette of its colours, and keeps each standard
// icon (a message box's, a title bar's boxes) once, so that the keys repeat, the pixmaps are found again, and
// the cache holds what the windows on show need.
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform::qt {

// One palette for each set of colours (every role of every group), at most `most` sets; past that they start
// again from none, so that an odd program that makes a new colour for every window keeps a bounded set.
class SharedPalettes {
  public:
    explicit SharedPalettes(std::size_t most = 256) : most_(most) {}
    // The palette of p's colours that every earlier call with those colours returned.
    const QPalette& shared(const QPalette& p);
    std::size_t size() const { return count_; }

  private:
    const QPalette& find_or_add(const QPalette& p);

    std::size_t most_;
    std::size_t count_ = 0;
    bool has_last_ = false;
    QPalette last_asked_, last_given_;
    std::unordered_map<std::size_t, std::vector<QPalette>> by_hash_;
};

class SuiteStyle : public QProxyStyle {
  public:
    explicit SuiteStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p,
                       const QWidget* w) const override;
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override;
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override;
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* o = nullptr,
                       const QWidget* w = nullptr) const override;
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr,
                    const QWidget* w = nullptr) const override;

    const SharedPalettes& palettes() const { return palettes_; }

  private:
    static constexpr int kModelChildFrame = 8 + 26;

    mutable SharedPalettes palettes_;
    mutable std::unordered_map<int, QIcon> icons_;
};

// Fusion behind the proxy, for QApplication::setStyle.
QStyle* make_suite_style();

// The icon of an icon file, made once for each file (and again when it changes), so that each window showing
// it shows the same pixmaps.
QIcon file_icon(const QString& path);

} // namespace platform::qt
