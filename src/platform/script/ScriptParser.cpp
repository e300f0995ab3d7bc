/*
 * Turns script text into steps without running anything. The stream reader numbers the lines,
 * drops blanks and remarks, and hands the others to the line parser, which splits off the verb and
 * checks what follows it. A bad line does not stop the reading: it becomes a Broken step in its
 * place, carrying the form that was expected. Numbers are range checked here, and the runner's
 * conversions to integers rely on that.
 */
#include "platform/script/ScriptParser.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The whole word must be a number: "12x" fails because strtod stops at the x, while "1e3" reads as
// 1000. The finite test refuses "inf", "nan" and values too large for a double. out may be changed
// even when the answer is false.
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == 0 && std::isfinite(out);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream is(s);
    std::vector<std::string> w;
    for (std::string t; is >> t;) w.push_back(t);
    return w;
}

}  // namespace

// The verb ends at the first blank, and the rest is kept in two forms: as words for paths and
// numbers, and as one string for text and file names, which may hold spaces. An empty line has an
// empty verb and comes back Broken.
ScriptStep ScriptParser::parseLine(const std::string& raw, int lineNumber) {
    ScriptStep st;
    st.line = lineNumber;
    st.source = trim(raw);
    auto sp = st.source.find_first_of(" \t");
    std::string verb = st.source.substr(0, sp);
    std::string rest = sp == std::string::npos ? std::string() : trim(st.source.substr(sp));
    auto w = words(rest);
    // Returns a copy of the step, so a branch can leave in one statement with line and source
    // already filled in. Values read before the fault was found may still be in a and b.
    auto broken = [&](const char* expected) {
        st.kind = StepKind::Broken;
        st.expected = expected;
        return st;
    };
    // Also refuses negative numbers, so the callers need to check only an upper limit, or a lower
    // one above 0.
    auto whole = [](double v) { return v >= 0 && v == std::floor(v); };

    // A day of frames or of waiting is far past any run; larger numbers are typing mistakes.
    constexpr double kMaxFrames = 24.0 * 60 * 60 * 24, kMaxWaitMs = 24.0 * 60 * 60 * 1000;
    if (verb == "frames") {
        // The word count comes first because the later tests read w[0]. The limit of 2073600 also
        // keeps the value within an int.
        if (w.size() != 1 || !number(w[0], st.a) || !whole(st.a) || st.a > kMaxFrames)
            return broken("frames N (a whole number, 0 to 2073600)");
        st.kind = StepKind::Frames;
    } else if (verb == "wait") {
        if (w.size() != 1 || !number(w[0], st.a) || st.a < 0 || st.a > kMaxWaitMs)
            return broken("wait MS (milliseconds, 0 to 86400000)");
        st.kind = StepKind::Wait;
    } else if (verb == "press" || verb == "release" || verb == "click") {
        // A path is a single word, so a name with a space in it cannot be written here.
        if (w.size() != 1) return broken("press|release|click PATH (instance names joined by \"/\")");
        st.kind = verb == "press" ? StepKind::Press : verb == "release" ? StepKind::Release : StepKind::Click;
        st.text = w[0];
    } else if (verb == "tap") {
        if (w.size() != 1) return broken("tap PATH (instance names joined by \"/\")");
        st.kind = StepKind::Tap;
        st.text = w[0];
    } else if (verb == "drag") {
        if (w.size() != 3 || !number(w[1], st.a) || !number(w[2], st.b))
            return broken("drag PATH X Y (a path, then the stage point to let go at)");
        st.kind = StepKind::Drag;
        st.text = w[0];
    } else if (verb == "move") {
        if (w.size() != 2 || !number(w[0], st.a) || !number(w[1], st.b)) return broken("move X Y (stage coordinates)");
        st.kind = StepKind::Move;
    } else if (verb == "expect" || verb == "expect-not") {
        if (rest.empty()) return broken(verb == "expect" ? "expect TEXT" : "expect-not TEXT");
        st.kind = verb == "expect" ? StepKind::Expect : StepKind::ExpectNot;
        st.text = rest;
    } else if (verb == "screenshot") {
        // Five characters are the least that leave a name before the ending: "a.png" passes and
        // ".png" does not. The case counts, so "a.PNG" is refused.
        if (rest.size() < 5 || rest.compare(rest.size() - 4, 4, ".png") != 0) return broken("screenshot FILE.png");
        st.kind = StepKind::Screenshot;
        st.text = rest;
    } else if (verb == "screen") {
        if (w.size() != 2 || !number(w[0], st.a) || !number(w[1], st.b) || !whole(st.a) || !whole(st.b) || st.a < 1 ||
            st.b < 1 || st.a > 8192 || st.b > 8192)
            return broken("screen W H (whole pixels, 1 to 8192)");
        st.kind = StepKind::Screen;
    } else if (verb == "today") {
        if (w.size() != 2 || !number(w[0], st.a) || !number(w[1], st.b) || !whole(st.a) || !whole(st.b) || st.a < 1 ||
            st.a > 12 || st.b < 1 || st.b > 31)
            return broken("today MONTH DAY (the date the app sees from now on)");
        st.kind = StepKind::Today;
    } else if (verb == "seed") {
        // The upper limit is the largest 32-bit unsigned value, which a double holds exactly.
        if (w.size() != 1 || !number(w[0], st.a) || !whole(st.a) || st.a > 4294967295.0)
            return broken("seed N (a whole number, 0 to 4294967295)");
        st.kind = StepKind::Seed;
    } else if (verb == "tree" || verb == "activate" || verb == "deactivate") {
        if (!rest.empty())
            return broken(verb == "tree" ? "tree (nothing after it)" : "activate or deactivate (nothing after it)");
        st.kind = verb == "tree" ? StepKind::Tree : verb == "activate" ? StepKind::Activate : StepKind::Deactivate;
    } else {
        return broken(
            "one of: frames N, wait MS, tap PATH, drag PATH X Y, press PATH, release PATH, click PATH, "
            "move X Y, expect TEXT, "
            "expect-not TEXT, screenshot FILE.png, tree, screen W H, today MONTH DAY, seed N, activate, deactivate");
    }
    return st;
}

std::vector<ScriptStep> ScriptParser::parse(std::istream& in) {
    std::vector<ScriptStep> steps;
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        std::string t = trim(line);
        // Only a '#' at the start of the trimmed line makes a remark; in "expect a # b" it belongs
        // to the text.
        if (t.empty() || t[0] == '#') continue;
        steps.push_back(parseLine(t, n));
    }
    return steps;
}

std::vector<ScriptStep> ScriptParser::parse(const std::string& text) {
    std::istringstream is(text);
    return parse(is);
}

}  // namespace platform
