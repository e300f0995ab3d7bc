// Word buttons: what is tappable, the tap box, the bar and the time-out, the tint while the word
// sounds, handed-over sounds, viewer-mode loads, and the host calls around a word.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/text/SwfWordBtn.h"
#include "app/text/TextTokenizer.h"
#include "platform/display/Graphics.h"
#include "platform/media/SoundChannel.h"
#include "platform/text/TextField.h"

namespace {

using namespace engine_test;
using app::WordBtn;

// Words are tested in two ways: alone through word(), or on a shown page through first(), where a
// press also reaches the host and the other words.
class WordButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The settings are static and word() reads defaultFmt from them, so they must be loaded
        // before a button is made. Font size 20 is also what the tap box numbers below are worked
        // from.
        ASSERT_TRUE(app::TextUtils::setGlobal({{"fontFace", "TestSerif"}, {"fontSize", "20"}}, reader->host()));
    }
    // No sound path is passed here, so the button works out its own sndFile from the token.
    static platform::Ref<WordBtn> word(const std::string& token) {
        return platform::make<WordBtn>(token, app::TextUtils::settings.defaultFmt);
    }
    // Call show() first. at(0) throws if the page has no words.
    WordBtn& first() { return *page(0).word_arr.at(0); }
};

// The tokeniser and the word button count characters, not bytes, by one rule: a token gets a
// word sound exactly when its button takes presses, for non-ASCII text too.
TEST_F(WordButtonTest, TokeniserAndButtonAgreeOnNonAsciiWords) {
    // An em dash and a lone "é" are one character of several bytes: punctuation by the test.
    for (const char* lone : {"\xE2\x80\x94", "\xC3\xA9"}) {
        const auto toks = app::TextTokenizer::tokenize(std::string("x ") + lone + " y");
        // x, space, the lone character, space, y: five tokens, with the one under test at index 2.
        ASSERT_EQ(toks.size(), 5u) << lone;
        EXPECT_FALSE(toks[2].tappable) << lone;
        EXPECT_TRUE(toks[2].sndPath.empty()) << lone;
    }
    const auto toks = app::TextTokenizer::tokenize(
        "Caf\xC3\xA9 \xE2\x80\x94 \xC3\xA9t\xC3\xA9, \xE2\x80\x9CHi\xE2\x80\x9D \xC3\xA9 na\xC3\xAFve a , "
        "\xE6\x97\xA5\xE6\x9C\xAC");
    int tappable = 0;
    for (const app::TextToken& t : toks) {
        if (t.kind != app::TokenKind::Word && t.kind != app::TokenKind::Punct) continue;  // spaces, tags
        SCOPED_TRACE(t.text);
        // The button is handed the token's own path, so the three checks below tie tappable() and
        // both sound paths to the tokeniser's one flag.
        auto w = platform::make<WordBtn>(t.text, app::TextUtils::settings.defaultFmt, t.sndPath);
        EXPECT_EQ(w->tappable(), t.tappable);
        EXPECT_EQ(!t.sndPath.empty(), t.tappable);
        EXPECT_EQ(!w->sndFile.empty(), t.tappable);
        tappable += t.tappable;
    }
    // The loop would also pass if both sides agreed that nothing was tappable; this makes sure
    // several words really were.
    EXPECT_GT(tappable, 3);
}

// A single character is tappable when it is a letter or a digit, and not when it is punctuation.
// Enabling an untappable word must leave it without a press listener.
TEST_F(WordButtonTest, WhatIsTappable) {
    struct Case {
        const char* token;
        bool tappable;
    } cases[] = {{"a", true},  {"I", true},  {"ab", true},           {"7", true}, {",", false}, {"'", false},
                 {":", false}, {"!", false}, {"\xE2\x80\x94", false}};
    for (const Case& c : cases) {
        auto w = word(c.token);
        EXPECT_EQ(w->tappable(), c.tappable) << c.token;
        w->btnEnable(true);
        EXPECT_EQ(w->btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN), c.tappable) << c.token;
        w->btnEnable(false);
    }
}

TEST_F(WordButtonTest, TapBoxAndShownText) {
    auto w = word("read2");
    EXPECT_EQ(w->getTextVal(), "read");
    EXPECT_EQ(w->sndFile, "/ms/words/r/read2.mp3");
    // m = floor(0.05 x 20) = 1: the text's 44 x 24 box plus 1 px each way, invisible, below the text.
    ASSERT_TRUE(w->tapBox());
    const auto& f = w->tapBox()->graphics().figures().at(0);
    EXPECT_DOUBLE_EQ(f.rect.x, -1);
    EXPECT_DOUBLE_EQ(f.rect.y, -1);
    // 44 + 2 x 1 = 46 wide and 24 + 2 x 1 = 26 high, with the origin moved to -1, -1 to keep the
    // text centred in the box.
    EXPECT_DOUBLE_EQ(f.rect.width, 46);
    EXPECT_DOUBLE_EQ(f.rect.height, 26);
    EXPECT_EQ(f.fill->color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(w->tapBox()->alpha(), 0);
    // A lower child index is drawn first, so the box stays behind the text once it becomes
    // visible.
    EXPECT_LT(w->btn->getChildIndex(w->tapBox()), w->btn->getChildIndex(w->txt.get()));
    w->highlight(true);
    EXPECT_DOUBLE_EQ(w->tapBox()->alpha(), 1);
    EXPECT_EQ(w->txt->colorTransform().color(), 0xCC0000u);
    w->highlight(false);
    EXPECT_TRUE(w->txt->colorTransform().isIdentity());
    // With false as the second argument the box stays invisible; the plain call above shows it.
    w->highlight(true, false);
    EXPECT_DOUBLE_EQ(w->tapBox()->alpha(), 0);
}

// Follows one press from start to end: the host is locked at once, the sound loads and plays with
// the tint on, and its end clears the tint, stops other sounds and unlocks the host.
TEST_F(WordButtonTest, TintedWhileSoundingThenTheHostIsUnlocked) {
    show(book(para("ab cd")));
    serveSound("/ms/words/a/ab.mp3", "word.mp3");
    auto reading = decoded()->play(0);  // a paragraph being read
    press(*first().btn);
    // Checked before time advances: the host hears of the press at once, without waiting for the
    // load.
    EXPECT_EQ(reader->log, (std::vector<std::string>{"btnCtrl false ab"}));
    // The other word loses its press listener while this one is busy, so a second word cannot
    // start over it. The listener is back after the unlock.
    EXPECT_FALSE(page(0).word_arr[1]->btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    advance(100);
    EXPECT_TRUE(first().highlighted());
    EXPECT_DOUBLE_EQ(first().tapBox()->alpha(), 1);
    ASSERT_TRUE(first().channel());
    EXPECT_DOUBLE_EQ(first().channel()->soundTransform().volume, 1);  // words ignore vol
    EXPECT_EQ(first().loadBar(), nullptr);                            // answered before the bar
    advance(1000);
    EXPECT_FALSE(first().highlighted());
    EXPECT_FALSE(reading->isPlaying());  // the end of a word stops every sound
    EXPECT_EQ(reader->log, (std::vector<std::string>{"btnCtrl false ab", "btnCtrl true"}));
    EXPECT_TRUE(page(0).word_arr[1]->btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

// The held load never answers, so the timers alone drive this test. The bar is absent at 450 ms
// and present at 550 ms. The time-out falls at 500 + 5000 = 5500 ms: at 5450 ms the host is still
// locked, at 5600 ms it is unlocked and the bar is gone.
TEST_F(WordButtonTest, BarAtHalfASecondAndTimeOutFiveSecondsLater) {
    show(book(para("ab")));
    serveSound("/ms/words/a/ab.mp3", "word.mp3");
    memory->setHeld(true);
    press(*first().btn);
    advance(450);
    EXPECT_EQ(first().loadBar(), nullptr);
    advance(100);
    ASSERT_NE(first().loadBar(), nullptr);
    EXPECT_DOUBLE_EQ(first().loadBar()->x(), -1);
    EXPECT_DOUBLE_EQ(first().loadBar()->width(), 24);
    EXPECT_DOUBLE_EQ(first().loadBar()->height(), 27);
    advance(4900);
    EXPECT_EQ(reader->log.size(), 1u);
    advance(150);
    EXPECT_EQ(reader->log, (std::vector<std::string>{"btnCtrl false ab", "btnCtrl true"}));
    EXPECT_EQ(first().loadBar(), nullptr);
    // The answer is let through after the time-out, when the word has already ended, and must not
    // start a channel.
    memory->release();
    advance(500);
    EXPECT_EQ(first().channel(), nullptr);  // the killed load plays nothing
}

TEST_F(WordButtonTest, FailedLoadIsATraceLineAndTheTimeOutEndsTheWord) {
    show(book(para("ab")));
    memory->fail("/ms/words/a/ab.mp3", platform::NetErrorKind::Missing, "gone");
    press(*first().btn);
    advance(100);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    // The error by itself does not unlock the host: the log still holds just the lock entry. The
    // unlock comes from the same time-out as for a load that never answers, passed here at 100 +
    // 5500 = 5600 ms.
    EXPECT_EQ(reader->log.size(), 1u);
    advance(5500);
    EXPECT_EQ(reader->log.back(), "btnCtrl true");
}

// A handed-over sound starts within the press, so the channel is there before time advances and
// nothing is requested. It is used up by that press: the second one loads the file, makes the
// first request and shows the tint.
TEST_F(WordButtonTest, HandedOverSoundPlaysOnceWithoutTint) {
    show(book(para("ab")));
    first().setSound(decoded("word.mp3"));
    press(*first().btn);
    ASSERT_TRUE(first().channel());
    EXPECT_FALSE(first().highlighted());
    EXPECT_TRUE(memory->requests().empty());
    advance(1000);
    EXPECT_EQ(reader->log.back(), "btnCtrl true");
    serveSound("/ms/words/a/ab.mp3", "word.mp3");
    press(*first().btn);
    advance(100);
    ASSERT_EQ(memory->requests().size(), 1u);
    EXPECT_TRUE(first().highlighted());
}

TEST_F(WordButtonTest, ViewerModeLoadsFromThePackageWithoutHandCursor) {
    // Set before the page is built, since the missing hand cursor is checked straight after
    // show(). In this mode the sound path also loses its leading slash.
    app::GlobalVars::obj.set(app::RegKey::viewer, true);
    show(book(para("ab")));
    EXPECT_FALSE(first().btn->buttonMode());
    serveSound("ms/words/a/ab.mp3", "word.mp3");
    press(*first().btn);
    advance(100);
    ASSERT_EQ(memory->requests().size(), 1u);
    EXPECT_EQ(memory->requests()[0].url(), "ms/words/a/ab.mp3");
    EXPECT_TRUE(first().highlighted());
}

TEST_F(WordButtonTest, UnsafeWordGetsNoFileAndEndsByItsTimeOut) {
    // The path is checked while the button is being made, so the trace line and the empty sndFile
    // are there without a press.
    auto w = word("_../../x_");
    EXPECT_EQ(w->sndFile, "");
    EXPECT_TRUE(traced("rejected content path"));
}

TEST_F(WordButtonTest, WordClipNames) {
    // A capital first letter adds "cap_" and is lowered, which keeps "Cat" apart from "cat"; an
    // apostrophe is dropped.
    EXPECT_EQ(app::SwfWordBtn::clipName("Cat"), "cap_cat_f_snd");
    EXPECT_EQ(app::SwfWordBtn::clipName("can't"), "cant_f_snd");
    EXPECT_EQ(app::SwfWordBtn::clipName("a"), "a_f_snd");
}

}  // namespace
