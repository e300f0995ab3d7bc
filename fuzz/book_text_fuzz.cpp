// libFuzzer target: any bytes as a book text file, through the parser, the book settings and the
// page builder (tokens, segments, word and read buttons laid out line by line). The app's font
// classes are registered as synthetic test faces, so layout is arithmetic: no fonts are loaded
// and no display is needed, and every run is fast and the same on every machine.
//
// Besides sanitizer faults, a run fails when the pages break what the reader relies on: page
// word indexes run 0..n-1 in reading order, every segment list rises strictly inside the page's
// words, and each page has one word button per word and one read button per sound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/text/BookText.h"
#include "app/text/PageSegmenter.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/XmlParse.h"
#include "app/text/gTextHighlight.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/text/FontTable.h"

namespace {

// A storybook file is a few kilobytes; far larger inputs only slow the search down.
constexpr std::size_t kMaxInput = 16384;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "book_text_fuzz: %s\n", what);
    std::abort();
}

void setUp() {
    platform::TraceSink::setWriter([](std::string_view) {});
    platform::TraceSink::setKeep(false);
    // The manual clock, for the whole process: never destroyed, so exit meets no teardown order.
    static platform::Runtime* runtime = new platform::Runtime();
    (void)runtime;
    platform::TestFaceMetrics m;  // 0.5 em a character, 0.25 em a space, 1 em a line
    for (const char* face : {"Georgia", "GeorgiaBold", "GeorgiaItal", "GeorgiaBoldItal", "ComicSansMS",
                             "ComicSansMSBold", "ComicSansMSItal", "ComicSansMSBoldItal", "VAGzGlimLight",
                             "VAGzGlimBold", "VAGzGlimItal", "VAGzGlimBoldItal"})
        platform::FontTable::instance().addTestFace(face, m);
}

// What the builder made of one page against the tokens the segmenter gives for it.
void checkPage(const app::BookPage& page, const app::TextPage& built) {
    const app::PageTokens t = app::PageSegmenter::build(page);
    int next = 0;
    std::size_t sounds = page.hasSndFile ? 1 : 0;
    for (const app::ParagraphTokens& p : t.paragraphs) {
        if (p.firstWord != next) fail("a paragraph's first word index is out of order");
        for (const app::TextToken& tok : p.tokens)
            if (tok.isButton() && !tok.skipped && tok.wordIndex != next++) fail("word indexes out of order");
        if (p.endWord != next) fail("a paragraph's end word index is wrong");
        if (!p.segments || p.segments->empty()) fail("a paragraph without a segment list");
        const std::vector<int>& s = *p.segments;
        for (std::size_t k = 1; k < s.size(); ++k)
            if (s[k - 1] >= s[k]) fail("a segment list does not rise");
        if (s.front() < 0 || s.back() > t.wordCount) fail("a segment lies outside the page's words");
        if (p.ownsReadBtn) ++sounds;
    }
    if (t.wordCount != next) fail("the page's word count is wrong");
    if (built.word_arr.size() != static_cast<std::size_t>(t.wordCount)) fail("word buttons and words differ");
    if (built.readBtn_arr.size() != sounds) fail("read buttons and sounds differ");
}

void reset() {
    app::ReadBtn::setTarget(nullptr);
    app::gTextHighlight::setGTextMc(nullptr);
    app::EventHandler::removeAllEvents();
    app::TextUtils::resetAll();
    app::GlobalVars::obj.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    if (size > kMaxInput) return 0;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);

    // The reader's calls do nothing here: no button is pressed.
    app::TextHost host;
    host.btnCtrl = [](bool, app::WordBtn*) {};
    host.readCtrl = [](bool, app::ReadBtn*) {};
    const std::optional<app::XmlParse::Pages> built = app::XmlParse::build(xml, host);

    const std::optional<app::BookText> book = app::BookText::parse(xml);
    if (built) {
        if (!book) fail("a book that does not parse was built");
        if (built->size() != book->pages.size()) fail("pages built and pages read differ");
        for (std::size_t i = 0; i < book->pages.size(); ++i) checkPage(book->pages[i], *(*built)[i]);
    }
    reset();
    return 0;
}
