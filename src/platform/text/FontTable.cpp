/*
 * Maps font names to faces that fontconfig can load, and checks what it really loads. The
 * constructor copies kRows into faces_; resolve() looks a name up among the test faces first, then
 * in faces_, and at last passes it on as a family name. checkOn() does the loading and comparing
 * for both kinds of check: checkFace() gives it the text engine's font map, checkFacesAside() one
 * made on its own thread. Adding or removing a test face moves generation_, by which the text
 * engine's memo knows its entries are stale.
 */
#include "platform/text/FontTable.h"

#include <algorithm>
#include <cctype>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>

#include "platform/core/Trace.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextFormat.h"

namespace platform {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// bold and italic say which requests the row answers, while weight and fcItalic say what to ask of
// fontconfig. The family asked for may carry a weight in its name too: the regular VAGzGlim row
// wants "Quicksand Light" at 400.
struct Row {
    const char* className;
    const char* fontName;
    const char* family;
    bool bold, italic;
    const char* fcFamily;
    int weight;
    bool fcItalic;
};

// The stand-ins. Quicksand has no italic files: fontconfig slants the upright faces.
const Row kRows[] = {
    {"Georgia", "Georgia", "Georgia", false, false, "DejaVu Serif", 400, false},
    {"GeorgiaBold", "Georgia Bold", "Georgia", true, false, "DejaVu Serif", 700, false},
    {"GeorgiaItal", "Georgia Italic", "Georgia", false, true, "DejaVu Serif", 400, true},
    {"GeorgiaBoldItal", "Georgia Bold Italic", "Georgia", true, true, "DejaVu Serif", 700, true},
    {"ComicSansMS", "Comic Sans MS", "ComicSansMS", false, false, "Comic Neue", 400, false},
    {"ComicSansMSBold", "Comic Sans MS Bold", "ComicSansMS", true, false, "Comic Neue", 700, false},
    {"ComicSansMSItal", "Comic Sans MS Italic", "ComicSansMS", false, true, "Comic Neue", 400, true},
    {"ComicSansMSBoldItal", "Comic Sans MS Bold Italic", "ComicSansMS", true, true, "Comic Neue", 700, true},
    {"VAGzGlimLight", "VAGzGlim Light", "VAGzGlim", false, false, "Quicksand Light", 400, false},
    {"VAGzGlimBold", "VAGzGlim Bold", "VAGzGlim", true, false, "Quicksand", 700, false},
    {"VAGzGlimItal", "VAGzGlim Italic", "VAGzGlim", false, true, "Quicksand Light", 400, true},
    {"VAGzGlimBoldItal", "VAGzGlim Bold Italic", "VAGzGlim", true, true, "Quicksand", 700, true},
};

// Names that stand for a family's regular face.
const std::pair<const char*, const char*> kFamilyAliases[] = {
    {"VAGzGlim", "VAGzGlimLight"},
};

std::string styleWords(bool bold, bool italic) {
    if (bold && italic) return "Bold Italic";
    if (bold) return "Bold";
    if (italic) return "Italic";
    return "Regular";
}

// Declared here because checkFacesAside() and checkFace() come before its body, which sits in the
// second unnamed namespace below.
FaceCheck checkOn(PangoFontMap* map, PangoContext* context, const FontFace& f);

}  // namespace

double TestFaceMetrics::advanceOf(char32_t c) const {
    auto it = advances.find(c);
    if (it != advances.end()) return it->second;
    return c == U' ' ? spaceAdvance : advance;
}

FontTable& FontTable::instance() {
    static FontTable t;
    return t;
}

FontTable::FontTable() {
    for (const Row& r : kRows) {
        FontFace f;
        f.className = r.className;
        f.fontName = r.fontName;
        f.family = r.family;
        f.bold = r.bold;
        f.italic = r.italic;
        f.fcFamily = r.fcFamily;
        f.weight = r.weight;
        f.fcItalic = r.fcItalic;
        faces_.push_back(std::move(f));
    }
}

const FontFace* FontTable::find(std::string_view name) const {
    // An alias is swapped for a class name before the search: "VAGzGlim" becomes "VAGzGlimLight",
    // since no row has the bare family as its class or font name.
    for (const auto& [alias, cls] : kFamilyAliases)
        if (sameName(name, alias)) name = cls;
    for (const FontFace& f : faces_)
        if (sameName(f.className, name) || sameName(f.fontName, name)) return &f;
    return nullptr;
}

std::optional<FontFace> FontTable::fontForClass(std::string_view name) const {
    // Test names match by exact case, unlike table names, and win over a table face of the same
    // name.
    auto t = testFaces_.find(name);
    if (t != testFaces_.end()) {
        FontFace f;
        f.className = f.fontName = f.family = t->first;
        f.test = true;
        return f;
    }
    if (const FontFace* f = find(name)) return *f;
    return std::nullopt;
}

FontFace FontTable::resolve(std::string_view fontName, bool bold, bool italic) const {
    if (fontName.empty()) fontName = *TextFormat::resolvedDefaults().font;
    if (auto t = testFaces_.find(fontName); t != testFaces_.end()) return *fontForClass(fontName);
    if (const FontFace* f = find(fontName)) {
        // Flags can add to a named face but not take away: "Georgia Bold" with italic set gives
        // GeorgiaBoldItal, and with bold false it stays bold.
        bool b = f->bold || bold, i = f->italic || italic;
        if (b == f->bold && i == f->italic) return *f;
        // kRows has all four combinations for each of its families; a row taken out there would
        // send its requests to the made-up face below.
        for (const FontFace& g : faces_)
            if (g.family == f->family && g.bold == b && g.italic == i) return g;
        FontFace made = *f;  // a family without that face: let fontconfig make it up
        made.weight = b ? 700 : f->weight;
        made.fcItalic = i;
        return made;
    }
    std::string n(fontName);
    FontFace f;
    f.className = f.fontName = f.family = f.fcFamily = n;
    f.weight = bold ? 700 : 400;
    f.fcItalic = italic;
    f.bold = bold;
    f.italic = italic;
    // fontconfig answers an unknown family with some other font without a word: say so, once.
    if (std::find(tracedUnknown_.begin(), tracedUnknown_.end(), n) == tracedUnknown_.end()) {
        // The name is recorded before the check and whatever its outcome, so it costs one font
        // load however often it is resolved.
        tracedUnknown_.push_back(n);
        FaceCheck c = checkFace(f);
        if (!c.ok) traceAll("Font not found: ", n, ", drawn in ", c.resolved);
    }
    return f;
}

std::vector<FaceCheck> FontTable::checkFaces() const {
    std::vector<FaceCheck> out;
    for (const FontFace& f : faces_) out.push_back(checkFace(f));
    traceMissing(out);
    return out;
}

std::future<std::vector<FaceCheck>> FontTable::checkFacesAside() const {
    // faces_ is copied into the closure, so the thread does not touch the table. With
    // std::launch::async the returned future waits for the thread in its destructor, so a caller
    // that drops it early blocks there.
    return std::async(std::launch::async, [faces = faces_] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* context = pango_font_map_create_context(map);
        std::vector<FaceCheck> out;
        for (const FontFace& f : faces) out.push_back(checkOn(map, context, f));
        g_object_unref(context);
        g_object_unref(map);
        return out;
    });
}

void FontTable::traceMissing(const std::vector<FaceCheck>& checks) {
    for (const FaceCheck& c : checks)
        if (!c.ok) traceAll("Font face missing: ", c.className, " wants ", c.wanted, ", got ", c.resolved);
}

// Uses the engine's shared font map, so it belongs on the thread that lays out text.
FaceCheck FontTable::checkFace(const FontFace& f) const {
    TextEngine& engine = TextEngine::instance();
    return checkOn(engine.fontMap(), engine.context(), f);
}

namespace {

FaceCheck checkOn(PangoFontMap* map, PangoContext* context, const FontFace& f) {
    FaceCheck c;
    c.className = f.className;
    c.wanted = f.fcFamily + " " + styleWords(f.weight >= 600, f.fcItalic);
    PangoFontDescription* desc = TextEngine::newDescription(f, 20);
    PangoFont* font = pango_font_map_load_font(map, context, desc);
    pango_font_description_free(desc);
    if (!font) {
        c.resolved = "nothing";
        return c;
    }
    // The pattern belongs to the font, as do the strings read from it; they are copied into c
    // before the font is released at the end.
    FcPattern* p = PANGO_IS_FC_FONT(font) ? pango_fc_font_get_pattern(PANGO_FC_FONT(font)) : nullptr;
    if (p) {
        FcChar8 *fam = nullptr, *style = nullptr, *file = nullptr;
        // These stand when the pattern has no such value, so an unstated weight or slant counts as
        // regular and upright.
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetString(p, FC_FAMILY, 0, &fam);
        FcPatternGetString(p, FC_STYLE, 0, &style);
        FcPatternGetString(p, FC_FILE, 0, &file);
        FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(p, FC_SLANT, 0, &slant);
        std::string styleText = style ? reinterpret_cast<const char*>(style) : "";
        // Built before the loop below, which reuses fam.
        c.resolved = std::string(fam ? reinterpret_cast<const char*>(fam) : "?") + " " + styleText;
        if (file) c.file = reinterpret_cast<const char*>(file);
        // A font file may carry several family names; any of them will do.
        bool familyOk = false;
        for (int k = 0; FcPatternGetString(p, FC_FAMILY, k, &fam) == FcResultMatch; ++k)
            familyOk = familyOk || sameName(reinterpret_cast<const char*>(fam), f.fcFamily);
        // The two weights are on different scales, fontconfig's own and 100..900, so each side is
        // reduced to bold or not bold. A light face fetched for weight 400 therefore passes.
        bool boldOk = (weight >= FC_WEIGHT_DEMIBOLD) == (f.weight >= 600);
        bool slantOk = (slant != FC_SLANT_ROMAN) == f.fcItalic;
        c.ok = familyOk && boldOk && slantOk;
        bool styleItalic =
            styleText.find("Italic") != std::string::npos || styleText.find("Oblique") != std::string::npos;
        bool styleBold = styleText.find("Bold") != std::string::npos || styleText.find("Black") != std::string::npos ||
                         styleText.find("Heavy") != std::string::npos;
        // The pattern can report a slant or weight that was made up, so the style name is what
        // gives a synthetic face away. Such a face can still be ok.
        bool slanted = f.fcItalic && !styleItalic, emboldened = f.weight >= 600 && !styleBold;
        c.synthetic = slanted || emboldened;
        if (slanted) c.resolved += " (slanted)";
        if (emboldened) c.resolved += " (emboldened)";
    } else {
        PangoFontDescription* d = pango_font_describe(font);
        const char* fam = pango_font_description_get_family(d);
        c.resolved = fam ? fam : "?";
        // Without a fontconfig pattern only the family is compared.
        c.ok = sameName(c.resolved, f.fcFamily);
        pango_font_description_free(d);
    }
    g_object_unref(font);
    return c;
}

}  // namespace

void FontTable::addTestFace(const std::string& name, const TestFaceMetrics& m) {
    testFaces_[name] = m;
    ++generation_;
}

void FontTable::removeTestFace(const std::string& name) {
    auto it = testFaces_.find(name);
    if (it != testFaces_.end()) testFaces_.erase(it);
    ++generation_;
}

// The pointer goes stale once this face is removed; std::map keeps it valid while others come and
// go.
const TestFaceMetrics* FontTable::testMetrics(std::string_view name) const {
    auto it = testFaces_.find(name);
    return it == testFaces_.end() ? nullptr : &it->second;
}

}  // namespace platform
