#include "platform/qt/fonts.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QStringList>

#include <malloc.h>

#include <future>

namespace platform::qt {

namespace {

// Glyphs a face lacks come from a Noto face of the same pitch and style, never from whatever fontconfig
// offers first, so that a fixed-pitch column keeps its pitch.
QStringList families_for(const std::string& family) {
    QStringList list{QString::fromStdString(family)};
    if (fixed_pitch_family(family))
        list << QStringLiteral("Noto Sans Mono CJK JP");
    else if (family == draw::kPMincho)
        list << QStringLiteral("Noto Serif CJK JP");
    if (family != draw::kFallback)
        list << QString::fromUtf8(draw::kFallback.data(), static_cast<qsizetype>(draw::kFallback.size()));
    return list;
}

void common(QFont& f, const std::string& family, bool bold, bool italic, bool underline) {
    f.setFamilies(families_for(family));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setKerning(false);
    // Said either way: a pitch left unsaid is taken from the parent widget's face, and the control's face
    // then never equals the one asked for, set again (and its text laid out again) at every change.
    f.setFixedPitch(fixed_pitch_family(family));
    if (fixed_pitch_family(family)) {
        f.setStyleHint(QFont::Monospace);
    } else {
        f.setStyleHint(family == draw::kPMincho ? QFont::Serif : QFont::SansSerif);
    }
}

} // namespace

bool fixed_pitch_family(const std::string& family) {
    return family == draw::kGothic || family == draw::kMincho;
}

QFont widget_font(const ui::FontChoice& font, double scale) {
    QFont f;
    common(f, draw::map_face(font.name), font.bold, font.italic, font.underline);
    f.setPointSizeF((font.size > 0 ? font.size : 9) * draw::face_scale(font.name) * scale);
    return f;
}

std::jthread look_up_faces() {
    // The drawn faces' look-ups share the configuration Qt loads here: one made on the main thread while it
    // is being loaded waits for it rather than load fontconfig's files a second time. The thread owns the
    // promise, so that a thread that never ran or never said it lets the look-ups go on.
    std::promise<void> loaded;
    std::shared_future<void> ready = loaded.get_future().share();
    draw::share_fontconfig([ready] { ready.wait(); });
    return std::jthread([loaded = std::move(loaded)]() mutable {
        (void)QFontDatabase::families();
        loaded.set_value();
        // Loading the captions' faces here as well bought no start any sooner: Qt keeps a thread's faces to
        // that thread, so the main thread loaded them again, and a start took some 12 ms more processor time
        // (tablebook and world on an X desktop, the same time to their first picture).
        //
        // What the look-up made is freed as the thread ends, in a heap arena of its own: given back, so that
        // it does not stay in the process's resident memory.
        malloc_trim(0);
    });
}

QFont device_font(const draw::Font& font, const std::string& family, double twips_scale,
                  const QPaintDevice& device) {
    QFont f;
    common(f, family.empty() ? draw::map_face(font.name) : family, font.bold, font.italic, font.underline);
    double size = (font.size > 0 ? font.size : 9) * draw::face_scale(font.name);
    // The em in device units, expressed in the points of that device's logical resolution.
    double em_device = size * 20 * twips_scale;
    int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 96;
    f.setPointSizeF(std::max(0.1, em_device * 72.0 / dpi));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace platform::qt
