/*
 * Runs one tappable word from press to finish. A press locks the host's buttons, then either plays
 * a sound handed over earlier or loads the word's file, with a load bar and a time-out guarding a
 * slow load. Played to its end, timed out or killed, a word finishes in wordCallExit, which clears
 * the state and unlocks the host. A load counter, raised by each new load and each exit, makes
 * late answers harmless.
 */
#include "app/text/WordBtn.h"

#include <cmath>

#include "app/core/Common.h"
#include "app/core/ContentPath.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/text/SoundLoad.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace app {

using namespace platform;

namespace {

bool viewerMode() { return GlobalVars::obj[RegKey::viewer].truthy(); }

// Only the display loses the marker: when checkIfHom accepts "read2" the text shows "read", while
// the sound path is still derived from the full token.
std::string shownText(const std::string& token) {
    return TextUtils::checkIfHom(token) ? token.substr(0, token.size() - 1) : token;
}

}  // namespace

WordBtn::WordBtn(Bare, const std::string& token, const TextFormat& format)
    : token_(token), format_(format), tint_(TextUtils::settings.HLtxtColor) {
    btn = make<Sprite>();
    btn->setMouseChildren(false);
    // A twentieth of the font size, rounded down: size 48 gives 2, and a format without a size
    // gives 0.
    m_ = std::floor(0.05 * format.size.value_or(0));
}

WordBtn::WordBtn(const std::string& token, const TextFormat& format, const std::string& sndPath)
    : WordBtn(Bare{}, token, format) {
    makeText(shownText(token));
    // Punctuation never sounds, so it gets no path (".." would be refused as one anyway).
    if (TextUtils::isTappable(shown_))
        sndFile = ContentPath::accept(sndPath.empty() ? TextUtils::wordSndPath(token) : sndPath);
    // The tap box: the text's bounds plus m each way, below the text, invisible until a word sounds.
    tapBox_ = make<Sprite>();
    tapBox_->graphics().beginFill(TextUtils::settings.HLbgColor, 1);
    tapBox_->graphics().drawRect(-m_, -m_, txt->width() + 2 * m_, txt->height() + 2 * m_);
    tapBox_->graphics().endFill();
    tapBox_->setAlpha(0);
    // Index 0 puts the box behind the text. It is drawn after makeText because its size comes from
    // the text field: with m_ 2, a 60 x 20 text gets a 64 x 24 box.
    btn->addChildAt(tapBox_, 0);
    finishButton();
}

WordBtn::~WordBtn() {
    if (loader_) loader_->kill();
    if (barCall_) barCall_->kill();
    if (timeout_) timeout_->kill();
}

void WordBtn::makeText(const std::string& shown) {
    shown_ = shown;
    txt = make<TextField>();
    txt->setEmbedFonts(true);
    txt->setSelectable(false);
    txt->setAutoSize(TextFieldAutoSize::Left);
    txt->setDefaultTextFormat(format_);
    txt->setText(shown_);
    btn->addChild(txt);
}

// Needs shown_, so makeText must run first. The button ignores the mouse until btnEnable(true).
void WordBtn::finishButton() {
    tappable_ = TextUtils::isTappable(shown_);
    btn->setName(shown_);
    btn->setMouseEnabled(false);
}

double WordBtn::layoutWidth() const { return txt->width(); }
double WordBtn::layoutHeight() const { return txt->height(); }

void WordBtn::btnEnable(bool on) {
    highlight(false);
    if (!tappable_) return;
    if (on) {
        EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(this, &WordBtn::wordCall));
        btn->setButtonMode(!viewerMode());
        btn->setMouseEnabled(true);
    } else {
        btn->setMouseEnabled(false);
        EventHandler::removeEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(this, &WordBtn::wordCall));
    }
}

void WordBtn::highlight(bool on, bool box) {
    if (on) {
        ColorTransform c;
        c.setColor(tint_);
        txt->setColorTransform(c);
        // Saved only on the first of several highlight(true) calls; a second one would otherwise
        // store the emptied list and lose the real filters.
        if (!highlighted_) savedFilters_ = txt->filters();
        txt->setFilters({});
        if (tapBox_ && box) tapBox_->setAlpha(1);
        highlighted_ = true;
    } else {
        txt->setColorTransform(ColorTransform());
        // Without the check, clearing a word that was never highlighted would replace its filters
        // with an empty list.
        if (highlighted_) txt->setFilters(savedFilters_);
        if (tapBox_) tapBox_->setAlpha(0);
        highlighted_ = false;
    }
}

void WordBtn::setSound(const Ref<Sound>& sound) {
    sound_ = sound;
    handedOver_ = static_cast<bool>(sound);
}

void WordBtn::wordCall(MouseEvent&) {
    TextUtils::btnCtrl(false, this);
    startWord();
}

// A handed-over sound needs no load; wordCallExit drops it afterwards, so the following press
// loads the file.
void WordBtn::startWord() {
    if (handedOver_ && sound_) {
        playSound(false);
        return;
    }
    startLoad();
}

void WordBtn::startLoad() {
    Common::cancel(barCall_);
    // A load that answers within half a second shows no bar, because onLoaded cancels this call.
    barCall_ = Tween::delayedCall(0.5, bind(this, &WordBtn::showBar));
    if (loader_) loader_->kill();
    loader_.reset();
    const unsigned id = ++loadId_;
    if (sndFile.empty()) {
        // A refused path: no file, so the word ends by its time-out, as for a missing file.
        trace("ioErrorHandler: no word sound for " + token_);
        return;
    }
    // Weak, so a pending request does not keep the button alive; the callbacks do nothing once it
    // is gone or a newer id is in force.
    WeakRef<WordBtn> self(this);
    LoadRequest r;
    r.onComplete = [self, id](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        if (WordBtn* w = self.get(); w && w->loadId_ == id) w->onLoaded(e, bytes);
    };
    r.onError = [self, id](const IOErrorEvent& e) {
        if (WordBtn* w = self.get(); w && w->loadId_ == id) w->onError(e.text());
    };
    r.writeFile = false;
    Ref<LoadFile> f = SoundLoad::load(sndFile, std::move(r), viewerMode() ? LoadFile::CANCEL_FILE_CHECK : "");
    // The load can answer before it returns. If that already ended the word, loadId_ has moved on
    // and the loader is not kept.
    if (loadId_ == id) loader_ = f;
}

void WordBtn::placeBar(DisplayObject& bar) {
    bar.setX(-m_);
    bar.setY(-m_);
    bar.setWidth(txt->width());
    bar.setHeight(txt->height() + 3);
}

int WordBtn::barIndex() const { return btn->getChildIndex(txt.get()); }

void WordBtn::showBar() {
    barCall_.reset();
    if (bar_ && bar_->parent()) bar_->parent()->removeChild(bar_.get());
    Ref<DisplayObject> bar = ClassSpace::get().create("pb");
    if (!bar) {
        // Without the common library a plain bar stands in.
        Ref<Sprite> s = make<Sprite>();
        s->graphics().beginFill(0x33CCFF, 0.5);
        s->graphics().drawRect(0, 0, 100, 10);
        s->graphics().endFill();
        bar = s;
    }
    bar->setName("pb");
    placeBar(*bar);
    // Taking the text's own index slips the bar beneath the text and above the tap box: box 0, bar
    // 1, text 2.
    btn->addChildAt(bar, std::max(0, barIndex()));
    bar_ = bar;
    Common::cancel(timeout_);
    // Counted from the bar's appearance, so a word without an answer ends about 5.5 seconds after
    // the press.
    timeout_ = Tween::delayedCall(5, bind(this, &WordBtn::wordCallExit));
}

void WordBtn::onLoaded(LoadEvent* e, const LoadRequest::Bytes& bytes) {
    loader_.reset();
    sound_ = SoundLoad::soundOf(e, bytes);
    handedOver_ = false;
    // Must precede playback, or the time-out could cut the word short.
    cancelTimers();
    playSound(true);
}

// Does not end the word: the delayed calls keep running, and the time-out unlocks the host.
void WordBtn::onError(const std::string& text) {
    loader_.reset();
    trace("ioErrorHandler: " + text);
}

void WordBtn::playSound(bool tint) {
    if (tint) highlight(true);
    // The old channel lets go of its listener first, so its completion cannot end the new
    // playback.
    if (channel_) EventHandler::removeEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &WordBtn::soundDone));
    channel_ = sound_->play(0);
    if (channel_)
        EventHandler::addEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &WordBtn::soundDone));
    else
        wordCallExit();
}

void WordBtn::soundDone(Event&) { wordCallExit(); }

void WordBtn::cancelTimers() {
    Common::cancel(barCall_);
    Common::cancel(timeout_);
    if (bar_ && bar_->parent()) bar_->parent()->removeChild(bar_.get());
    bar_.reset();
}

void WordBtn::kill() { wordCallExit(); }

void WordBtn::wordCallExit() {
    // Keeps the object alive to the last line, even if a step below releases the final outside
    // reference.
    Ref<WordBtn> hold(this);
    ++loadId_;
    if (loader_) loader_->kill();
    loader_.reset();
    cancelTimers();
    SoundMixer::stopAll();
    if (channel_) EventHandler::removeEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &WordBtn::soundDone));
    channel_.reset();
    highlight(false);
    sound_.reset();
    handedOver_ = false;
    // Comes last, so the host is unlocked only when this button is back at rest.
    TextUtils::btnCtrl(true);
}

}  // namespace app
