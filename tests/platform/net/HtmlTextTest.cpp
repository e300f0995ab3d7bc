// The page text the web view shows: title and visible text of typical pages.
#include <gtest/gtest.h>

#include "platform/net/HtmlText.h"

using platform::HtmlText;

TEST(HtmlTextTest, TitleAndTextOfTypicalPages) {
    struct Case {
        const char* html;
        const char* title;
        const char* text;
    } cases[] = {
        {"<TITLE>\n  Terms\tof  Use </TITLE><P>One</P><p>Two<br>Three</p>", "Terms of Use", "One\nTwo\nThree"},
        {"<p>a &lt;b&gt; &#233;&#xE9; &nbsp;x &unknown; &amp</p>", "", "a <b> \xC3\xA9\xC3\xA9 x &unknown; &amp"},
        {"<!-- <p>hidden</p> --><div>shown</div><script type=x>var p='<p>no</p>';</script>", "", "shown"},
        {"plain   text\n\n\n  more", "", "plain text\nmore"},
        {"<p>unclosed <b", "", "unclosed"},
        {"<title>never closed", "", ""},
        {"<a title=\"x > y\" href='/p?a>b'>link</a> after", "", "link after"},
        {"<p>caf&eacute; &mdash; &copy;&hellip;</p>", "", "caf\xC3\xA9 \xE2\x80\x94 \xC2\xA9\xE2\x80\xA6"},
        {"<head><title>A &amp; B</title><meta content='<p>no</p>'></head><style>p{}</style><p>kept", "A & B", "kept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlText::title(c.html), c.title) << c.html;
        EXPECT_EQ(HtmlText::visibleText(c.html), c.text) << c.html;
    }
}

// Each line knows the heading it stands in, so the web view can show headings as headings; a
// block ends where its tag closes, so text after a heading is no part of it.
TEST(HtmlTextTest, LinesCarryTheirHeadingLevel) {
    using Lines = std::vector<HtmlText::Line>;
    struct Case {
        const char* html;
        Lines lines;
    } cases[] = {
        {"<p>Intro</p><h2>What we keep</h2><p>Settings.</p><H3>More</H3>text after",
         {{"Intro", 0}, {"What we keep", 2}, {"Settings.", 0}, {"More", 3}, {"text after", 0}}},
        {"<h1>A <b>bold</b>  title</h1>", {{"A bold title", 1}}},
        {"<h2></h2><h4>Four</h4><h6>Six<br>lines</h6>", {{"Four", 4}, {"Six", 6}, {"lines", 6}}},
        {"<h2>Left open<p>para", {{"Left open", 2}, {"para", 0}}},
        {"<h1>Outer<h2>Inner</h2></h1>after", {{"Outer", 1}, {"Inner", 2}, {"after", 0}}},
        {"<p>One</p>tail <i>text</i>", {{"One", 0}, {"tail text", 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlText::lines(c.html), c.lines) << c.html;
        EXPECT_EQ(HtmlText::visibleText(c.html), HtmlText::joined(c.lines)) << c.html;
    }
}

TEST(HtmlTextTest, DeeplyNestedAndLongPagesAreRead) {
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<div>";
        return s + "bottom";
    };
    EXPECT_EQ(HtmlText::visibleText(nested(200)), "bottom");
    // Far past the parser's depth limit the page is cut off there; nothing overflows the stack.
    EXPECT_LE(HtmlText::visibleText(nested(20000)).size(), 6u);

    std::string many = "<title>Many</title>";
    for (int i = 0; i < 20000; ++i) many += "<script>x</script><p>w</p>";
    EXPECT_EQ(HtmlText::title(many), "Many");
    EXPECT_EQ(HtmlText::visibleText(many).size(), 20000u * 2 - 1);
}
