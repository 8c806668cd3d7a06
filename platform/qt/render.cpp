/*
 * Turns display lists of texts, lines, boxes, circles, points and pictures, measured in twips,
 * into QPainter calls. paint_items and paint_page send each item through Painter to the function
 * for its type, and a PaintScale carries the device's size along. print_document and pdf_bytes
 * derive that scale from the device's resolution and paint page after page, shifted by the page
 * origin; surface_image paints at screen scale without a shift. Files are built whole in memory
 * and go out through write_whole.
 */
#include "platform/qt/render.h"

#include "platform/files/io.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

namespace platform::qt {

namespace {

constexpr double kPi = std::numbers::pi;

QColor color_of(draw::Color c) {
    return qcolor(static_cast<ui::Color>(c));
}

// Pictures are read once per file version: a preview repaints often, and programs redraw the same maps.
QImage load_picture(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::pair<QDateTime, QImage>> cache;
    QFileInfo info(qstr(path));
    if (!info.isFile())
        return {};
    std::lock_guard lock(mutex);
    auto it = cache.find(path);
    if (it != cache.end() && it->second.first == info.lastModified())
        return it->second.second;
    QImage img(info.filePath());
    // Emptied whole, not by age: a 66th path finds 65 entries and starts afresh. Images already
    // returned stay valid, because QImage shares its pixels by reference count.
    if (cache.size() > 64)
        cache.clear();
    cache[path] = {info.lastModified(), img};
    return img;
}

// The old line styles as on-off runs in line widths; they apply to lines one pixel wide only.
QPen make_pen(draw::Color color, int width, int style, const PaintScale& s) {
    // Widths below 1 count as 1. On the screen that gives 15 / 15 = 1 pixel; on paper at 1200 dpi,
    // 2.4 x 1200 / 1440 = 2 device units, or 1/600 inch.
    double w = std::max(1, width) * s.twips_per_line_pixel * s.units_per_twip;
    QPen pen(color_of(color));
    pen.setWidthF(w);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    if (width <= 1) {
        switch (style) {
        case draw::draw_style::Dash:
            // Qt counts dash lengths in pen widths, so patterns grow with the device. The flat cap
            // matters: square caps add half a width at each end of a dash and would cut a gap of 3
            // to 2.
            pen.setDashPattern({18, 6});
            pen.setCapStyle(Qt::FlatCap);
            break;
        case draw::draw_style::Dot:
            pen.setDashPattern({3, 3});
            pen.setCapStyle(Qt::FlatCap);
            break;
        case draw::draw_style::DashDot:
            pen.setDashPattern({9, 6, 3, 6});
            pen.setCapStyle(Qt::FlatCap);
            break;
        case draw::draw_style::DashDotDot:
            pen.setDashPattern({9, 3, 3, 3, 3, 3});
            pen.setCapStyle(Qt::FlatCap);
            break;
        default:
            break;
        }
    }
    return pen;
}

QBrush make_brush(int fill_style, draw::Color color, const PaintScale& s) {
    Qt::BrushStyle b = Qt::SolidPattern;
    switch (fill_style) {
    case draw::fill_style::Transparent:
        return Qt::NoBrush;
    case draw::fill_style::HorizontalLine:
        b = Qt::HorPattern;
        break;
    case draw::fill_style::VerticalLine:
        b = Qt::VerPattern;
        break;
    case draw::fill_style::UpwardDiagonal:
        b = Qt::BDiagPattern;
        break;
    case draw::fill_style::DownwardDiagonal:
        b = Qt::FDiagPattern;
        break;
    case draw::fill_style::Cross:
        b = Qt::CrossPattern;
        break;
    case draw::fill_style::DiagonalCross:
        b = Qt::DiagCrossPattern;
        break;
    default:
        break;
    }
    QBrush brush(color_of(color), b);
    if (b != Qt::SolidPattern) {
        // Hatches are patterns of pixels: keep their spacing in line pixels on every device.
        double k = s.twips_per_line_pixel * s.units_per_twip;
        brush.setTransform(QTransform::fromScale(k, k));
    }
    return brush;
}

QPointF at(double x, double y, const PaintScale& s) {
    return QPointF(x * s.units_per_twip, y * s.units_per_twip);
}

void paint_text(QPainter& p, const draw::TextItem& t, const PaintScale& s) {
    if (t.text.empty())
        return;
    QFont f = device_font(t.font, t.family, s.units_per_twip, *p.device());
    QFontMetricsF fm(f, p.device());
    // drawText wants the baseline, while the item's y is the top of the text. The ascent comes
    // from draw's metrics, not the renderer's font, so the baseline agrees with the measured
    // layout.
    double ascent = draw::font_metrics(t.font).ascent * s.units_per_twip;
    p.save();
    p.setFont(f);
    p.setPen(color_of(t.color));
    p.translate(at(t.x, t.y, s));
    // Angles are tenths of a degree counterclockwise and Qt turns clockwise: 900 becomes
    // rotate(-90), text that reads upwards. Turning after the translation makes the item's
    // position the pivot.
    if (t.angle != 0)
        p.rotate(-t.angle / 10.0);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The programs placed this text by the widths they measured, and they space fields with runs of blanks
    // whose width is the platform's (not the renderer's, in the proportional faces): each run of characters
    // between blanks stands where the measured widths put it, stretched by the few per cent by which the
    // renderer's advances may differ, so that right-aligned and centred columns stay aligned.
    const std::string_view all = t.text;
    // With two blanks between AB and CD, the runs are 0 to 2 and 4 to 6, and the second starts at
    // the measured width of AB and both blanks. Trailing blanks end the loop.
    for (std::size_t i = 0; i < all.size();) {
        std::size_t from = all.find_first_not_of(' ', i);
        if (from == std::string_view::npos)
            break;
        std::size_t to = std::min(all.find(' ', from), all.size());
        std::string_view run = all.substr(from, to - from);
        bool whole = from == 0 && to == all.size();
        double left = whole ? 0 : draw::text_width_twips(t.font, all.substr(0, from)) * s.units_per_twip;
        double wanted = (whole ? t.width : draw::text_width_twips(t.font, run)) * s.units_per_twip;
        QString text = qstr(std::string(run));
        double drawn = fm.horizontalAdvance(text);
        double sx = drawn > 0 && wanted > 0 ? wanted / drawn : 1;
        // A run wanted at 100 units and drawn at 96 is stretched by about 1.04. A ratio outside
        // 0.8 to 1.25 would distort the letters visibly, so such a run keeps its natural width.
        if (sx < 0.8 || sx > 1.25)
            sx = 1;
        p.save();
        p.translate(left, 0);
        if (std::abs(sx - 1) > 0.001)
            p.scale(sx, 1);
        p.drawText(QPointF(0, ascent), text);
        p.restore();
        i = to;
    }
    p.restore();
}

void paint_line(QPainter& p, const draw::LineItem& l, const PaintScale& s) {
    if (l.style == draw::draw_style::Invisible)
        return;
    p.setPen(make_pen(l.color, l.width, l.style, s));
    p.setBrush(Qt::NoBrush);
    QPointF a = at(l.x1, l.y1, s), b = at(l.x2, l.y2, s);
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
}

void paint_box(QPainter& p, const draw::BoxItem& b, const PaintScale& s) {
    // The corners may come in any order. Without normalized() a negative size would shrink when
    // the fill grows by a pixel below.
    QRectF r = QRectF(at(b.x1, b.y1, s), at(b.x2, b.y2, s)).normalized();
    if (b.filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(make_brush(b.fill_style, b.fill_color, s));
        // A filled box covers its corner pixels too, as its outline does.
        double grow = s.twips_per_line_pixel * s.units_per_twip;
        p.drawRect(r.adjusted(0, 0, grow, grow));
    }
    if (b.style == draw::draw_style::Invisible)
        return;
    // The grown solid fill already covers a thin outline of the same colour.
    if (b.filled && b.fill_style == draw::fill_style::Solid && b.fill_color == b.border_color && b.width <= 1)
        return;
    p.setPen(make_pen(b.border_color, b.width, b.style, s));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void paint_circle(QPainter& p, const draw::CircleItem& c, const PaintScale& s) {
    double rx = c.radius, ry = c.radius;
    // The radius belongs to the longer axis: 600 with aspect 2 gives half-axes of 300 across and
    // 600 down, with aspect 0.5 it gives 600 across and 300 down.
    if (c.aspect > 1)
        rx = c.radius / c.aspect;
    else
        ry = c.radius * c.aspect;
    QRectF box(at(c.x - rx, c.y - ry, s), at(c.x + rx, c.y + ry, s));
    QPainterPath path;
    bool closed = true;
    if (c.arc) {
        // Angles are radians counterclockwise from three o'clock. A minus sign only asks for a
        // straight line between that end and the centre, so the arc itself uses absolute values.
        double a0 = std::abs(c.start), a1 = std::abs(c.end);
        double sweep = a1 - a0;
        // The arc runs counterclockwise from start to end: from 270 to 90 degrees, the difference
        // of -180 becomes a sweep of 180. Equal angles give a full turn.
        while (sweep <= 0)
            sweep += 2 * kPi;
        while (sweep > 2 * kPi)
            sweep -= 2 * kPi;
        double d0 = a0 * 180 / kPi, ds = sweep * 180 / kPi;
        QPointF centre = box.center();
        // arcTo joins the current point to the arc's start, so beginning at the centre draws the
        // first radius; arcMoveTo avoids that line.
        if (c.start < 0) {
            path.moveTo(centre);
            path.arcTo(box, d0, ds);
        } else {
            path.arcMoveTo(box, d0);
            path.arcTo(box, d0, ds);
        }
        if (c.end < 0)
            path.lineTo(centre);
        if (c.start < 0 && c.end < 0)
            path.closeSubpath();
        closed = c.start < 0 && c.end < 0;
    } else {
        path.addEllipse(box);
    }
    // Only a full ellipse or a sector with both radii is filled. Filling an open arc would make Qt
    // close it with a chord.
    if (c.filled && closed) {
        p.setPen(Qt::NoPen);
        p.setBrush(make_brush(c.fill_style, c.fill_color, s));
        p.drawPath(path);
    }
    if (c.style == draw::draw_style::Invisible)
        return;
    p.setPen(make_pen(c.color, c.width, c.style, s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void paint_point(QPainter& p, const draw::PointItem& pt, const PaintScale& s) {
    double d = std::max(1, pt.width) * s.twips_per_line_pixel * s.units_per_twip;
    QPointF c = at(pt.x, pt.y, s);
    p.setPen(Qt::NoPen);
    p.setBrush(color_of(pt.color));
    if (pt.width <= 1)
        p.drawRect(QRectF(c, QSizeF(d, d)));
    else
        p.drawEllipse(c, d / 2, d / 2);
}

void paint_picture(QPainter& p, const draw::PictureItem& pic, const PaintScale& s) {
    QImage img = load_picture(pic.path);
    if (img.isNull())
        return;
    double w = pic.width ? *pic.width : img.width() * 15.0;
    double h = pic.height ? *pic.height : img.height() * 15.0;
    if (w == 0 || h == 0)
        return;
    // A negative size flips the picture and makes it extend the other way: width -1500 at x 3000
    // covers 1500 to 3000. The target below is built with positive sizes and then moved.
    if (w < 0 || h < 0)
        img = img.mirrored(w < 0, h < 0);
    QRectF target(at(pic.x, pic.y, s),
                  QSizeF(std::abs(w) * s.units_per_twip, std::abs(h) * s.units_per_twip));
    if (w < 0)
        target.moveLeft(target.left() - target.width());
    if (h < 0)
        target.moveTop(target.top() - target.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(target, img);
    p.restore();
}

// The visitor for draw::Item. std::visit needs a call for every alternative, so a new item type
// does not compile until it is handled here.
struct Painter {
    QPainter& p;
    const PaintScale& s;
    void operator()(const draw::TextItem& t) const { paint_text(p, t, s); }
    void operator()(const draw::LineItem& l) const { paint_line(p, l, s); }
    void operator()(const draw::BoxItem& b) const { paint_box(p, b, s); }
    void operator()(const draw::CircleItem& c) const { paint_circle(p, c, s); }
    void operator()(const draw::PointItem& pt) const { paint_point(p, pt, s); }
    void operator()(const draw::PictureItem& pic) const { paint_picture(p, pic, s); }
};

QPageSize page_size_of(const draw::Document& doc) {
    switch (doc.paper_size) {
    case 1:
        return QPageSize(QPageSize::Letter);
    case 5:
        return QPageSize(QPageSize::Legal);
    case 8:
        return QPageSize(QPageSize::A3);
    case 9:
        return QPageSize(QPageSize::A4);
    case 11:
        return QPageSize(QPageSize::A5);
    case 13:
        return QPageSize(QPageSize::B5);
    default:
        break;
    }
    double a = doc.page_width_twips / 20, b = doc.page_height_twips / 20;
    if (!(a > 0) || !(b > 0))
        return QPageSize(QPageSize::A4);
    // The size is given upright because the layout's orientation does the turning: 16840 x 11900
    // twips become 595 x 842 points here, and Landscape swaps the sides back.
    return QPageSize(QSizeF(std::min(a, b), std::max(a, b)), QPageSize::Point);
}

QPageLayout::Orientation orientation_of(const draw::Document& doc) {
    return doc.orientation == draw::orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void paint_items(QPainter& p, const std::vector<const draw::Item*>& items, const PaintScale& scale) {
    Painter painter{p, scale};
    for (const draw::Item* item : items)
        std::visit(painter, *item);
}

void paint_page(QPainter& p, const draw::Page& page, const PaintScale& scale) {
    Painter painter{p, scale};
    for (const draw::Item& item : page.items)
        std::visit(painter, item);
}

QPageLayout page_layout(const draw::Document& doc) {
    return QPageLayout(page_size_of(doc), orientation_of(doc), QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

namespace {
// A page painted with its origin at the printable area's corner.
void paint_page_at(QPainter& p, const draw::Page& page, const PaintScale& scale, PageOrigin origin) {
    // One painter serves all pages, so without save and restore the shifts would add up from page
    // to page.
    p.save();
    p.translate(origin.x * scale.units_per_twip, origin.y * scale.units_per_twip);
    paint_page(p, page, scale);
    p.restore();
}
} // namespace

PageOrigin queue_origin(const std::string& queue, const draw::Document& doc) {
    if (queue.empty())
        return kFileOrigin;
    QPrinter probe(QPrinter::HighResolution);
    probe.setPrinterName(qstr(queue));
    if (!probe.isValid() || probe.outputFormat() != QPrinter::NativeFormat)
        return kFileOrigin;
    // Paper and orientation go in first, because the minimum margins read below depend on them. A
    // margin of 12 points gives 12 x 20 = 240 twips.
    probe.setPageSize(page_size_of(doc));
    probe.setPageOrientation(orientation_of(doc));
    QPageLayout layout = probe.pageLayout();
    layout.setUnits(QPageLayout::Point);
    QMarginsF m = layout.minimumMargins();
    return PageOrigin{m.left() * 20, m.top() * 20};
}

bool print_document(const draw::Document& doc, QPrinter& printer, PageOrigin origin) {
    // These settings come before begin(), which starts the job and opens its first page with them.
    printer.setPageSize(page_size_of(doc));
    printer.setPageOrientation(orientation_of(doc));
    printer.setDocName(doc.title.empty() ? QStringLiteral("document") : qstr(doc.title));
    if (doc.copies > 1)
        printer.setCopyCount(doc.copies);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    PaintScale scale{printer.resolution() / 1440.0, kPaperTwipsPerDot};
    bool first = true;
    for (const draw::Page& page : doc.pages) {
        // begin() has already opened the first page; a newPage() before it would leave a blank
        // sheet.
        if (!first)
            printer.newPage();
        first = false;
        paint_page_at(p, page, scale, origin);
    }
    return p.end();
}

bool write_pdf(const std::vector<const draw::Document*>& docs, const std::string& path, std::string& error,
               PageOrigin origin) {
    QByteArray bytes;
    return pdf_bytes(docs, bytes, error, origin) && write_whole(bytes, path, error);
}

bool pdf_bytes(const std::vector<const draw::Document*>& docs, QByteArray& bytes, std::string& error,
               PageOrigin origin) {
    bool any = false;
    for (auto* d : docs)
        any = any || !d->pages.empty();
    if (!any) {
        error = "nothing has been printed";
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    const draw::Document* first_doc = nullptr;
    // The writer needs the first page's layout before begin(), so documents without pages are
    // passed over. The check above guarantees that one is found.
    for (auto* d : docs)
        if (!d->pages.empty()) {
            first_doc = d;
            break;
        }
    writer.setPageLayout(page_layout(*first_doc));
    if (!first_doc->title.empty())
        writer.setTitle(qstr(first_doc->title));
    QPainter p;
    if (!p.begin(&writer)) {
        error = "cannot draw a PDF document";
        return false;
    }
    PaintScale scale{writer.resolution() / 1440.0, kPaperTwipsPerDot};
    bool first = true;
    for (auto* d : docs) {
        for (const draw::Page& page : d->pages) {
            if (!first) {
                // A layout takes effect with the next page, so it is set before newPage(). Set
                // afterwards, the page would keep the paper of the one before.
                writer.setPageLayout(page_layout(*d));
                writer.newPage();
            }
            first = false;
            paint_page_at(p, page, scale, origin);
        }
    }
    // end() writes the PDF's closing tables, so the bytes are complete only once it has succeeded.
    if (!p.end()) {
        error = "cannot draw a PDF document";
        return false;
    }
    return true;
}

bool write_whole(const QByteArray& bytes, const std::string& path, std::string& error) {
    if (files::write_file_atomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) ==
        files::FileError::none)
        return true;
    const std::string failed = files::last_failed_write();
    error = (failed.empty() ? path : failed) + ": " + files::system_error_text(files::last_system_error());
    return false;
}

QImage surface_image(const draw::Surface& s, int width_twips, int height_twips) {
    // 150 twips give 10 pixels. A size that rounds to zero or is negative becomes 1, because a
    // QImage without area is null and cannot be painted on.
    int w = std::max(1, static_cast<int>(std::lround(width_twips / 15.0)));
    int h = std::max(1, static_cast<int>(std::lround(height_twips / 15.0)));
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color_of(s.back_color()));
    QPainter p(&img);
    paint_items(p, s.items(), PaintScale{});
    p.end();
    return img;
}

bool save_surface(const draw::Surface& s, int width_twips, int height_twips, const std::string& path,
                  bool png) {
    QImage img = surface_image(s, width_twips, height_twips);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, png ? "PNG" : "BMP"))
        return false;
    std::string error;
    return write_whole(bytes, path, error);
}

} // namespace platform::qt
