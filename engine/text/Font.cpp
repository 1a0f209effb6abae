/*
 * Reads font files through FreeType and turns characters into measures, outlines and pictures.
 * `open` gives one shared font per path, and lookups of a character then go through `faceOf`,
 * which settles whose glyph index and units count. Measures and outlines are read unscaled, so
 * they don't depend on the pixel size that `render` last set on a face. `getGlyph` keeps pictures
 * by style and character, and for a new one `render` loads the shape, grows it, rasterises it,
 * blurs it and adds it to the atlas.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>

#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// A long chat in a script with thousands of letters would otherwise grow the atlas for ever.
constexpr int kMaxAtlasPages = 4;
constexpr int kMaxGlyphSize = 1024;
constexpr int kMaxEffectRadius = 32;
// Clear pixels around every glyph, so that filtering never picks up a neighbour.
constexpr int kGlyphMargin = 1;
// FreeType gives stroke radii in 64ths of a pixel, so a radius of 3 is passed as 192.
constexpr int kFixedPointOne = 64;
// Enough for a script font, a font of the far-eastern scripts and one of symbols.
constexpr int kMaxFallbacks = 4;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
// FreeType's handles are pointer types already, so the pointer is taken off here and `unique_ptr`
// puts it back.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

// FreeType replaces a glyph through its pointer, and leaves it alone when it fails.
template <class Step>
bool Convert(OwnedGlyph& glyph, Step step) {
    // Ownership is given up before the call because a successful step may free the old glyph,
    // which would otherwise be freed twice. After a failure `raw` is still the old glyph and is
    // simply taken back.
    FT_Glyph raw = glyph.release();
    const FT_Error error = step(&raw);
    glyph.reset(raw);
    return !error;
}

// Keeps only the outer border of the stroke, which fills to a larger letter and not to a ring. If
// the stroker can't be made or the stroke fails, the glyph keeps its plain shape.
void Embolden(OwnedGlyph& glyph, int radius) {
    FT_Stroker raw = nullptr;
    if (FT_Stroker_New(glyph->library, &raw)) return;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(raw);
    FT_Stroker_Set(raw, radius * kFixedPointOne, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    Convert(glyph, [&](FT_Glyph* shape) { return FT_Glyph_StrokeBorder(shape, raw, false, true); });
}

// The same level in all four channels is white with its alpha already multiplied in, which is why
// the blur needs to read only `a`.
Color4 Coverage(int amount) {
    const auto level = static_cast<std::uint8_t>(amount);
    return {level, level, level, level};
}

Image ToImage(const FT_Bitmap& bitmap, int margin) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Image image(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are stepped by `pitch` and not by `width`, since FreeType may pad them.
            image.setPixel(x + margin, y + margin, Coverage(bitmap.buffer[y * bitmap.pitch + x]));
        }
    }
    return image;
}

// Averages along the rows and turns them into columns: twice gives a box blur.
Image BlurAndTranspose(const Image& source, int radius) {
    Image result(source.getHeight(), source.getWidth());
    for (int y = 0; y < source.getHeight(); ++y) {
        for (int x = 0; x < source.getWidth(); ++x) {
            int sum = 0;
            const int last = std::min(x + radius, source.getWidth() - 1);
            for (int near = std::max(x - radius, 0); near <= last; ++near) sum += source.getPixel(near, y).a;
            // The divisor is the full window even at an edge, so pixels beyond the picture count
            // as clear. With a radius of 1 the row 0 0 255 0 0 becomes 0 85 85 85 0.
            result.setPixel(y, x, Coverage(sum / (2 * radius + 1)));
        }
    }
    return result;
}

// Collects an outline from FreeType, which calls back once for each curve.
struct Tracer {
    // Opens a new contour, to which `add` then appends. FreeType reports the start of a contour
    // before its curves, so `back()` has something to return there. Returning 0 tells it to go on.
    static int start(const FT_Vector* point, void* user) {
        auto& tracer = *static_cast<Tracer*>(user);
        tracer.contours.push_back({tracer.toFraction(point), {}});
        return 0;
    }
    static int add(std::initializer_list<const FT_Vector*> points, void* user) {
        auto& tracer = *static_cast<Tracer*>(user);
        std::vector<Vec2>& curve = tracer.contours.back().curves.emplace_back();
        for (const FT_Vector* point : points) curve.push_back(tracer.toFraction(point));
        return 0;
    }
    Vec2 toFraction(const FT_Vector* point) const { return Vec2(point->x, point->y) / unitsPerEm; }

    float unitsPerEm;
    std::vector<Contour> contours;
};

}  // namespace

// Each font has a library of its own, so fonts can be freed in any order, also while the process exits.
struct Font::Face {
    // Members are destroyed in reverse order, so the face goes before its library. Swapped, the
    // library would free the face first and `handle` would free it again.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> handle;

    // Each handle is given to its owner as soon as it exists, so an early return frees what was
    // opened. A font with only fixed bitmaps is refused, because the measures need font units.
    static std::unique_ptr<Face> load(const std::string& path) {
        auto face = std::make_unique<Face>();
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) return nullptr;
        face->library.reset(library);
        FT_Face handle = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &handle)) return nullptr;
        face->handle.reset(handle);
        return FT_IS_SCALABLE(handle) ? std::move(face) : nullptr;
    }

    // Gives 0 when the face lacks the character. Index 0 is also the glyph that a font shows for a
    // missing one.
    FT_UInt indexOf(char32_t character) const { return FT_Get_Char_Index(handle.get(), character); }
    float toFraction(FT_Long fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }
};

std::shared_ptr<Font> Font::open(const std::string& file) {
    // Weak pointers let a font go with its last user, and a later `open` loads it again. The key
    // is the full path, so different names that lead to one file share a font.
    static std::map<std::string, std::weak_ptr<Font>> fonts;

    const std::string path = FileUtils::instance().fullPath(file);
    if (path.empty()) {
        Report(Diagnostic::Kind::MissingFile, file);
        return nullptr;
    }
    if (std::shared_ptr<Font> shared = fonts[path].lock()) return shared;

    std::unique_ptr<Face> face = Face::load(path);
    if (!face) {
        Report(Diagnostic::Kind::BadData, "not a font: " + file);
        return nullptr;
    }
    std::vector<std::unique_ptr<Face>> fallbacks;
    for (int number = 1; number <= kMaxFallbacks; ++number) {
        const std::string fallback = FileUtils::instance().fullPath(file + ".fallback" + std::to_string(number));
        // The first gap ends the search: without ".fallback2", a ".fallback3" is not looked for. A
        // file that exists but can't be loaded is reported and passed over.
        if (fallback.empty()) break;
        if (std::unique_ptr<Face> loaded = Face::load(fallback)) {
            fallbacks.push_back(std::move(loaded));
        } else {
            Report(Diagnostic::Kind::BadData, "not a font: " + fallback);
        }
    }
    auto font = std::make_shared<Font>(std::move(face), std::move(fallbacks));
    fonts[path] = font;
    return font;
}

Font::Font(std::unique_ptr<Face> face, std::vector<std::unique_ptr<Face>> fallbacks)
    : m_face(std::move(face)), m_fallbacks(std::move(fallbacks)) {}

// When no face has the character, the font's own is returned, and the caller then gets its glyph
// 0. `getKerning` compares the result by address, so this has to return the stored face and not a
// copy.
const Font::Face& Font::faceOf(char32_t character) const {
    if (m_face->indexOf(character) != 0) return *m_face;
    for (const std::unique_ptr<Face>& fallback : m_fallbacks) {
        if (fallback->indexOf(character) != 0) return *fallback;
    }
    return *m_face;
}

// Defined here because `Face` is incomplete in the header, and the owning pointers need its full
// type to delete it.
Font::~Font() = default;

float Font::getAscent() const {
    return m_face->toFraction(m_face->handle->ascender);
}

float Font::getLineHeight() const {
    // The descender is negative below the baseline: 800 and -200 in a font of 1000 units give a
    // height of 1.
    return m_face->toFraction(m_face->handle->ascender - m_face->handle->descender);
}

float Font::getAdvance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        const Face& face = faceOf(character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face.handle.get(), face.indexOf(character), FT_LOAD_NO_SCALE, &advance);
        // Divided by the units of the face that owns the letter, so files of different units mix:
        // 1024 of 2048 and 500 of 1000 are both 0.5. If FreeType fails, the advance stays 0 and is
        // kept as such.
        entry->second = face.toFraction(advance);
    }
    return entry->second;
}

float Font::getKerning(char32_t left, char32_t right) const {
    FT_Face face = m_face->handle.get();
    // Letters of two faces have no kerning between them.
    if (!FT_HAS_KERNING(face) || &faceOf(left) != m_face.get() || &faceOf(right) != m_face.get()) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, m_face->indexOf(left), m_face->indexOf(right), FT_KERNING_UNSCALED, &kerning);
    return m_face->toFraction(kerning.x);
}

std::vector<Contour> Font::getOutline(char32_t character) const {
    const Face& owner = faceOf(character);
    FT_Face face = owner.handle.get();
    if (FT_Load_Glyph(face, owner.indexOf(character), FT_LOAD_NO_SCALE)) return {};
    // The zeroed shift and delta leave the coordinates in font units, which `Tracer` divides by
    // the em. In each callback the end point is passed last.
    FT_Outline_Funcs steps{};
    steps.move_to = Tracer::start;
    steps.line_to = [](auto* end, void* user) { return Tracer::add({end}, user); };
    steps.conic_to = [](auto* control, auto* end, void* user) { return Tracer::add({control, end}, user); };
    steps.cubic_to = [](auto* a, auto* b, auto* end, void* user) { return Tracer::add({a, b, end}, user); };
    Tracer tracer{static_cast<float>(face->units_per_EM), {}};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &tracer);
    return tracer.contours;
}

const Glyph& Font::getGlyph(char32_t character, GlyphStyle style) {
    // The check comes before the lookup, so the reference returned is never one that this call has
    // cleared. A fifth page may still be opened; the next call then drops all glyphs and starts a
    // new atlas.
    if (m_atlas.getPagesOpened() > kMaxAtlasPages) {
        m_glyphs.clear();
        m_atlas = {};
    }
    const auto [entry, isNew] = m_glyphs[style].try_emplace(character);
    // An empty result is kept too, so a space or a glyph that failed is not rendered again at
    // every draw.
    if (isNew) entry->second = render(character, style);
    return entry->second;
}

Glyph Font::render(char32_t character, GlyphStyle style) {
    const Face& owner = faceOf(character);
    FT_Face face = owner.handle.get();
    FT_Glyph raw = nullptr;
    // The order matters: the size is checked, then set, and only then is the glyph loaded at it.
    // Embedded bitmaps are refused because the stroker needs an outline. `FT_Get_Glyph` takes a
    // copy, which outlasts the next load into the face's slot.
    if (style.size <= 0 || style.size > kMaxGlyphSize || FT_Set_Pixel_Sizes(face, 0, style.size) ||
        FT_Load_Glyph(face, owner.indexOf(character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        FT_Get_Glyph(face->glyph, &raw)) {
        return {};
    }
    OwnedGlyph shape(raw);
    if (style.outline > 0) Embolden(shape, std::min(style.outline, kMaxEffectRadius));
    const auto toBitmap = [](FT_Glyph* glyph) {
        return FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    };
    if (!Convert(shape, toBitmap)) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape.get());
    if (drawn.bitmap.rows == 0) return {};
    const int blur = std::clamp(style.blur, 0, kMaxEffectRadius);
    // The blur spreads by up to its radius on each side, so the margin grows with it and the soft
    // edge isn't cut off.
    const int margin = kGlyphMargin + blur;
    Image picture = ToImage(drawn.bitmap, margin);
    if (blur > 0) picture = BlurAndTranspose(BlurAndTranspose(picture, blur), blur);
    // FreeType's `top` is measured up from the baseline to the first row. With left 1, top 10, 12
    // rows and a margin of 1, the picture is 14 high and its corner is at (0, -3).
    return {m_atlas.add(picture), {drawn.left - margin, drawn.top + margin - picture.getHeight()}};
}

}  // namespace engine
