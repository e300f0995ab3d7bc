#pragma once
// The one debug-log sink. The program writes it to standard error or a log file;
// tests capture it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void trace(std::string_view line);

// Concatenates its arguments with no separator, as the app's log lines are written.
template <class... Args>
void traceAll(const Args&... args);

class TraceSink {
public:
    using Writer = std::function<void(std::string_view)>;
    // Replaces where lines go; returns the previous writer.
    static Writer setWriter(Writer w);
    // Lines kept in memory at most (between this many and twice as many are held).
    static constexpr std::size_t kMaxKept = 100000;
    // The lines written since the last clear() (the most recent ones past the bound), for
    // tests and the script driver.
    static const std::vector<std::string>& lines();
    static void clear();
    static bool contains(std::string_view needle);
    static void setKeep(bool keep);
};

}  // namespace platform

#include <sstream>
namespace platform {
template <class... Args>
void traceAll(const Args&... args) {
    std::ostringstream os;
    (os << ... << args);
    trace(os.str());
}
}  // namespace platform
