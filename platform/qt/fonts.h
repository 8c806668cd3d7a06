#pragma once
// Qt fonts for the programs' Windows face names. The family comes from platform/draw's mapping, so that
// widgets, paper and the measurements the programs make all use the same installed face.
#include "platform/draw/fonts.h"
#include "platform/ui/control.h"
#include "platform/ui/types.h"

#include <QFont>

#include <functional>
#include <thread>

class QPaintDevice;

namespace platform::qt {

// A font for widgets: the size in points, resolved by Qt at the screen's logical resolution (the same
// resolution that turns twips into pixels, so text and controls keep their proportions).
QFont widget_font(const ui::FontChoice& font, double scale = 1);

// A font for painting a display list on a device at `twips_scale` device units a twip: the em is the font's
// size in twips on that scale, whatever the device's resolution. Hinting is off so that advances follow the
// design widths the programs measured with.
QFont device_font(const draw::Font& font, const std::string& family, double twips_scale,
                  const QPaintDevice& device);

// Has fontconfig read faces.conf of the program's folder (the system's configuration and the fallbacks of the
// programs' faces) where the user names no configuration of their own: the faces then name no fallbacks
// themselves. Called before anything loads fontconfig; true where faces.conf is read.
bool read_faces_config(const std::string& folder);

// Loads what the whole process shares on a thread of its own while the caller builds its first window:
// fontconfig's configuration and Qt's font database, the proportional gothic's face file for the captions'
// measures, and the image plugins. The drawn faces' look-ups made meanwhile wait for the configuration; where
// the first is the main thread's and has to wait, it runs `meanwhile` first, handing it a question that tells
// whether the configuration is still loading. Joined as it goes, before the application ends.
std::jthread look_up_faces(std::function<void(const std::function<bool()>& still_loading)> meanwhile = {});

// Where a label's caption may wrap to lines that the word dictionary must part (ui::caption_lines), loads the
// line breakers' rules and dictionary on a thread of its own, once, while its window is being shown: the
// first paint finds them loaded. A program whose captions each fit on a line loads neither (more than two
// megabytes). Called on the main thread.
void load_breakers_for(const ui::ControlState& label);

// True for the fixed-pitch families (IPAGothic, IPAMincho).
bool fixed_pitch_family(const std::string& family);

} // namespace platform::qt
