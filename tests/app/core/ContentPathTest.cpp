/*
 * Checks which content paths are accepted and what a refusal looks like to the caller: an empty
 * string and a trace line.
 */
#include <gtest/gtest.h>

#include "app/core/ContentPath.h"
#include "support/TestRuntime.h"

namespace {

using ContentPathTest = testing_support::TestRuntime;

TEST_F(ContentPathTest, AcceptsPlainContentPathsOnly) {
    using namespace std::string_literals;
    // A colon alone does not refuse a path: ab:c.mp3 passes, while C:x.mp3 and /file:x do not. The
    // s suffix on the last row keeps the text behind the zero byte; a plain literal would end at
    // /ms/x.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/ms/words/c/can-t.mp3", true},
        {"/ms/fiction-nonfiction/demo-rd1.mp3", true},
        {"/xml/folk-tales/little-red-hen_v.xml", true},
        {"/ms/words/a/ab:c.mp3", true},
        {"ms/words/c/can-t.mp3", false},
        {"/", false},
        {"", false},
        {"/ms/words/./../../../x.mp3", false},
        {"/ms/../secret", false},
        {"/ms//x.mp3", false},
        {"/ms/x/", false},
        {"/ms\\x.mp3", false},
        {"/c:/x.mp3", false},
        {"/ms/C:x.mp3", false},
        {"/http://host/x.mp3", false},
        {"/file:x", false},
        {"/ms/x\0.mp3"s, false},
    };
    for (const auto& [path, ok] : cases) EXPECT_EQ(app::ContentPath::isSafe(path), ok) << path;
}

TEST_F(ContentPathTest, ARefusedPathGivesNoFileAndATraceLine) {
    EXPECT_EQ(app::ContentPath::accept("/ms/words/./../x.mp3"), "");
    EXPECT_TRUE(traced("rejected content path: /ms/words/./../x.mp3"));
    EXPECT_EQ(app::ContentPath::accept("/ms/words/s/stop.mp3"), "/ms/words/s/stop.mp3");
}

}  // namespace
