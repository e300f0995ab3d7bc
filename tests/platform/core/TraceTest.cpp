// What the trace sink writes and keeps.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class TraceTest : public testing_support::TestRuntime {};

TEST_F(TraceTest, ControlCharactersAreEscapedButLineBreaksAndTabsStay) {
    std::string written;
    auto old = TraceSink::setWriter([&](std::string_view l) { written = std::string(l); });
    // The explicit length of 9 keeps the embedded NUL; built from a plain char pointer the string
    // would end after "name ".
    trace(std::string("name \0end", 9) + "\x1b[2J\x7f\ttab\nnext");
    TraceSink::setWriter(old);
    EXPECT_EQ(written, "name \\x00end\\x1b[2J\\x7f\ttab\nnext");
    EXPECT_EQ(TraceSink::lines().back(), written);
}

TEST_F(TraceTest, KeptLinesAreBoundedAndTheNewestStay) {
    // Without a writer nothing is passed on, yet the lines are still kept, as the last check
    // shows.
    auto old = TraceSink::setWriter(nullptr);
    TraceSink::clear();
    // Ten lines more than the upper bound force at least one trim; the last number written is 2 *
    // kMaxKept + 9.
    for (std::size_t i = 0; i < 2 * TraceSink::kMaxKept + 10; ++i) trace("line " + std::to_string(i));
    TraceSink::setWriter(old);
    EXPECT_LE(TraceSink::lines().size(), 2 * TraceSink::kMaxKept);
    EXPECT_GE(TraceSink::lines().size(), TraceSink::kMaxKept);
    EXPECT_EQ(TraceSink::lines().back(), "line " + std::to_string(2 * TraceSink::kMaxKept + 9));
}

}  // namespace
