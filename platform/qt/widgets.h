#pragma once
// The widgets that draw the model's own-drawn controls (labels, images, shapes, lines, picture boxes,
// graphical buttons) and a window's client area. They paint from the model's state; events go back through
// hooks that the form's view sets.
#include "platform/draw/surface.h"
#include "platform/ui/control.h"

#include <QFont>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

namespace platform::qt {

// Loads the image plugins installed, as a reader left to find a picture's format loads them all to ask each
// (the toolkit's own icons are read so): called on another thread, that reader finds them loaded.
void load_image_plugins();

// A picture file as shown by a control, read again only when the path or the size it is shown at changes. A
// picture shown at another size than its own (stretched, or in a window shown scaled down) is kept at the
// size it is shown at: a map shown at a quarter of its size neither holds the whole map decoded nor scales it
// again at each paint.
class PictureCache {
  public:
    // The picture's own size, from its file's header when it has not been read; empty when there is none.
    QSize size(const std::string& path);
    // The picture as shown at `shown` (pixels) on a device of that pixel ratio; null when there is none.
    const QImage& shown(const std::string& path, QSizeF shown, qreal device_pixel_ratio);
    // Starts reading a large picture for `shown` on a thread of its own, so that it is decoded while the
    // window is laid out and its texts are shaped; `shown` then takes it as it stands.
    void prefetch(const std::string& path, QSizeF shown, qreal device_pixel_ratio);
    ~PictureCache();

  private:
    QSize device_size(QSizeF shown, qreal device_pixel_ratio) const;
    void forget_dropped();
    std::string path_;
    QSize own_{
        0, 0}; // the picture's own size: empty for none (the empty path it starts with), invalid until known
    QSize device_; // the size image_ was made for
    QImage image_;
    struct Pending {
        std::string path;
        QSize device;
        std::future<QImage> image;
    };
    Pending pending_;
    std::vector<std::future<QImage>> dropped_; // reads asked for a size since changed, waited for at the end
};

// The drawing of a surface on screen, kept as an image until the drawing or the size changes.
class SurfaceCache {
  public:
    void paint(QPainter& p, const draw::Surface& s, QSize size, qreal device_pixel_ratio, double scale = 1);

  private:
    QImage image_;
    std::uint64_t revision_ = ~std::uint64_t{0};
    const draw::Surface* surface_ = nullptr;
    double scale_ = 1;
};

// Paints the old toolkit's 3D borders.
void paint_sunken(QPainter& p, const QRect& r, int width = 2);
void paint_raised(QPainter& p, const QRect& r, bool pressed);

// A widget that paints a control of the model; the control goes to null when the control goes away.
class ControlWidget : public QWidget {
  public:
    ControlWidget(const ui::Control* c, QWidget* parent);
    const ui::Control* control = nullptr;
    PictureCache picture;
    SurfaceCache drawing;
    // A line's widget covers its ends' bounding box: where that box starts in the container, in pixels.
    QPointF line_origin;
    double twips_per_px = 15;
    // The window's display scale: fonts and pictures shrink with it.
    double scale = 1;
    // Where the client area starts inside the border.
    int inset() const;
    void paintEvent(QPaintEvent* e) override;
    // Starts reading the picture for the size this widget shows it at (see PictureCache::prefetch).
    void prefetch_picture();
    // The wheel turned over the control or over a child that leaves it: true when something took it.
    std::function<bool(QWheelEvent*)> on_wheel;
    // A label's caption in the lines it is drawn in (none for another control).
    QStringList label_lines() const;
    // Where a label draws those lines, each as wide as its text and placed as its alignment places it, in
    // the widget's pixels (nothing for another control).
    QRegion label_text_area() const;

  protected:
    void wheelEvent(QWheelEvent* e) override;

  private:
    struct LabelText {
        QRect box; // inside the border
        QString text;
        QFont font;
        int flags = 0;
        bool wrap = false;
    };
    LabelText label_text() const;
    QStringList breaker_lines() const;
    mutable std::string lines_key_;
    mutable QStringList lines_;
    QSizeF picture_at(); // the size the picture is drawn at, in pixels (reads its size once)
    void paint_label(QPainter& p);
    void paint_image(QPainter& p);
    void paint_shape(QPainter& p);
    void paint_line(QPainter& p);
    void paint_picture_box(QPainter& p);
    void paint_frame(QPainter& p);
};

// A command button; a graphical one (style 1) shows its back colour and the old raised face.
class ButtonWidget : public QPushButton {
  public:
    ButtonWidget(const ui::Control* c, QWidget* parent);
    const ui::Control* control = nullptr;
    void paintEvent(QPaintEvent* e) override;
};

// A list box. A click never scrolls the list: the item under the pointer, even one the list's edge cuts,
// stays under it, so that the second click of a double click lands on the item the first one chose (Qt would
// scroll a cut item whole into view between the two clicks, and the double click would open the next one).
class ListWidget : public QListWidget {
  public:
    // An item wider than the list is cut at the list's edge, as the old lists cut it, not shortened with "…".
    explicit ListWidget(QWidget* parent) : QListWidget(parent) { setTextElideMode(Qt::ElideNone); }
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QPersistentModelIndex pressed_;
};

// A window's client area: back colour, picture, and the drawing of the form's surface beneath its controls.
class Canvas : public QWidget {
  public:
    explicit Canvas(QWidget* parent = nullptr);
    const draw::Surface* surface = nullptr;
    std::string picture_path;
    double scale = 1;
    QColor back;
    PictureCache picture;
    SurfaceCache drawing;
    std::function<void(QSize)> on_resize;
    // A click on the window's own background (not on a control); true for a double click.
    std::function<void(bool)> on_click;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A top-level window. Closing asks the program (the close box is the user's wish, not a fact).
class FormWindow : public QMainWindow {
  public:
    FormWindow();
    std::function<void()> on_close;
    std::function<void()> on_activate;
    std::function<void(QPoint)> on_moved;
    std::function<void(Qt::WindowStates)> on_state;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool closing_by_program = false;
    // The program's caption, shown in the title bar as the frame's width holds it (see fitted_title).
    void set_caption(const QString& caption);
    const QString& caption() const { return caption_; }
    // A frame window's title names its active child while that child is maximised: "Frame - [Child]".
    void set_child_title(const QString& child);

  private:
    void fit_caption();
    QString caption_, child_title_;
};

} // namespace platform::qt
