/*
 * Plays an animated clip as the word's action. startWord makes sure the clip movie is loaded, show
 * places and starts the clip, and frameTick waits for its last frame. The close button, the
 * delayed close and the end of an in-place clip all lead to finish, which takes the clip down and
 * ends the word with kill.
 */
#include "app/text/SwfWordBtn.h"

#include <cctype>

#include "app/core/EventHandler.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadFile.h"
#include "app/text/SoundLoad.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app {

using namespace platform;

// Works on its own copy, so the caller's format keeps its colour.
TextFormat SwfWordBtn::black(TextFormat f) {
    f.color = 0x000000;
    return f;
}

SwfWordBtn::SwfWordBtn(const std::string& token, const TextFormat& format) : WordBtn(token, black(format)) {}

SwfWordBtn::~SwfWordBtn() {
    if (closeCall_) closeCall_->kill();
    if (movieLoad_) movieLoad_->kill();
}

// "Don't" gives "cap_dont_f_snd". Only the first character decides the prefix, so a capital after
// an opening quote mark gets none. The casts to unsigned char are needed because the character
// functions are undefined for negative values.
std::string SwfWordBtn::clipName(const std::string& word) {
    std::string name;
    if (!word.empty() && std::isupper(static_cast<unsigned char>(word[0]))) name = "cap_";
    for (char c : word)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + "_f_snd";
}

void SwfWordBtn::startWord() {
    // The clip of the word "a" serves as the sign that the movie is already loaded.
    if (ClassSpace::get().has("a_f_snd")) {
        show();
        return;
    }
    // The load may outlive the button, so the answers hold it weakly and do nothing once it is
    // gone.
    WeakRef<SwfWordBtn> self(this);
    LoadRequest r;
    r.localPath = true;
    r.onComplete = [self](LoadEvent*, const LoadRequest::Bytes&, const std::string&) {
        if (SwfWordBtn* w = self.get()) {
            w->movieLoad_.reset();
            w->show();
        }
    };
    r.onError = [self](const IOErrorEvent& e) {
        trace("ioErrorHandler: " + e.text());
        if (SwfWordBtn* w = self.get()) {
            w->movieLoad_.reset();
            w->kill();
        }
    };
    movieLoad_ = SoundLoad::load(kWordMovie, std::move(r));
}

void SwfWordBtn::show() {
    clip_ = ClassSpace::get().createClip(clipName(shown_));
    if (!clip_) {
        trace("word clip not found: " + clipName(shown_));
        kill();
        return;
    }
    box_ = ClassSpace::get().createClip("WordBox");
    if (box_) {
        box_->setX(516);
        box_->setY(495);
        box_->addChild(clip_);
        // Added to the root, so the box's position counts in root coordinates and not in the
        // button's.
        if (DisplayObject* root = btn->root(); root && root->asContainer()) root->asContainer()->addChild(box_);
        if (auto* close = box_->getChild<Sprite>("close_btn"))
            EventHandler::addEvent(close, MouseEvent::MOUSE_DOWN, bind(this, &SwfWordBtn::closePressed));
    } else {
        clip_->setScale(1.2);
        txt->setVisible(false);
        btn->addChild(clip_);
    }
    clip_->gotoAndPlay(2);
    EventHandler::addEvent(clip_.get(), Event::ENTER_FRAME, bind(this, &SwfWordBtn::frameTick));
}

void SwfWordBtn::frameTick(Event&) {
    if (!clip_ || clip_->currentFrame() != clip_->totalFrames()) return;
    clip_->stop();
    // Without this the stopped clip would match its last frame again on every frame and schedule
    // more closes.
    EventHandler::removeEvent(clip_.get(), Event::ENTER_FRAME, bind(this, &SwfWordBtn::frameTick));
    if (box_)
        closeCall_ = Tween::delayedCall(10, bind(this, &SwfWordBtn::closeBox));
    else
        finish();
}

void SwfWordBtn::closePressed(MouseEvent&) {
    Ref<SwfWordBtn> hold(this);
    closeBox();
    // After the end of the word, whose stop-all would cut the click.
    LibrarySound::play("switchToggle");
}

void SwfWordBtn::closeBox() { finish(); }

void SwfWordBtn::finish() {
    // Keeps the button alive through kill, which runs last.
    Ref<SwfWordBtn> hold(this);
    // The close button may come before the delayed call has fired; left running, that call would
    // finish the word a second time.
    if (closeCall_) closeCall_->kill();
    closeCall_.reset();
    if (clip_) {
        // The box can be closed in mid-clip, when frameTick is still listening.
        EventHandler::removeEvent(clip_.get(), Event::ENTER_FRAME, bind(this, &SwfWordBtn::frameTick));
        if (clip_->parent()) clip_->parent()->removeChild(clip_.get());
    }
    if (box_ && box_->parent()) box_->parent()->removeChild(box_.get());
    clip_.reset();
    box_.reset();
    txt->setVisible(true);
    kill();
}

}  // namespace app
