// Prints what the demo narration must say, for tools/make_narration.py: for every narrated
// paragraph of a book text file, its highlight segments as the text engine cuts them, and every
// word sound the book's word buttons ask for.
//
//   narration-plan <book.xml>
//   P <paragraph index in the file> <sndFile> <segment text> [TAB <segment text>]...
//   T <trailing words that are in no segment of their own paragraph>
//   W <word sound path> TAB <text to speak>
// A homograph keeps its digit in the text to speak ("read2"), so the voice can give the word
// its other reading.
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "app/text/BookText.h"
#include "app/text/PageSegmenter.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: narration-plan <book.xml>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    // Segments do not depend on measures or faces: skip the fonts.
    app::TextUtils::setMeasure([](const std::string&, const platform::TextFormat&) { return app::TextExtent{10, 10}; });
    app::TextUtils::setFontClassCheck([](const std::string&) { return true; });
    auto book = app::BookText::parse(buf.str());
    if (!book || !app::TextUtils::setGlobal(book->settings, std::nullopt)) {
        std::cerr << argv[1] << ": not a usable book text file\n";
        return 1;
    }
    std::set<std::string> words;
    int globalParagraph = 0;
    for (const app::BookPage& page : book->pages) {
        app::PageTokens t = app::PageSegmenter::build(page);
        for (const app::ParagraphTokens& p : t.paragraphs) {
            const app::BookParagraph& para = page.paragraphs[p.paragraph];
            const int index = globalParagraph + static_cast<int>(p.paragraph);
            std::vector<std::string> shown(static_cast<std::size_t>(t.wordCount));
            for (const app::TextToken& tok : p.tokens) {
                if (tok.wordIndex < 0) continue;
                const std::string& said = app::TextUtils::checkIfHom(tok.text) ? tok.text : tok.shown;
                shown[static_cast<std::size_t>(tok.wordIndex)] = said;
                if (tok.tappable && !tok.sndPath.empty() && words.insert(tok.sndPath).second)
                    std::cout << "W " << tok.sndPath << "\t" << said << "\n";
            }
            if (!p.ownsReadBtn || para.sndFile.empty()) continue;
            auto join = [&](int from, int to) {
                std::string s;
                for (int i = from; i < to; ++i) s += (s.empty() ? "" : " ") + shown[static_cast<std::size_t>(i)];
                return s;
            };
            std::cout << "P " << index << " " << para.sndFile;
            const std::vector<int>& seg = *p.segments;
            int last = p.firstWord;
            for (std::size_t k = 0; k + 1 < seg.size() && seg[k + 1] <= p.endWord; ++k) {
                std::cout << (k == 0 ? " " : "\t") << join(seg[k], seg[k + 1]);
                last = seg[k + 1];
            }
            std::cout << "\n";
            if (last < p.endWord) std::cout << "T " << join(last, p.endWord) << "\n";
        }
        globalParagraph += static_cast<int>(page.paragraphs.size());
    }
    return 0;
}
