#pragma once
// A system library opened when it is first needed rather than with the program, its functions
// bound by name. Each failure is a trace line: "<use>: cannot open <name> (<why>)" or
// "<use>: <name> has no <function>". Never closed: its users may call into it until exit.
#include <string>

namespace platform {

class SharedLibrary {
public:
    // `file` is the soname, `name` the library in trace lines, `use` what it serves.
    SharedLibrary(const char* file, std::string name, std::string use);

    bool opened() const { return handle_ != nullptr; }
    // Points `fn` at the named function; false when it is missing (or nothing was opened).
    template <class Fn>
    bool bind(Fn& fn, const char* function) {
        fn = reinterpret_cast<Fn>(find(function));
        return fn != nullptr;
    }

private:
    void* find(const char* function) const;

    void* handle_ = nullptr;
    std::string name_, use_;
};

}  // namespace platform
