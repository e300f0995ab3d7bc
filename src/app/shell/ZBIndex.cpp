/*
 * Loads one index movie for a hosting viewer, either the main index or a single section's, and
 * hands it to the inherited reading index. The constructor picks the kind and starts the load;
 * onInit puts the clip on display, and onComplete lets ownArrived() set up the index and announce
 * it with ZBLoaded. Section indexes loaded later by the base class come through indexLoaded(),
 * which sends the same event. The host's settings panel is turned on once the main index is ready
 * and off when another index load starts.
 */
#include "app/shell/ZBIndex.h"

#include <exception>

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/DisplayInfo.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/shell/AppSystem.h"
#include "platform/core/Trace.h"

namespace app {
using namespace platform;

ZBIndex::ZBIndex(Object* host, const std::string& section) : ReadingIndex(host, nullptr) {
    if (section.empty()) {
        loadOwn("zabrel-index", true);
        return;
    }
    if (AppSystem* as = appSystem()) as->subIndex = true;
    loadOwn(section + "-index", false);
}

std::string ZBIndex::requestPath(const std::string& indexName) const {
    // Only the main index has a path of its own; indexName_ keeps the short name, and section
    // names such as "abc-index" go to the base class.
    if (indexName == "zabrel-index") return "/mi/tovel/index/zabrel-index2.2.12_v";
    return ReadingIndex::requestPath(indexName);
}

// Runs from the constructor, so the virtual calls in here reach this class's versions, not those
// of a class derived from it.
void ZBIndex::loadOwn(const std::string& name, bool main) {
    isMainIndex_ = main;
    indexName_ = name;
    if (main) {
        if (AppSystem* as = appSystem()) as->initIndex(this, bgColor(), LOADER_COLOUR);
    } else if (auto* host = dynamic_cast<DisplayObjectContainer*>(parent_obj_)) {
        host->addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
    }
    LoadRequest req;
    req.writeFile = true;
    // The load can outlive this object, so the callbacks hold it weakly and do nothing once it is
    // gone.
    WeakRef<ZBIndex> self(this);
    req.onInit = [self](LoadEvent& ev) {
        ZBIndex* s = self.get();
        if (!s || !ev.content()) return;
        s->loaded_ = WeakRef<MovieClip>(ev.content());
        // Stopped before it goes on display, so that its timelines do not play on their own; index
        // 0 puts it beneath any children already there.
        DisplayInfo::stopAll(*ev.content());
        s->addChildAt(Ref<DisplayObject>(ev.content()), 0);
    };
    req.onComplete = [self, main](LoadEvent*, const LoadRequest::Bytes&, const std::string&) {
        if (auto* s = self.get()) s->ownArrived(main);
    };
    req.onError = [self](const IOErrorEvent& ev) {
        if (auto* s = self.get()) s->onIndexError(ev.text());
    };
    LoadFile::load(requestPath(name), req);
}

void ZBIndex::ownArrived(bool main) {
    // A listener to the event sent at the end may drop the index, so it holds itself until this
    // returns.
    Ref<ZBIndex> keep(this);
    MovieClip* root = loaded_.get();
    // Null when onInit brought no content or the clip has since been released; the load then
    // counts as an error and no ZBLoaded is sent.
    if (!root) {
        onIndexError("the index movie " + indexName_ + " gave no clip");
        return;
    }
    AppSystem* as = appSystem();
    if (main) {
        // main_mc_ is only a weak reference, so this strong one keeps the movie alive while it is
        // off the display list. Both are set before placeMainParts(), which reads main_mc_.
        ownMain_ = Ref<MovieClip>(root);
        main_mc_ = WeakRef<MovieClip>(root);
        if (as) as->updateIndex(root);
        placeMainParts();
        setMainIndex();
        settings(true);
    } else {
        index_mc_ = Ref<MovieClip>(root);
        Basic::rmvGlimLoader();
        if (as) as->resetIndex(0xFFFFFF, nullptr, false);
        setIndex();
    }
    // Sent last, so listeners find the index already set up.
    Event loaded(ZBLoaded);
    dispatchEvent(loaded);
}

void ZBIndex::placeMainParts() {
    MovieClip* m = main_mc_.get();
    if (!m) return;
    if (auto* o = m->getChildByName("_btn_preference_index")) AppFuncs::shiftObjX(*o, "right");
    if (auto* o = m->getChildByName("logo_pelloway")) AppFuncs::shiftObjX(*o, "right");
    if (auto* o = m->getChildByName("_btn_preference_rotate")) AppFuncs::shiftObjX(*o, "left");
}

void ZBIndex::settings(bool on) {
    // Does nothing while the viewer entry is set, or when the host is no container or has no
    // info_mc of the panel type.
    if (GlobalVars::obj[RegKey::viewer].truthy()) return;
    auto* host = dynamic_cast<DisplayObjectContainer*>(parent_obj_);
    auto* panel = host ? host->getChild<SettingsPanel>("info_mc") : nullptr;
    if (!panel) return;
    // The panel belongs to the host; an exception from it is traced here so that it cannot break
    // off the index setup.
    try {
        panel->settingsOn(on);
    } catch (const std::exception& ex) {
        trace(std::string("ZBIndex: settingsOn failed: ") + ex.what());
    }
}

void ZBIndex::indexLoadStarted() { settings(false); }

void ZBIndex::indexLoaded() {
    // The base class finishes its own work first, so listeners to the event see its result.
    ReadingIndex::indexLoaded();
    Event loaded(ZBLoaded);
    dispatchEvent(loaded);
}

void ZBIndex::afterActivityRemoved() {
    if (AppSystem* as = appSystem()) as->resetIndex(bgColor(), nullptr, false);
}

}  // namespace app
