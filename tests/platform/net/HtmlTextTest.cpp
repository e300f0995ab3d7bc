// The page text the web view shows: title and visible text of typical pages.
#include "platform/net/HtmlText.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlText::title(c.html), c.title) << c.html;
        EXPECT_EQ(HtmlText::visibleText(c.html), c.text) << c.html;
    }
}
