#include "platform/qt/fonts.h"

#include "platform/qt/widgets.h"
#include "platform/text/line_break.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPaintDevice>
#include <QStringList>
#include <QThread>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>

namespace platform::qt {

namespace {

constexpr const char* kFacesConfig = "faces.conf";

// Set where fontconfig reads the program's faces.conf.
bool fallbacks_in_config = false;

// Glyphs a face lacks come from a Noto face of the same pitch and style, never from whatever fontconfig
// offers first, so that a fixed-pitch column keeps its pitch: faces.conf says so where fontconfig reads it,
// else each face names them.
QStringList families_for(const std::string& family) {
    QStringList list{QString::fromStdString(family)};
    if (fallbacks_in_config)
        return list;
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

bool read_faces_config(const std::string& folder) {
    namespace fs = std::filesystem;
    // A configuration the user chose stays theirs; the suite's, inherited from the program that started this
    // one, is this program's as well.
    const char* now = std::getenv("FONTCONFIG_FILE");
    std::error_code ec;
    if (now && *now) {
        fallbacks_in_config = fs::path(now).filename() == kFacesConfig && fs::is_regular_file(now, ec);
        return fallbacks_in_config;
    }
    const fs::path conf = fs::path(folder) / kFacesConfig;
    if (!fs::is_regular_file(conf, ec))
        return false;
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    fallbacks_in_config = true;
    return true;
}

bool fixed_pitch_family(const std::string& family) {
    return family == draw::kGothic || family == draw::kMincho;
}

QFont widget_font(const ui::FontChoice& font, double scale) {
    QFont f;
    common(f, draw::map_face(font.name), font.bold, font.italic, font.underline);
    f.setPointSizeF((font.size > 0 ? font.size : 9) * draw::face_scale(font.name) * scale);
    return f;
}

std::jthread look_up_faces(std::function<void(const std::function<bool()>&)> meanwhile) {
    // The drawn faces' look-ups share the configuration Qt loads here: one made on the main thread while it
    // is being loaded waits for it rather than load fontconfig's files a second time. The thread owns the
    // promise, so that a thread that never ran or never said it lets the look-ups go on.
    std::promise<void> loaded;
    std::shared_future<void> ready = loaded.get_future().share();
    auto still_loading = [ready] {
        return ready.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };
    // The draw layer loads its configuration once, so this runs at most once.
    draw::share_fontconfig([ready, still_loading, meanwhile = std::move(meanwhile)] {
        if (meanwhile && still_loading() &&
            QThread::currentThread() == QCoreApplication::instance()->thread())
            meanwhile(still_loading);
        ready.wait();
    });
    return std::jthread([loaded = std::move(loaded)]() mutable {
        (void)QFontDatabase::families();
        loaded.set_value();
        // The captions of nearly every program's first window are measured in the proportional gothic: its
        // face file opened here meanwhile, the first paint finds it open.
        (void)draw::font_metrics(draw::Font{"ＭＳ Ｐゴシック", 9});
        // A child window of a frame reads its title bar's icon as it is made, the reader loading every image
        // plugin to learn the icon's format.
        load_image_plugins();
        // Loading the captions' faces here as well bought no start any sooner: Qt keeps a thread's faces to
        // that thread, so the main thread loaded them again, and a start took some 12 ms more processor time
        // (tablebook and world on an X desktop, the same time to their first picture).
        //
        // What the look-up made is freed as the thread ends, in a heap arena of its own: given back, so that
        // it does not stay in the process's resident memory.
        malloc_trim(0);
    });
}

void load_breakers_for(const ui::ControlState& label) {
    static bool asked = false;
    if (asked || !label.visible || label.caption.empty() || (label.auto_size && !label.word_wrap))
        return;
    // Kanji and kana are an em wide, letters and digits about half of one: a paragraph that a face a tenth
    // narrower holds on one line stays on one, and is parted by no dictionary. A guess either way only
    // moves the loading back onto the first paint.
    const double em = (label.font.size > 0 ? label.font.size : 9) * 20 * draw::face_scale(label.font.name);
    const double room = (label.width - 2 * 15) * 100.0 / 90;
    double ems = 0;
    bool may_wrap = false;
    for (std::size_t i = 0; i < label.caption.size(); ++i) {
        const auto b = static_cast<unsigned char>(label.caption[i]);
        if (b == '\r' || b == '\n') {
            ems = 0;
            continue;
        }
        if ((b & 0xC0) == 0x80)
            continue;
        // Half-width katakana: EF BD A1 to EF BE 9F.
        const bool half = b < 0x80 || (b == 0xEF && i + 1 < label.caption.size() &&
                                       (static_cast<unsigned char>(label.caption[i + 1]) == 0xBD ||
                                        static_cast<unsigned char>(label.caption[i + 1]) == 0xBE));
        ems += half ? 0.5 : 1;
        may_wrap = may_wrap || ems * em > room;
    }
    if (!may_wrap)
        return;
    asked = true;
    // Joined as the program ends.
    static std::jthread loader([] { text::load_breakers(); });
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
