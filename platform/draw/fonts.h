#pragma once
// Fonts of the drawing surfaces. The programs name Japanese Windows fonts; they are mapped to installed
// families of the same pitch, and every measurement comes from the real font files so that a text centred or
// right-aligned by a program lands in the same place in tests, on the screen and on paper.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::draw {

// A font as the programs set it. `name` is the Windows face name the program gave; the mapping to an
// installed family happens inside (map_face). `size` is in points and may be fractional.
struct Font {
    std::string name;
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Installed families the Windows names map to.
inline constexpr std::string_view kGothic = "IPAGothic";
inline constexpr std::string_view kMincho = "IPAMincho";
inline constexpr std::string_view kPGothic = "IPAPGothic";
inline constexpr std::string_view kPMincho = "IPAPMincho";
inline constexpr std::string_view kFallback = "Noto Sans CJK JP";

// The installed family for a Windows face name: "ＭＳ ゴシック" -> IPAGothic, "ＭＳ Ｐ明朝" -> IPAPMincho and
// so on ("Terminal" -> IPAGothic, both fixed-pitch; full-width or half-width letters, a full-width or plain space, any letter case). Any other name, a
// misspelt one included, gives the fallback family (Noto Sans CJK JP, or IPAPGothic when that is not
// installed). A name that already is one of the installed families above stays as it is.
std::string map_face(std::string_view windows_name);
// The size the mapped family is drawn at, for each point of the size the program asked: 1, except where the
// old face's pitch differs from the family's ("Terminal": a half-width column of 120 twips at 13.5 pt, where
// IPAGothic's is 135). Widgets, paper and measurements all apply it.
double face_scale(std::string_view windows_name);

// Where a family's face lives on disc, as fontconfig finds it. `bold` tells whether the file is a real bold
// face (IPA fonts have none: a bold request then gives the regular file with bold = false, and renderers
// embolden it).
struct FontFile {
    std::string path;
    int index = 0; // face index inside a collection file (.ttc)
    bool bold = false;
};
// Empty when fontconfig has no face of that family (it would only offer a substitute).
std::optional<FontFile> font_file(std::string_view family, bool bold);

// Has the look-ups above use the process's shared fontconfig configuration, the one a desktop toolkit loads
// for its own fonts, instead of one of their own; called before the first look-up. Where the toolkit is
// loading that configuration on another thread, `until_loaded` waits for it: fontconfig would otherwise load
// a second one for the first look-up made meanwhile, and keep only one of the two.
void share_fontconfig(std::function<void()> until_loaded = {});

// Vertical metrics of a font at its size, in twips (a point is 20 twips), as the old toolkit reports them:
// ascent and descent from the Windows metrics of the face, external leading as the old system derives it.
struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double external_leading = 0;
    double average_width = 0; // the face's average character width
    // From the face's highest mark to its lowest (its Windows ascent and descent): the faces the programs
    // name keep their marks inside the em, ours reach a little below it (the underscore, "g", "y"). A line
    // on screen that is to show every mark whole is this high.
    double whole_line = 0;
    double height() const { return ascent + descent + external_leading; }
};
FontMetrics font_metrics(const Font& font);

// The advance width of a UTF-8 text on one line, in twips. Bold uses the bold face when the family has one,
// else the regular advances (synthetic bold keeps them). Control characters have no width; a code point the
// face lacks is measured in the fallback family. Malformed UTF-8 counts as one replacement character per bad
// byte.
double text_width_twips(const Font& font, std::string_view utf8);
// Where a text's glyphs put ink, in twips: left and right from the text's start, top and bottom from its top
// (the line's top, the ascent above the baseline). Nothing for a text without ink (blanks only).
struct InkBox {
    double left = 0, right = 0, top = 0, bottom = 0;
};
std::optional<InkBox> text_ink_twips(const Font& font, std::string_view utf8);
// The same for each glyph with ink, in the text's order.
std::vector<InkBox> glyph_inks_twips(const Font& font, std::string_view utf8);
// The old toolkit's TextHeight of one line: ascent + descent + external leading, in twips.
double text_height_twips(const Font& font);

} // namespace platform::draw
