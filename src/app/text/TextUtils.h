#pragma once
// The settings of the book being read, the fonts and measures derived from them, the token tests
// of tokenising and segmenting, the word-sound path rule, and the two forwarders through which
// word and read buttons call the reader. All class-level: every book load overwrites the
// settings; the read-aloud volume `vol` is shared by every reader and no load resets it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/text/TextAttributes.h"
#include "app/text/TextHost.h"
#include "platform/text/TextFormat.h"

namespace app {

// The face the read buttons of the book in force get.
enum class ReadBtnClass { EarButton, PlayPauseBtn };

// Width and height of a one-line, auto-sized text field.
struct TextExtent {
    double width = 0;
    double height = 0;
};

class TextUtils {
public:
    // --- the book in force (setGlobal writes it) ---
    // The settings, each with its value before any book is loaded.
    struct Settings {
        std::string rateVal;
        std::string fontFace;
        platform::TextFormat defaultFmt;
        std::uint32_t txtColor = 0;
        std::uint32_t HLtxtColor = 0xCC0000;
        std::uint32_t HLbgColor = 0xFFFFFF;
        bool HLbg = true;
        bool manBreaks = false;
        bool autoRead = false;
        ReadBtnClass readBtnClass = ReadBtnClass::EarButton;
        std::vector<std::string> abbrv_arr;
        double wordSpace = 0;
        double lineHeight = 0;
        double lineSpc = 1;
        std::uint32_t loadGlimColor = 0x33CCFF;
    };
    static Settings settings;
    // The reader the forwarders call.
    static std::optional<TextHost> inst;
    // Read-aloud volume of paragraph sounds, 0..1; no load resets it.
    static constexpr double FULL_VOLUME = 1;
    static double vol;

    static constexpr std::string_view sntEnd_str = ".!?;:";
    static constexpr std::string_view outs_str = "':";
    static const std::vector<std::string>& fmtStr();
    // The space token the tokeniser puts between words.
    static constexpr std::string_view space = "&nbsp;";

    // --- what setGlobal needs from the display side ---
    // Measures text in a format as a one-line auto-sized field (embedded font). The platform's
    // fields (FieldMeasure) by default; tests may give their own; an empty one restores the default.
    using Measure = std::function<TextExtent(const std::string& text, const platform::TextFormat& fmt)>;
    static void setMeasure(Measure m);
    // Whether a font class exists in the common library. The default knows the faces of the
    // app's three families (Georgia, ComicSansMS, VAGzGlim: regular, Bold, Ital, BoldItal;
    // the VAG regular face is VAGzGlimLight).
    using FontClassCheck = std::function<bool(const std::string& className)>;
    static void setFontClassCheck(FontClassCheck check);
    static bool hasFontClass(const std::string& className);

    // Applies the `pages` attributes of a book text file and installs its reader. Returns false,
    // with a trace line, when fontFace or fontSize is missing or the font class is unknown: the
    // book then has no pages.
    static bool setGlobal(const TextAttributes& settings, std::optional<TextHost> host);
    // Puts every setting back to its start value, forgets the reader and sets the volume back to
    // full; for tests and a fresh start.
    static void resetAll();

    // --- token tests ---
    static bool checkForPunc(std::string_view token);
    // A word button takes presses when its shown text is longer than one character (counted in
    // characters, not bytes), or is one character that is neither punctuation nor "'" nor ":".
    static bool isTappable(std::string_view shown);
    static bool checkIfOutside(std::string_view token);
    static bool checkForNum(std::string_view text);
    static bool checkIfHom(std::string_view token);
    static bool checkForSntEnd(const std::vector<std::string>& tokens, int i);
    static bool checkAbbrev(std::string_view word);
    // A markup tag that a piece of paragraph text must keep whole: one of fmtStr, or a piece
    // beginning with "_pShift_", "_0x" or "/_0x".
    static bool isMarkupTag(std::string_view piece);

    // The running format after a style or colour tag. pageColor is the colour a closing tag
    // returns to (the page's own text colour, else the book's).
    static platform::TextFormat fontFormat(std::string_view tag, platform::TextFormat format, std::uint32_t pageColor);

    // One space-separated piece of paragraph text as tokens.
    static std::vector<std::string> parseWord(std::string_view piece);

    // Word sound names.
    static std::string wordFilenameParse(std::string_view word);
    static std::string wordSndPath(std::string_view word);

    // Forwarders to the reader in force; they do nothing while no reader is set.
    static void btnCtrl(bool enable, WordBtn* btn = nullptr);
    static void readCtrl(bool enable, ReadBtn* btn = nullptr);
    // A reader's close: forget the reader the forwarders call.
    static void clearHost() { inst.reset(); }

private:
    static Measure measure_;
    static FontClassCheck fontCheck_;
};

}  // namespace app
