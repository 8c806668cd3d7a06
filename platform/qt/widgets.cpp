#include "platform/qt/widgets.h"

#include <QMouseEvent>

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/render.h"
#include "platform/qt/text_fit.h"
#include "platform/qt/window_frame.h"
#include "platform/text/line_break.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/widgets.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImageReader>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <cmath>

namespace platform::qt {

namespace {
const QColor kShadow(128, 128, 128), kDarkShadow(64, 64, 64), kLight(255, 255, 255), kFace(212, 208, 200);

// A PNG or BMP picture named as one is read by the reader's own decoder, told so. Left to find a picture's
// format, the reader first loads every image plugin installed to ask whether it reads the file (three plugins
// and a codec library, a millisecond or two of a start), though none of them reads these two.
template <class Read> auto read_with(const QString& path, Read read) {
    QFile file(path);
    QImageReader reader;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool png = suffix == QLatin1String("png");
    if ((png || suffix == QLatin1String("bmp")) && file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.peek(8);
        if (png ? head == QByteArray("\x89PNG\r\n\x1a\n") : head.startsWith("BM")) {
            reader.setDevice(&file);
            reader.setFormat(suffix.toLatin1());
            reader.setAutoDetectImageFormat(false);
            return read(reader);
        }
        file.close();
    }
    reader.setFileName(path);
    return read(reader);
}
} // namespace

void load_image_plugins() {
    // A format named and a device that holds nothing: each plugin is asked whether it reads that format,
    // which loads it, and none reads a byte.
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing, "png");
    (void)reader.canRead();
}

QSize PictureCache::size(const std::string& path) {
    if (path != path_) {
        path_ = path;
        image_ = QImage();
        device_ = QSize();
        own_ = path.empty() ? QSize(0, 0) : read_with(qstr(path), [](QImageReader& r) { return r.size(); });
    }
    if (!own_.isValid()) // a format whose header does not say it: the picture itself
        own_ = shown(path, QSizeF(), 1).size();
    return own_;
}

QSize PictureCache::device_size(QSizeF shown, qreal device_pixel_ratio) const {
    // At its own size when asked for no other (rounded to the device's pixels, as the painter places it).
    QSize device = shown.isEmpty() ? QSize() : (shown * device_pixel_ratio).toSize();
    return device == own_ ? QSize() : device;
}

namespace {
// Decoded whole and then scaled: the PNG reader's own scaled read takes three to four times as long for the
// same smooth picture (a map of Japan shown at two thirds of its size: 34 ms against 10).
QImage read_picture(const QString& path, QSize device) {
    QImage image = read_with(path, [](QImageReader& r) { return r.read(); });
    if (device.isValid() && !image.isNull() && image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
} // namespace

void PictureCache::prefetch(const std::string& path, QSizeF shown, qreal device_pixel_ratio) {
    if (path != path_)
        size(path);
    if (!own_.isValid() || own_.isEmpty())
        return;
    const QSize device = device_size(shown, device_pixel_ratio);
    // Only a large picture scaled to its place is worth a thread (a map of Japan in a window shown smaller
    // took a fifth of a start to decode and scale); one shown at its own size decodes in a few milliseconds.
    if (!device.isValid() || qint64(own_.width()) * own_.height() < 500'000)
        return;
    if ((!image_.isNull() && device == device_) ||
        (pending_.image.valid() && pending_.path == path && pending_.device == device))
        return;
    forget_dropped();
    if (pending_.image.valid())
        dropped_.push_back(std::move(pending_.image));
    pending_.path = path;
    pending_.device = device;
    pending_.image = std::async(std::launch::async, read_picture, qstr(path), device);
}

// A read for a size since changed finishes on its thread; what it made is let go once it is done.
void PictureCache::forget_dropped() {
    std::erase_if(dropped_, [](std::future<QImage>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

PictureCache::~PictureCache() {
    if (pending_.image.valid())
        pending_.image.wait();
    for (auto& f : dropped_)
        f.wait();
}

const QImage& PictureCache::shown(const std::string& path, QSizeF shown, qreal device_pixel_ratio) {
    if (path != path_)
        size(path);
    if (own_.isValid() && own_.isEmpty()) // no picture, or none that could be read
        return image_;
    const QSize device = device_size(shown, device_pixel_ratio);
    if (!image_.isNull() && device == device_)
        return image_;
    if (pending_.image.valid() && pending_.path == path && pending_.device == device)
        image_ = pending_.image.get();
    else
        image_ = read_picture(qstr(path), device);
    forget_dropped();
    device_ = device;
    if (image_.isNull()) {
        own_ = QSize(0, 0);
        return image_;
    }
    if (!own_.isValid())
        own_ = image_.size();
    if (device.isValid())
        image_.setDevicePixelRatio(device_pixel_ratio);
    return image_;
}

void SurfaceCache::paint(QPainter& p, const draw::Surface& s, QSize size, qreal dpr, double scale) {
    if (s.items().empty()) {
        image_ = QImage();
        return;
    }
    QSize device(static_cast<int>(std::ceil(size.width() * dpr)),
                 static_cast<int>(std::ceil(size.height() * dpr)));
    if (image_.size() != device || revision_ != s.revision() || surface_ != &s || scale_ != scale) {
        image_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
        image_.fill(Qt::transparent);
        image_.setDevicePixelRatio(dpr);
        QPainter ip(&image_);
        paint_items(ip, s.items(), PaintScale{scale / 15, 15 / scale});
        ip.end();
        scale_ = scale;
        revision_ = s.revision();
        surface_ = &s;
    }
    p.drawImage(QPoint(0, 0), image_);
}

namespace {

// One pixel wide, from `a` to `b`, both ends included, as a cosmetic pen draws it. Filled as a rectangle
// where painter and device pixels are the same: the pen's line is walked pixel by pixel, and the many
// bordered labels of a window had their borders take a twentieth of its first paint.
void edge(QPainter& p, QPoint a, QPoint b, const QColor& c) {
    if (p.deviceTransform().type() <= QTransform::TxTranslate && !p.testRenderHint(QPainter::Antialiasing)) {
        p.fillRect(QRect(a, b).normalized(), c);
        return;
    }
    p.setPen(c);
    p.drawLine(a, b);
}

} // namespace

void paint_sunken(QPainter& p, const QRect& r, int width) {
    QRect o = r.adjusted(0, 0, -1, -1);
    edge(p, o.topLeft(), o.topRight(), kShadow);
    edge(p, o.topLeft(), o.bottomLeft(), kShadow);
    edge(p, o.bottomLeft(), o.bottomRight(), kLight);
    edge(p, o.topRight(), o.bottomRight(), kLight);
    if (width > 1) {
        QRect i = o.adjusted(1, 1, -1, -1);
        edge(p, i.topLeft(), i.topRight(), kDarkShadow);
        edge(p, i.topLeft(), i.bottomLeft(), kDarkShadow);
        edge(p, i.bottomLeft(), i.bottomRight(), kFace);
        edge(p, i.topRight(), i.bottomRight(), kFace);
    }
}

void paint_raised(QPainter& p, const QRect& r, bool pressed) {
    QRect o = r.adjusted(0, 0, -1, -1);
    if (pressed) {
        p.setPen(kDarkShadow);
        p.drawRect(o);
        p.setPen(kShadow);
        p.drawRect(o.adjusted(1, 1, -1, -1));
        return;
    }
    edge(p, o.topLeft(), o.topRight(), kLight);
    edge(p, o.topLeft(), o.bottomLeft(), kLight);
    edge(p, o.bottomLeft(), o.bottomRight(), kDarkShadow);
    edge(p, o.topRight(), o.bottomRight(), kDarkShadow);
    QRect i = o.adjusted(1, 1, -1, -1);
    edge(p, i.bottomLeft(), i.bottomRight(), kShadow);
    edge(p, i.topRight(), i.bottomRight(), kShadow);
}

// --- control widgets ---------------------------------------------------------------------------------------

ControlWidget::ControlWidget(const ui::Control* c, QWidget* parent) : QWidget(parent), control(c) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (c && (c->kind() == ui::Kind::Shape || c->kind() == ui::Kind::Line))
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ControlWidget::wheelEvent(QWheelEvent* e) {
    if (on_wheel && on_wheel(e))
        e->accept();
    else
        e->ignore();
}

int ControlWidget::inset() const {
    if (!control)
        return 0;
    const auto& s = control->state();
    if (control->kind() == ui::Kind::PictureBox)
        return s.border_style == 1 ? 2 : 0;
    if (control->kind() == ui::Kind::Image)
        return s.border_style == 1 ? 1 : 0;
    return 0;
}

void ControlWidget::paintEvent(QPaintEvent*) {
    if (!control)
        return;
    QPainter p(this);
    switch (control->kind()) {
    case ui::Kind::Label:
        paint_label(p);
        break;
    case ui::Kind::Image:
        paint_image(p);
        break;
    case ui::Kind::Shape:
        paint_shape(p);
        break;
    case ui::Kind::Line:
        paint_line(p);
        break;
    case ui::Kind::PictureBox:
        paint_picture_box(p);
        break;
    case ui::Kind::Frame:
        paint_frame(p);
        break;
    default:
        break;
    }
}

ControlWidget::LabelText ControlWidget::label_text() const {
    const auto& s = control->state();
    LabelText t;
    t.box = rect();
    if (s.border_style == 1)
        t.box.adjust(1, 1, -1, -1);
    t.font = widget_font(s.font, scale);
    t.flags = Qt::AlignTop | Qt::TextShowMnemonic;
    t.flags |= s.alignment == ui::align::Right    ? Qt::AlignRight
               : s.alignment == ui::align::Center ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
    // The old labels break their caption at the width unless they size themselves to a single line.
    t.wrap = !(s.auto_size && !s.word_wrap);
    if (t.wrap)
        t.flags |= Qt::TextWordWrap;
    t.text = from_crlf(s.caption);
    return t;
}

QStringList ControlWidget::label_lines() const {
    if (!control || control->kind() != ui::Kind::Label || control->state().caption.empty())
        return {};
    const LabelText t = label_text();
    if (t.text.contains(QLatin1Char('&')))
        return (t.wrap ? broken_caption(t.text, t.font, t.box.width()) : t.text).split(QLatin1Char('\n'));
    return breaker_lines();
}

QRegion ControlWidget::label_text_area() const {
    QRegion out;
    const QStringList lines = label_lines();
    if (lines.isEmpty())
        return out;
    const LabelText t = label_text();
    const QFontMetricsF m(t.font, this);
    // The lines stand one em apart (draw_fitted_text).
    const double em =
        t.font.pixelSize() > 0 ? t.font.pixelSize() : t.font.pointSizeF() * logicalDpiY() / 72.0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const double w = std::min<double>(t.box.width(), m.horizontalAdvance(line));
        double x = t.box.left();
        if (t.flags & Qt::AlignRight)
            x = t.box.right() + 1 - w;
        else if (t.flags & Qt::AlignHCenter)
            x = t.box.left() + (t.box.width() - w) / 2;
        const double y = t.box.top() + i * em;
        out += QRectF(x, y, w, em).toAlignedRect().intersected(t.box);
    }
    return out;
}

namespace {
// Once, after the events at hand (the paint that breaks a window's captions breaks them all first): the
// dictionary's pages are let go of then rather than after each caption, whose next look-up would map them
// again.
void release_dictionary_pages_soon() {
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        platform::text::release_dictionary_pages();
    });
}
} // namespace

// The caption's lines are the line breaker's at the designed widths of the faces, the ones the tests read
// (ui::caption_lines): the screen draws those lines, each narrowed where our face runs past the box.
QStringList ControlWidget::breaker_lines() const {
    const auto& s = control->state();
    const std::string key = s.caption + '\0' + s.font.name + '\0' + std::to_string(s.font.size) +
                            (s.font.bold ? "b" : "") + '\0' + std::to_string(s.width) + '\0' +
                            std::to_string(s.border_style) + (s.word_wrap ? "w" : "") +
                            (s.auto_size ? "a" : "");
    if (key != lines_key_) {
        lines_key_ = key;
        lines_.clear();
        for (const std::string& l : ui::caption_lines(*control))
            lines_ << QString::fromStdString(l);
        release_dictionary_pages_soon();
    }
    return lines_;
}

void ControlWidget::paint_label(QPainter& p) {
    const auto& s = control->state();
    if (s.back_style != 0)
        p.fillRect(rect(), qcolor(s.back_color));
    if (s.border_style == 1)
        paint_sunken(p, rect(), 1);
    if (s.caption.empty())
        return;
    const LabelText t = label_text();
    QRect r = t.box;
    p.setFont(t.font);
    const int flags = t.flags;
    const QString& text = t.text;
    const QFont& font = t.font;
    const bool wrap = t.wrap;
    auto draw = [&](QRect at) {
        // A caption with an access key keeps Qt's drawing, which underlines it, of the breaker's lines.
        if (text.contains(QLatin1Char('&')))
            p.drawText(at, flags & ~Qt::TextWordWrap, wrap ? broken_caption(text, font, at.width()) : text);
        else
            draw_fitted_text(p, at, breaker_lines().join(QLatin1Char('\n')), font,
                             Qt::Alignment(flags) & Qt::AlignHorizontal_Mask, false, true);
    };
    if (!isEnabled()) {
        p.setPen(kLight);
        draw(r.translated(1, 1));
        p.setPen(kShadow);
    } else {
        p.setPen(qcolor(s.fore_color));
    }
    draw(r);
}

QSizeF ControlWidget::picture_at() {
    const auto& s = control->state();
    int in = inset();
    if (control->kind() == ui::Kind::Image && s.stretch)
        return QSizeF(rect().adjusted(in, in, -in, -in).size());
    return QSizeF(picture.size(s.picture)) * scale;
}

void ControlWidget::prefetch_picture() {
    if (!control || (control->kind() != ui::Kind::Image && control->kind() != ui::Kind::PictureBox))
        return;
    const auto& s = control->state();
    if (!s.visible || s.picture.empty())
        return;
    if (QSizeF at = picture_at(); !at.isEmpty())
        picture.prefetch(s.picture, at, devicePixelRatioF());
}

void ControlWidget::paint_image(QPainter& p) {
    const auto& s = control->state();
    int in = inset();
    const QRect area = rect().adjusted(in, in, -in, -in);
    const QSizeF at = picture_at();
    if (const QImage& img = at.isEmpty() ? QImage() : picture.shown(s.picture, at, devicePixelRatioF());
        !img.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(area.topLeft(), at), img);
    }
    if (s.border_style == 1) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

namespace {
Qt::PenStyle pen_style(int border_style) {
    switch (border_style) {
    case 0: // transparent: the shape or line has no border
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle brush_style(int fill_style) {
    switch (fill_style) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}
} // namespace

void ControlWidget::paint_shape(QPainter& p) {
    const auto& s = control->state();
    int bw = std::max(1, s.border_width);
    QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0 - (bw == 1 ? 1 : 0),
                                       -bw / 2.0 - (bw == 1 ? 1 : 0));
    // Squares and circles take the largest square centred in the control.
    if (s.shape == 1 || s.shape == 3 || s.shape == 5) {
        double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.setRenderHint(QPainter::Antialiasing, s.shape >= 2);
    QPainterPath path;
    double round = std::min(r.width(), r.height()) / 6;
    switch (s.shape) {
    case 2:
    case 3:
        path.addEllipse(r);
        break;
    case 4:
    case 5:
        path.addRoundedRect(r, round, round);
        break;
    default:
        path.addRect(r);
        break;
    }
    if (s.back_style != 0)
        p.fillPath(path, qcolor(s.back_color));
    Qt::BrushStyle b = brush_style(s.fill_style);
    if (b != Qt::NoBrush)
        p.fillPath(path, QBrush(qcolor(s.fill_color), b));
    // A shape or line of this model shows its border unless asked for none: 0 and 1 both draw it solid.
    QPen pen(qcolor(s.border_color), bw, pen_style(s.border_style));
    p.strokePath(path, pen);
}

void ControlWidget::paint_line(QPainter& p) {
    const auto& s = control->state();
    // The widget covers the line's bounding box (plus the pen); the ends are in the container's twips.
    QPointF origin = line_origin;
    double tpp = twips_per_px > 0 ? twips_per_px : 15;
    QPointF a(s.x1 / tpp - origin.x(), s.y1 / tpp - origin.y());
    QPointF b(s.x2 / tpp - origin.x(), s.y2 / tpp - origin.y());
    QPen pen(qcolor(s.border_color), std::max(1, s.border_width), pen_style(s.border_style));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

void ControlWidget::paint_frame(QPainter& p) {
    const auto& s = control->state();
    p.fillRect(rect(), qcolor(s.back_color));
    QFont f = widget_font(s.font, scale);
    QFontMetrics fm(f);
    QString caption = from_crlf(s.caption);
    int top = caption.isEmpty() ? 0 : fm.height() / 2;
    // An etched border, broken at the top by the caption.
    QRect box = rect().adjusted(0, top, -1, -1);
    p.setPen(kShadow);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(kLight);
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption.isEmpty())
        return;
    p.setFont(f);
    QRect text = fm.boundingRect(QRect(8, 0, width() - 16, fm.height()), Qt::AlignLeft | Qt::TextShowMnemonic,
                                 caption);
    p.fillRect(text.adjusted(-2, 0, 2, 0), qcolor(s.back_color));
    p.setPen(isEnabled() ? qcolor(s.fore_color) : kShadow);
    p.drawText(text, Qt::AlignLeft | Qt::TextShowMnemonic, caption);
}

void ControlWidget::paint_picture_box(QPainter& p) {
    const auto& s = control->state();
    p.fillRect(rect(), qcolor(s.back_color));
    int in = inset();
    const QSizeF at = picture_at();
    if (const QImage& img = picture.shown(s.picture, at, devicePixelRatioF()); !img.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1);
        p.drawImage(QRectF(QPointF(in, in), at), img);
    }
    if (auto* pb = dynamic_cast<const ui::PictureBox*>(control)) {
        p.save();
        p.translate(in, in);
        drawing.paint(p, pb->surface(), size() - QSize(2 * in, 2 * in), devicePixelRatioF(), scale);
        p.restore();
    }
    if (in > 0)
        paint_sunken(p, rect(), in);
}

// --- buttons -----------------------------------------------------------------------------------------------

ButtonWidget::ButtonWidget(const ui::Control* c, QWidget* parent) : QPushButton(parent), control(c) {}

void ListWidget::mousePressEvent(QMouseEvent* e) {
    pressed_ = indexAt(e->position().toPoint());
    QListWidget::mousePressEvent(e);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
    // The keys move the choice, and the list follows it into view.
    pressed_ = QPersistentModelIndex();
    QListWidget::keyPressEvent(e);
}

void ListWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (hint == EnsureVisible && index.isValid() && index == pressed_ &&
        visualRect(index).intersects(viewport()->rect()))
        return;
    QListWidget::scrollTo(index, hint);
}

void ButtonWidget::paintEvent(QPaintEvent* e) {
    // A button in the face colour draws as the style draws it; one of another back colour shows that colour
    // on the old raised face while it can be pressed, as a graphical button does (the style's gradient would
    // wash it out).
    if (!control || (control->state().style != 1 && control->state().back_color == ui::kButtonFace)) {
        QPushButton::paintEvent(e);
        return;
    }
    const auto& s = control->state();
    QPainter p(this);
    // A dead button loses its colour with its use: its bright face would still call for a click.
    p.fillRect(rect(), isEnabled() ? qcolor(s.back_color) : kFace);
    bool down = isDown();
    paint_raised(p, rect(), down);
    QRect text = rect().adjusted(3, 3, -3, -3);
    if (down)
        text.translate(1, 1);
    QColor fore = isEnabled() ? qcolor(s.fore_color) : kShadow;
    p.setPen(fore);
    QString caption = from_crlf(s.caption);
    // Broken where the line breaker allows, every line whole. A caption that our face pushes onto one more
    // line is set as narrow as the designed faces run beside ours: the designed blanks before a line then
    // stay on it, and a centred line stands where the designed face put it, clear of a picture laid over the
    // button's left.
    QFont face = font();
    QString broken = broken_caption(caption, face, text.width());
    // A caption that keeps one line a paragraph has nothing to gain from the narrower face, which is then not
    // loaded at all; one with an access key keeps its face.
    if (!caption.contains(QLatin1Char('&')) &&
        broken.count(QLatin1Char('\n')) > caption.count(QLatin1Char('\n'))) {
        QFont narrower = face;
        narrower.setStretch(kLeastStretch);
        QString b = broken_caption(caption, narrower, text.width());
        if (b.count(QLatin1Char('\n')) < broken.count(QLatin1Char('\n')))
            face = narrower, broken = b;
    }
    caption = broken;
    p.setFont(face);
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    if (hasFocus()) {
        QPen dots(QColor(0, 0, 0), 1, Qt::DotLine);
        p.setPen(dots);
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

// --- the client area and the window ------------------------------------------------------------------------

Canvas::Canvas(QWidget* parent) : QWidget(parent), back(kFace) {}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    if (on_click && e->button() == Qt::LeftButton && !childAt(e->position().toPoint()))
        on_click(false);
    QWidget::mouseReleaseEvent(e);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e) {
    if (on_click && e->button() == Qt::LeftButton && !childAt(e->position().toPoint()))
        on_click(true);
    QWidget::mouseDoubleClickEvent(e);
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back);
    const QSizeF at = QSizeF(picture.size(picture_path)) * scale;
    if (const QImage& img = picture.shown(picture_path, at, devicePixelRatioF()); !img.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1);
        p.drawImage(QRectF(QPointF(0, 0), at), img);
    }
    if (surface)
        drawing.paint(p, *surface, size(), devicePixelRatioF(), scale);
}

void Canvas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (on_resize)
        on_resize(size());
}

FormWindow::FormWindow() {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The window is created but not yet mapped: the window manager reads the functions when it maps it.
    withhold_absent_functions(*this);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (closing_by_program) {
        e->accept();
        return;
    }
    // The program decides: its query-unload may keep the window.
    e->ignore();
    if (on_close)
        on_close();
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (on_moved && !isMaximized() && !isMinimized())
        on_moved(pos());
}

void FormWindow::set_caption(const QString& caption) {
    caption_ = caption;
    fit_caption();
}

void FormWindow::set_child_title(const QString& child) {
    child_title_ = child;
    fit_caption();
}

void FormWindow::fit_caption() {
    QString whole = child_title_.isEmpty() ? caption_
                    : caption_.isEmpty()
                        ? child_title_
                        : caption_ + QStringLiteral(" - [") + child_title_ + QStringLiteral("]");
    QString shown = fitted_title(whole, frameGeometry().width(), windowFlags());
    if (windowTitle() != shown)
        setWindowTitle(shown);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    fit_caption();
}

void FormWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && on_activate)
        on_activate();
    if (e->type() == QEvent::WindowStateChange && on_state)
        on_state(windowState());
}

} // namespace platform::qt
