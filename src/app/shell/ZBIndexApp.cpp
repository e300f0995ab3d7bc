#include "app/shell/ZBIndexApp.h"

#include "app/core/Basic.h"
#include "app/core/GlobalVars.h"
#include "app/shell/AppSystem.h"

namespace app {
using namespace platform;

ZBIndexApp::ZBIndexApp(Object* host, MovieClip* mainClip) : ReadingIndex(host, mainClip) {
    mainList_.clear();
    sectionList_.clear();
    anime_arr_.clear();
    if (AppSystem* as = appSystem()) as->uiLoader = true;
    setMainIndex();
}

bool ZBIndexApp::playAnime(const std::string& key, MovieClip& btn) {
    if (key != "titlezabrel") return ReadingIndex::playAnime(key, btn);
    // The title plays on from where it stands; the info button waits for it.
    GlobalVars::obj.set(RegKey::infoBtnPress, false);
    animeClip_ = WeakRef<MovieClip>(&btn);
    animeShadow_ = {};
    animeTitle_ = true;
    Basic::playMC(&btn, "", bind(this, &ZBIndexApp::titleAnimeEnd));
    return true;
}

}  // namespace app
