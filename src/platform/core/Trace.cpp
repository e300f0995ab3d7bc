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
}  // namespace

void trace(std::string_view line) {
    auto& s = state();
    if (s.keep) s.lines.emplace_back(line);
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
