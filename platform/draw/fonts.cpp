#include "platform/draw/fonts.h"

#include "platform/text/utf8.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform::draw {

namespace {

constexpr double kTwipsPerPoint = 20;

// Face names compare after folding full-width ASCII to ASCII, the ideographic space to a space, letters to
// upper case and runs of spaces to one; "ＭＳ　ゴシック", "ＭＳ ゴシック" and "MS ゴシック" are one name,
// while "ＭＳＰゴシック" (no space) stays a different, unknown one.
std::string normalise(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool space = false;
    std::size_t i = 0;
    while (i < name.size()) {
        char32_t c = text::next_code_point(name, i);
        if (c == 0x3000)
            c = U' ';
        else if (c >= 0xFF01 && c <= 0xFF5E)
            c = c - 0xFF01 + 0x21;
        if (c >= U'a' && c <= U'z')
            c = c - U'a' + U'A';
        if (c == U' ' || c == U'\t') {
            space = true;
            continue;
        }
        if (space && !out.empty())
            out += ' ';
        space = false;
        text::append_utf8(out, c);
    }
    return out;
}

bool same_family(std::string_view a, std::string_view b) {
    // fontconfig's own rule: letter case and blanks do not count.
    auto skip = [](std::string_view s, std::size_t& i) {
        while (i < s.size() && s[i] == ' ')
            ++i;
    };
    std::size_t i = 0, j = 0;
    for (;;) {
        skip(a, i);
        skip(b, j);
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[j]))
            return false;
        ++i, ++j;
    }
}

const std::string& fallback_family() {
    static const std::string family =
        font_file(kFallback, false) ? std::string(kFallback) : std::string(kPGothic);
    return family;
}

// One face, with its advances cached in fractions of the em so that one table serves every size.
struct Face {
    static constexpr double kUnknown = -1, kMissing = -2;

    FT_Face ft = nullptr;
    double upem = 1000;
    double ascent = 0.88, descent = 0.12, external_leading = 0, average_width = 0.5;
    // The face's own ascent and descent together, which line_of_one_em leaves as they are.
    double whole_line = 1;
    double notdef = 0.5;
    // The blank's advance where it differs from the face's own (kUnknown: the face's own).
    double blank = kUnknown;
    // Per code point below U+10000, in pages of 256 allocated on first use: a window's captions touch a few
    // dozen pages, and a table of the whole plane was a quarter of a megabyte resident for every face. Floats
    // hold the IPA fonts' k/2048 advances exactly.
    static constexpr std::size_t kPage = 256;
    std::array<std::unique_ptr<float[]>, 0x10000 / kPage> bmp;
    std::unordered_map<char32_t, float> astral;
    // Where code points this face lacks are measured, opened at the first such code point: most windows
    // never meet one, and the fallback family's file is the largest a start would open.
    std::function<Face&()> open_fallback;
    Face* fallback_ = nullptr;
    Face* fallback() {
        if (!fallback_ && open_fallback) {
            fallback_ = &open_fallback();
            open_fallback = nullptr;
        }
        return fallback_;
    }

    void open(FT_Library lib, const FontFile& file) {
        if (FT_New_Face(lib, file.path.c_str(), file.index, &ft) != 0) {
            ft = nullptr;
            return;
        }
        if (ft->units_per_EM > 0)
            upem = ft->units_per_EM;
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(ft, FT_SFNT_HHEA));
        if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
            // The old system sizes a line by the Windows ascent and descent, and adds as external leading
            // whatever line gap the horizontal header asks for beyond them.
            double win = double(os2->usWinAscent) + os2->usWinDescent;
            ascent = os2->usWinAscent / upem;
            descent = os2->usWinDescent / upem;
            if (hhea) {
                double gap = hhea->Line_Gap - (win - (hhea->Ascender - hhea->Descender));
                external_leading = std::max(0.0, gap) / upem;
            }
            if (os2->xAvgCharWidth > 0)
                average_width = os2->xAvgCharWidth / upem;
        } else {
            ascent = ft->ascender / upem;
            descent = -ft->descender / upem;
            external_leading = std::max(0.0, ft->height - double(ft->ascender - ft->descender)) / upem;
        }
        whole_line = ascent + descent;
        FT_Fixed adv = 0;
        if (FT_Get_Advance(ft, 0, FT_LOAD_NO_SCALE, &adv) == 0 && adv > 0)
            notdef = adv / upem;
    }

    // The line from the typographic ascent and descent where the face has them and they make up its em.
    void line_of_one_em() {
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        if (!os2 || os2->version == 0xFFFF || os2->sTypoAscender - os2->sTypoDescender != upem)
            return;
        ascent = os2->sTypoAscender / upem;
        descent = -os2->sTypoDescender / upem;
        external_leading = 0;
    }

    // The advance in ems, or kMissing when the face has no glyph for c.
    double own_advance(char32_t c) {
        float* slot = nullptr;
        if (c < 0x10000) {
            std::unique_ptr<float[]>& page = bmp[c / kPage];
            if (!page) {
                page = std::make_unique_for_overwrite<float[]>(kPage);
                std::fill_n(page.get(), kPage, static_cast<float>(kUnknown));
            }
            slot = &page[c % kPage];
        } else {
            auto [it, fresh] = astral.try_emplace(c, static_cast<float>(kUnknown));
            slot = &it->second;
        }
        if (*slot != kUnknown)
            return *slot;
        if (!ft) {
            // No font file at all: a plain half/full width guess keeps layouts sane.
            bool narrow = c < 0x1100 || (c >= 0xFF61 && c <= 0xFF9F);
            *slot = narrow ? 0.5f : 1.0f;
            return *slot;
        }
        FT_UInt glyph = FT_Get_Char_Index(ft, c);
        FT_Fixed adv = 0;
        if (glyph == 0)
            *slot = static_cast<float>(kMissing);
        else if (FT_Get_Advance(ft, glyph, FT_LOAD_NO_SCALE, &adv) == 0)
            *slot = static_cast<float>(adv / upem);
        else
            *slot = static_cast<float>(notdef);
        return *slot;
    }

    // The ink of c's glyph in ems: left and right from the pen, top and bottom from the line's top (the
    // face's ascent above the baseline). Nothing when the face has no glyph for c; an empty box for a glyph
    // without ink (a blank).
    struct Ink {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
    };
    std::optional<Ink> own_ink(char32_t c) {
        auto it = inks.find(c);
        if (it != inks.end())
            return it->second;
        std::optional<Ink> ink;
        if (!ft) {
            // No font file: the advance's box down to the baseline.
            ink = Ink{0, static_cast<float>(own_advance(c)), 0, static_cast<float>(ascent)};
        } else if (FT_UInt glyph = FT_Get_Char_Index(ft, c); glyph != 0) {
            ink = Ink{};
            if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0) {
                const FT_Glyph_Metrics& m = ft->glyph->metrics;
                ink->left = static_cast<float>(m.horiBearingX / upem);
                ink->right = static_cast<float>((m.horiBearingX + m.width) / upem);
                ink->top = static_cast<float>(ascent - m.horiBearingY / upem);
                ink->bottom = static_cast<float>(ascent - (m.horiBearingY - m.height) / upem);
            }
        }
        inks.emplace(c, ink);
        return ink;
    }
    std::unordered_map<char32_t, std::optional<Ink>> inks;

    std::optional<Ink> ink(char32_t c) {
        if (c < 0x20 || c == 0x7F || c == U' ')
            return Ink{};
        if (auto own = own_ink(c))
            return own;
        if (Face* other_face = fallback())
            if (auto other = other_face->own_ink(c)) {
                // The fallback's glyph stands on this face's baseline.
                float shift = static_cast<float>(ascent - other_face->ascent);
                other->top += shift;
                other->bottom += shift;
                return other;
            }
        return Ink{0, static_cast<float>(notdef), 0, static_cast<float>(ascent)};
    }

    double advance(char32_t c) {
        if (c < 0x20 || c == 0x7F)
            return 0;
        if (c == U' ' && blank != kUnknown)
            return blank;
        double a = own_advance(c);
        if (a != kMissing)
            return a;
        // One level only: the fallback family and IPAPGothic fall back on each other.
        if (Face* other_face = fallback()) {
            double b = other_face->own_advance(c);
            if (b != kMissing)
                return b;
        }
        return notdef;
    }
};

class FaceCache {
  public:
    static FaceCache& instance() {
        // Never destroyed: measurements may still run while other statics go away at exit.
        static FaceCache* cache = new FaceCache;
        return *cache;
    }

    std::mutex mutex;

    // The face for a Windows name, and the em it is drawn at for each point asked (face_scale); the caller
    // holds the mutex.
    Face& face_for(const Font& font, double& scale) {
        auto it = by_name_.find(font.name);
        if (it == by_name_.end())
            it = by_name_.emplace(font.name, Named{{}, face_scale(font.name)}).first;
        Face*& slot = it->second.faces[font.bold ? 1 : 0];
        if (!slot)
            slot = &face(map_face(font.name), font.bold);
        scale = it->second.scale;
        return *slot;
    }

  private:
    FaceCache() {
        if (FT_Init_FreeType(&lib_) != 0)
            lib_ = nullptr;
    }

    Face& face(const std::string& family, bool bold) {
        auto key = std::make_pair(family, bold);
        auto it = faces_.find(key);
        if (it != faces_.end())
            return *it->second;
        if (bold) {
            auto file = font_file(family, true);
            if (!file || !file->bold) {
                // No bold face: synthetic bold has the regular advances.
                Face& regular = face(family, false);
                faces_[key] = faces_.at({family, false});
                return regular;
            }
            return make(key, *file);
        }
        auto file = font_file(family, false);
        if (!file && family != fallback_family())
            file = font_file(fallback_family(), false);
        return make(key, file.value_or(FontFile{}));
    }

    Face& make(const std::pair<std::string, bool>& key, const FontFile& file) {
        auto f = std::make_shared<Face>();
        if (lib_ && !file.path.empty())
            f->open(lib_, file);
        // The proportional faces the programs name have a blank of a third of an em. The layouts depend on
        // it: their labels space words with runs of blanks, and the data fields are printed at fixed places
        // between those words ("月    日    時    分" around the date and time digits), with room to spare of
        // a few hundredths of an em. IPA's proportional faces have a blank of 0.27 to 0.29 em, which pulls
        // the words after a run onto the field before them.
        if (key.first == kPGothic || key.first == kPMincho)
            f->blank = 1.0 / 3;
        // The faces the programs name set a line in one em: their ascent and descent make up the em, and the
        // layouts count rows of that height down a sheet to a note at a fixed place. IPA's Windows descent
        // reaches a tenth of an em deeper, for the lowest marks; its typographic ascent and descent are the
        // em, as the named faces' are.
        if (f->ft &&
            (key.first == kGothic || key.first == kMincho || key.first == kPGothic || key.first == kPMincho))
            f->line_of_one_em();
        faces_[key] = f;
        // Code points a face lacks come from the fallback family; the fallback family's own gaps from
        // IPAPGothic.
        const std::string& fb = fallback_family();
        if (key.first != fb || key.first != kPGothic) {
            std::string other = key.first != fb ? fb : std::string(kPGothic);
            f->open_fallback = [this, other]() -> Face& { return face(other, false); };
        }
        return *f;
    }

    FT_Library lib_ = nullptr;
    std::map<std::pair<std::string, bool>, std::shared_ptr<Face>> faces_;
    struct Named {
        std::array<Face*, 2> faces;
        double scale = 1;
    };
    std::map<std::string, Named, std::less<>> by_name_;
};

std::mutex sharing_mutex;
bool shared_fontconfig = false;     // guarded by sharing_mutex
std::function<void()> until_loaded; // guarded by sharing_mutex

FcConfig* load_config() {
    std::function<void()> wait;
    {
        std::lock_guard lock(sharing_mutex);
        if (!shared_fontconfig)
            return FcInitLoadConfigAndFonts();
        wait = until_loaded;
    }
    if (wait)
        wait();
    return FcConfigReference(nullptr);
}

// A configuration of our own, released at exit: fontconfig's shared default one is never wholly freed, which
// the sanitizer builds would report as a leak of every program. On the desktop the toolkit loads that shared
// one anyway, and a configuration of our own beside it parsed every configuration file and loaded the font
// caches a second time at every start: there the look-ups take a reference to the shared one.
struct Fontconfig {
    static Fontconfig& instance() {
        static Fontconfig fc;
        return fc;
    }
    ~Fontconfig() {
        std::lock_guard lock(mutex);
        if (config)
            FcConfigDestroy(config);
        config = nullptr; // later look-ups answer from what was found
    }
    std::mutex mutex;
    FcConfig* config = load_config();
    std::map<std::pair<std::string, bool>, std::optional<FontFile>> found;
};

double twips_per_em(const Font& font) {
    return std::isfinite(font.size) && font.size > 0 ? font.size * kTwipsPerPoint : 0;
}

} // namespace

std::string map_face(std::string_view windows_name) {
    struct Entry {
        std::string_view name;
        std::string_view family;
    };
    static const std::array<Entry, 10> table{{
        {"MS ゴシック", kGothic},
        {"MS GOTHIC", kGothic},
        {"MS 明朝", kMincho},
        {"MS MINCHO", kMincho},
        {"MS Pゴシック", kPGothic},
        {"MS PGOTHIC", kPGothic},
        {"MS P明朝", kPMincho},
        {"MS PMINCHO", kPMincho},
        {"MS UI GOTHIC", kPGothic},
        // The fixed-pitch terminal face of the old system: its columns line up like the gothic's, at the
        // terminal's own pitch (face_scale).
        {"TERMINAL", kGothic},
    }};
    std::string key = normalise(windows_name);
    for (const auto& e : table)
        if (key == e.name)
            return std::string(e.family);
    for (std::string_view family : {kGothic, kMincho, kPGothic, kPMincho, kFallback})
        if (key == normalise(family))
            return std::string(family);
    return fallback_family();
}

double face_scale(std::string_view windows_name) {
    // The terminal face's half-width column is 8/9 of its size (120 twips at 13.5 pt); the gothic's is half
    // its em, so the gothic is drawn at 8/9 of the size asked.
    return normalise(windows_name) == "TERMINAL" ? 8.0 / 9.0 : 1.0;
}

void share_fontconfig(std::function<void()> wait) {
    std::lock_guard lock(sharing_mutex);
    shared_fontconfig = true;
    until_loaded = std::move(wait);
}

std::optional<FontFile> font_file(std::string_view family, bool bold) {
    auto& fc = Fontconfig::instance();
    std::lock_guard lock(fc.mutex);
    auto key = std::make_pair(std::string(family), bold);
    if (auto it = fc.found.find(key); it != fc.found.end())
        return it->second;
    if (!fc.config)
        return std::nullopt;

    std::optional<FontFile> result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.first.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(fc.config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fc.config, pattern, &res);
    if (match) {
        // fontconfig always offers something; only a face of the family asked for counts.
        bool ours = false;
        FcChar8* name = nullptr;
        for (int i = 0; !ours && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            ours = same_family(reinterpret_cast<const char*>(name), family);
        FcChar8* file = nullptr;
        if (ours && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FontFile f;
            f.path = reinterpret_cast<const char*>(file);
            int index = 0, weight = FC_WEIGHT_REGULAR;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                f.index = index;
            if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
                f.bold = weight >= FC_WEIGHT_BOLD;
            // The usual configuration marks a regular face bold and asks for emboldening: not a bold face.
            FcBool embolden = FcFalse;
            if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden)
                f.bold = false;
            result = f;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    fc.found.emplace(key, result);
    return result;
}

FontMetrics font_metrics(const Font& font) {
    auto& cache = FaceCache::instance();
    std::lock_guard lock(cache.mutex);
    double scale = 1;
    Face& f = cache.face_for(font, scale);
    double em = twips_per_em(font) * scale;
    return FontMetrics{f.ascent * em, f.descent * em, f.external_leading * em, f.average_width * em,
                       f.whole_line * em};
}

double text_width_twips(const Font& font, std::string_view utf8) {
    auto& cache = FaceCache::instance();
    std::lock_guard lock(cache.mutex);
    double scale = 1;
    Face& f = cache.face_for(font, scale);
    double em = twips_per_em(font) * scale;
    double sum = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            // Most texts are digits and blanks: skip the decoder for them.
            ++i;
            sum += f.advance(b);
            continue;
        }
        sum += f.advance(text::next_code_point(utf8, i));
    }
    return sum * em;
}

std::vector<InkBox> glyph_inks_twips(const Font& font, std::string_view utf8) {
    auto& cache = FaceCache::instance();
    std::lock_guard lock(cache.mutex);
    double scale = 1;
    Face& f = cache.face_for(font, scale);
    double em = twips_per_em(font) * scale;
    std::vector<InkBox> boxes;
    double pen = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = text::next_code_point(utf8, i);
        if (auto ink = f.ink(c); ink && !ink->empty())
            boxes.push_back({(pen + ink->left) * em, (pen + ink->right) * em, ink->top * em, ink->bottom * em});
        pen += f.advance(c);
    }
    return boxes;
}

std::optional<InkBox> text_ink_twips(const Font& font, std::string_view utf8) {
    std::optional<InkBox> box;
    for (const InkBox& g : glyph_inks_twips(font, utf8)) {
        if (!box)
            box = g;
        box->left = std::min(box->left, g.left);
        box->right = std::max(box->right, g.right);
        box->top = std::min(box->top, g.top);
        box->bottom = std::max(box->bottom, g.bottom);
    }
    return box;
}

double text_height_twips(const Font& font) {
    return font_metrics(font).height();
}

} // namespace platform::draw
