#include "platform/core/Trace.h"

#include <cstdio>

namespace platform {
namespace {
struct State {
    TraceSink::Writer writer = [](std::string_view l) {
        std::fwrite(l.data(), 1, l.size(), stderr);
        std::fputc('\n', stderr);
    };
    std::vector<std::string> lines;
    bool keep = true;
};
State& state() {
    static State s;
    return s;
}

// Control characters (a NUL in a name, an escape sequence in a file) are written as \xNN, so
// a line can neither be cut short nor drive the terminal; line breaks and tabs stay.
std::string printable(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (unsigned char c : line) {
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace

void trace(std::string_view raw) {
    auto& s = state();
    std::string line = printable(raw);
    if (s.keep) {
        // Bounded: past twice the limit the oldest half goes (the log file is the full record).
        if (s.lines.size() >= 2 * TraceSink::kMaxKept)
            s.lines.erase(s.lines.begin(), s.lines.begin() + long(TraceSink::kMaxKept));
        s.lines.push_back(line);
    }
    if (s.writer) s.writer(line);
}

TraceSink::Writer TraceSink::setWriter(Writer w) {
    auto& s = state();
    std::swap(s.writer, w);
    return w;
}
const std::vector<std::string>& TraceSink::lines() { return state().lines; }
void TraceSink::clear() { state().lines.clear(); }
bool TraceSink::contains(std::string_view needle) {
    for (const auto& l : state().lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}
void TraceSink::setKeep(bool keep) { state().keep = keep; }

}  // namespace platform
