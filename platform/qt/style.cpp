#include "platform/qt/style.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform::qt {

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

std::size_t colours_hash(const QPalette& p) {
    std::size_t h = 1469598103934665603ull;
    auto mix = [&h](std::size_t v) { h = (h ^ v) * 1099511628211ull; };
    for (QPalette::ColorGroup g : kGroups)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = p.brush(g, QPalette::ColorRole(r));
            mix(static_cast<std::size_t>(b.color().rgba64()));
            mix(static_cast<std::size_t>(b.style()));
        }
    return h;
}

// Draws with the shared palette of the option's colours, and gives the option its own back afterwards: the
// widget made the option for this one paint, and reads it again after the style has drawn.
class OnSharedPalette {
  public:
    OnSharedPalette(SharedPalettes& palettes, const QStyleOption* o) : o_(const_cast<QStyleOption*>(o)) {
        if (!o_)
            return;
        own_ = o_->palette;
        const QPalette::ColorGroup group = own_.currentColorGroup();
        o_->palette = palettes.shared(own_);
        o_->palette.setCurrentColorGroup(group);
    }
    ~OnSharedPalette() {
        if (o_)
            o_->palette = own_;
    }
    OnSharedPalette(const OnSharedPalette&) = delete;
    OnSharedPalette& operator=(const OnSharedPalette&) = delete;

  private:
    QStyleOption* o_;
    QPalette own_;
};

// An icon read the first time it is drawn, measured or asked after. Widgets ask for theirs as they are made
// (a menu bar for its overflow button's, a child window for its menu's), and the base style reads each from
// its file then, which has Qt load every image plugin installed to learn the file's format: at each start,
// for icons that most starts never show.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : state_(std::make_shared<State>()) {
        state_->make = std::move(make);
    }

    // As the base style's icons paint: the rect is the one the icon's own size was aligned to, and their
    // pixmap for it fills it.
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = p->device() ? p->device()->devicePixelRatio() : qApp->devicePixelRatio();
        p->drawPixmap(r, icon().pixmap(r.size(), dpr, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString iconName() override { return icon().name(); }
    QString key() const override { return QStringLiteral("deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    struct State {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };
    const QIcon& icon() {
        if (!state_->icon)
            state_->icon = state_->make();
        return *state_->icon;
    }
    std::shared_ptr<State> state_; // shared with the copies, which read the file once between them
};

} // namespace

const QPalette& SharedPalettes::shared(const QPalette& p) {
    // A widget's paint asks for its palette again at every part it draws.
    if (has_last_ && p.isCopyOf(last_asked_))
        return last_given_;
    const QPalette& given = find_or_add(p);
    last_asked_ = p;
    last_given_ = given;
    has_last_ = true;
    return last_given_;
}

const QPalette& SharedPalettes::find_or_add(const QPalette& p) {
    const std::size_t h = colours_hash(p);
    auto it = by_hash_.find(h);
    if (it != by_hash_.end())
        for (const QPalette& known : it->second)
            if (known.isCopyOf(p) || known == p)
                return known;
    if (count_ >= most_) {
        by_hash_.clear();
        count_ = 0;
    }
    std::vector<QPalette>& bucket = by_hash_[h];
    bucket.push_back(p);
    ++count_;
    return bucket.back();
}

void SuiteStyle::drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p,
                               const QWidget* w) const {
    OnSharedPalette shared(palettes_, o);
    QProxyStyle::drawPrimitive(e, o, p, w);
}

void SuiteStyle::drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const {
    OnSharedPalette shared(palettes_, o);
    QProxyStyle::drawControl(e, o, p, w);
}

void SuiteStyle::drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                                    const QWidget* w) const {
    OnSharedPalette shared(palettes_, o);
    QProxyStyle::drawComplexControl(c, o, p, w);
}

// The base style makes a new icon, with new pixmaps, at every call: a title bar asks for its boxes' icons at
// every paint, a message box for its icon at every box.
QIcon SuiteStyle::standardIcon(StandardPixmap sp, const QStyleOption* o, const QWidget* w) const {
    const Qt::LayoutDirection dir = o   ? o->direction
                                    : w ? w->layoutDirection()
                                        : QGuiApplication::layoutDirection();
    const int key = static_cast<int>(sp) * 2 + (dir == Qt::RightToLeft ? 1 : 0);
    if (auto it = icons_.find(key); it != icons_.end())
        return it->second;
    // Only the direction of what asked shapes the icon (an arrow's way), which the key keeps.
    QIcon icon(new DeferredIconEngine([base = QPointer<QStyle>(baseStyle()), sp, dir] {
        if (!base)
            return QIcon();
        QStyleOption o;
        o.direction = dir;
        return base->standardIcon(sp, &o, nullptr);
    }));
    icons_.emplace(key, icon);
    return icon;
}

// A child window's frame as the window model reckons it (borders of 4 pixels a side, a caption of 26 pixels
// and no menu bar, whose menus stand in the frame's), so that a tile or a cascade, which sets the windows'
// outer sizes, leaves the same client areas on the screen as in the model: the title bar takes what the
// borders leave of the model's 34 pixels.
int SuiteStyle::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const {
    if (m == PM_TitleBarHeight && qobject_cast<const QMdiSubWindow*>(w))
        return kModelChildFrame - QProxyStyle::pixelMetric(PM_MdiSubWindowFrameWidth, o, w);
    return QProxyStyle::pixelMetric(m, o, w);
}

QStyle* make_suite_style() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    return fusion ? new SuiteStyle(fusion) : nullptr;
}

QIcon file_icon(const QString& path) {
    static std::map<QString, std::pair<QDateTime, QIcon>> known;
    const QDateTime changed = QFileInfo(path).lastModified();
    auto it = known.find(path);
    if (it != known.end() && it->second.first == changed)
        return it->second.second;
    if (known.size() > 64)
        known.clear();
    QIcon icon(path);
    known[path] = {changed, icon};
    return icon;
}

} // namespace platform::qt
