// movie-check: runs the movie checker over movie files. Prints one line per file, either
// "ok <file>: <n> symbols, classes: ..." or the checker's error, and then one line for every
// text field whose text does not fit its box in the mapped font (which fails the file too);
// exits 1 when any file fails.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieParser.h"
#include "platform/movie/TextFit.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: movie-check <movie file>...\n";
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        std::string path = argv[i];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << path << ": cannot be read\n";
            ++failures;
            continue;
        }
        std::string bytes;
        char buf[65536];
        while (in.read(buf, sizeof buf) || in.gcount() > 0) {
            bytes.append(buf, std::size_t(in.gcount()));
            if (bytes.size() > platform::MovieLimits::kMaxBytes) break;
        }
        auto r = platform::MovieParser::parse(bytes, path);
        if (!r) {
            std::cerr << r.error << "\n";
            ++failures;
            continue;
        }
        auto misfits = platform::TextFit::check(r.movie);
        for (const auto& m : misfits) std::cerr << platform::TextFit::describe(path, m) << "\n";
        if (!misfits.empty()) {
            ++failures;
            continue;
        }
        std::string classes;
        for (const auto& s : r.movie->symbols)
            if (!s.className.empty()) classes += (classes.empty() ? "" : ", ") + s.className;
        std::cout << "ok " << path << ": " << r.movie->symbols.size()
                  << " symbols, classes: " << (classes.empty() ? "none" : classes) << "\n";
    }
    return failures ? 1 : 0;
}
