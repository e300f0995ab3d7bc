#pragma once
// The one table from the font names the app and its movies use to the free fonts that stand in
// for them, and the faces every text format resolves to.
//
// Each face of a family is its own font class ("Georgia", "GeorgiaBold", "GeorgiaItal",
// "GeorgiaBoldItal"; the rounded family's regular face is "VAGzGlimLight"). A format may name a
// face by its class name or by its font name ("Comic Sans MS", "Georgia Bold"); its bold and
// italic flags then pick the family's matching face. A name the table does not know is handed to
// fontconfig as a family name as it is; when fontconfig has no such family (it falls back
// silently) a trace line says so, once per name.
//
// Test faces: addTestFace() registers a synthetic face that is measured by arithmetic, not by
// Pango, so that layout tests can be worked by hand: every character advances `advance` em
// (a space `spaceAdvance` em, `advances` overriding single code points), and a line is
// (ascent + descent + leading) em high. Kerning, shaping and hinting do not apply. A field whose
// first character uses a test face is laid out wholly with that face's numbers. Test faces are
// drawn as one box per character. They exist only when a test adds them.
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontFace {
    std::string className;  // "GeorgiaBold"
    std::string fontName;   // "Georgia Bold": what a format's font names
    std::string family;     // the table's family key: "Georgia", "ComicSansMS", "VAGzGlim"
    bool bold = false;
    bool italic = false;
    // The stand-in: a fontconfig family with a weight (100..900) and an upright or italic style.
    std::string fcFamily;
    int weight = 400;
    bool fcItalic = false;
    bool test = false;  // a synthetic test face (see above)
};

struct TestFaceMetrics {
    double advance = 0.5;                             // em, every character not listed below
    double spaceAdvance = 0.25;                       // em, U+0020
    double ascent = 0.8, descent = 0.2, leading = 0;  // em
    std::map<char32_t, double> advances;              // em, per code point
    double advanceOf(char32_t c) const;
};

// What fontconfig gave for one face of the table.
struct FaceCheck {
    std::string className;
    std::string wanted;      // "DejaVu Serif Bold Italic"
    std::string resolved;    // family and style of the font loaded, e.g. "DejaVu Serif Bold Italic"
    std::string file;        // the font file, when known
    bool ok = false;         // the family (and weight and slant) came out as asked
    bool synthetic = false;  // slant or weight made up by fontconfig from an upright or lighter face
};

class FontTable {
public:
    static FontTable& instance();

    // The face of a font class name or font name; nullopt when the table does not have it.
    std::optional<FontFace> fontForClass(std::string_view name) const;
    // The face a format's font, bold and italic flags come to. Unknown names give a face with
    // fcFamily = the name itself (traced once when fontconfig lacks that family).
    FontFace resolve(std::string_view fontName, bool bold, bool italic) const;
    const std::vector<FontFace>& faces() const { return faces_; }

    // Loads every face of the table through fontconfig and compares what came back with what was
    // asked; writes a trace line for every face that does not resolve. Run once at start.
    std::vector<FaceCheck> checkFaces() const;
    // The same check on a thread of its own, with a font map of its own (the text engine stays
    // on the event thread), so that it overlaps opening the window; it writes no trace line:
    // hand its answer to traceMissing() on the event thread.
    std::future<std::vector<FaceCheck>> checkFacesAside() const;
    static void traceMissing(const std::vector<FaceCheck>& checks);
    // The same check for one face (no trace line).
    FaceCheck checkFace(const FontFace& face) const;

    // Synthetic test faces (see above). The name acts as both class name and font name.
    void addTestFace(const std::string& name, const TestFaceMetrics& m);
    void removeTestFace(const std::string& name);
    const TestFaceMetrics* testMetrics(std::string_view name) const;
    // Changes whenever a test face comes or goes, so caches of resolved faces know to drop.
    unsigned generation() const { return generation_; }

private:
    FontTable();
    const FontFace* find(std::string_view name) const;

    std::vector<FontFace> faces_;
    std::map<std::string, TestFaceMetrics, std::less<>> testFaces_;
    mutable std::vector<std::string> tracedUnknown_;  // unknown names already checked
    unsigned generation_ = 0;
};

}  // namespace platform
