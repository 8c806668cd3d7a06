#pragma once
// Qt fonts for the programs' Windows face names. The family comes from platform/draw's mapping, so that
// widgets, paper and the measurements the programs make all use the same installed face.
#include "platform/draw/fonts.h"
#include "platform/ui/types.h"

#include <QFont>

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

// Looks up the two gothic faces (the programs' captions and controls are set in them) on a thread of its own
// while the caller builds its first window. Qt keeps the faces it loads for each thread, but for the whole
// process its font database and the fallback list fontconfig sorts for each face: found here in parallel,
// they are there when the first window's faces load. The drawn faces' look-ups made meanwhile wait for that
// database's fontconfig configuration. Joined as it goes, before the application ends.
std::jthread look_up_faces();

// True for the fixed-pitch families (IPAGothic, IPAMincho).
bool fixed_pitch_family(const std::string& family);

} // namespace platform::qt
