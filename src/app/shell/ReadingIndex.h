#pragma once
// What the reading index and its hosted twin share: the buttons of the shown index clip found
// and typed by their instance names, section index movies loaded on demand and put at the
// bottom of this container, reading activities created by full class name with
// (this as ContentHost, section, activity name) and put on top, bubbles, anime buttons, the
// info panel, the 30-second kill of every animation, and the background colours.
//
// Main mode shows the main index clip (given by the owner); section mode the root of the last
// loaded section index movie. Bubbles, the info panel, activities, the kill's clip stopping and
// destroy() act on the section clip only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/ContentHost.h"
#include "app/core/Destroyable.h"
#include "app/shell/HostedIndex.h"
#include "app/shell/IndexRules.h"
#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
class TextField;
}  // namespace platform

namespace app {

class AppSystem;
class LoadEvent;

class ReadingIndex : public platform::Sprite, public ContentHost, public HostedIndex, public Destroyable {
public:
    static constexpr double BUBBLE_CLOSE_S = 10;
    static constexpr double KILL_S = 30;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;
    // The maker's notice on the info panel; "CURRENT_YEAR" becomes the year in four digits.
    static std::string noticeText;

    ~ReadingIndex() override;

    // ContentHost.
    platform::MovieClip* main_bg() const override;
    void resetMainIndex() override;
    // HostedIndex.
    void setIndex() override;
    // Destroyable: the section clip back to frame 1, stopped.
    void destroy() override;

    std::uint32_t bgColor() const;

    // Handlers (pressed buttons are the events' current targets).
    void titleBtnHandler(platform::Event& e);
    void infoBtnHandler(platform::Event& e);
    void bubbleBtnHandler(platform::Event& e);
    void animeBtnHandler(platform::Event& e);
    void indexBtnHandler(platform::Event& e);
    void actBtnHandler(platform::Event& e);

    void btnEnable(bool on);
    void setMainIndex();
    void loadIndex(const std::string& name);
    void killAnimations();  // arms the 30-second kill
    void cancelKill();
    void killAll();

    // State, for the owner and tests.
    bool isMainIndex() const { return isMainIndex_; }
    const std::string& indexName() const { return indexName_; }
    const std::string& section() const { return section_; }
    const std::string& actName() const { return actName_; }
    platform::MovieClip* main_mc() const { return main_mc_.get(); }
    platform::MovieClip* index_mc() const { return index_mc_.get(); }
    platform::DisplayObject* content_mc() const { return content_mc_.get(); }
    platform::TextField* noticeField() const { return notice_.get(); }
    const std::vector<platform::WeakRef<platform::Sprite>>& btn_arr() const;
    const std::vector<platform::WeakRef<platform::MovieClip>>& anime_arr() const { return anime_arr_; }
    // The clip whose buttons show: the main clip in main mode, else the section clip.
    platform::MovieClip* shownClip() const;
    static AppSystem* appSystem();

protected:
    ReadingIndex(platform::Object* host, platform::MovieClip* mainClip);

    // Where the twin differs.
    virtual std::string requestPath(const std::string& indexName) const { return IndexRules::indexPath(indexName); }
    virtual void indexLoadStarted() {}
    virtual void indexLoaded();
    virtual void afterActivityRemoved() {}
    // Plays the anime button pressed under its key; false when the key has no case here.
    virtual bool playAnime(const std::string& key, platform::MovieClip& btn);
    virtual const char* logName() const = 0;

    std::vector<platform::WeakRef<platform::Sprite>>& list();
    void playAnimeFrom(platform::MovieClip& btn, int maxK, bool rearmKill);
    platform::MovieClip* shadowOf(const platform::MovieClip& btn, const std::string& key) const;
    void animeEnable(bool on);
    void closeBubbles();
    void onIndexInit(LoadEvent& e);
    void onIndexComplete();
    void onIndexError(const std::string& text);

    void titleEnd(platform::WeakRef<platform::MovieClip> clip);
    void bubbleClose(platform::WeakRef<platform::MovieClip> bubble);
    void animeEnd(platform::Event& e);
    void titleAnimeEnd(platform::Event& e);

    platform::Object* parent_obj_;
    platform::WeakRef<platform::MovieClip> main_mc_;
    // Held here too: cancelling every load (an activity's close road does) takes a loaded
    // movie's root off its parent, and the section index must come back after the activity.
    platform::Ref<platform::MovieClip> index_mc_;
    platform::Ref<platform::DisplayObject> content_mc_;
    platform::Ref<platform::TextField> notice_;
    std::vector<platform::WeakRef<platform::Sprite>> mainList_, sectionList_;
    std::vector<platform::WeakRef<platform::MovieClip>> anime_arr_;
    std::string indexName_ = "zabrel-index";
    std::string section_, actName_;
    bool isMainIndex_ = true;

    // What the kill must put right when it cuts an animation short.
    platform::WeakRef<platform::MovieClip> titleClip_;
    platform::WeakRef<platform::MovieClip> animeClip_;
    platform::WeakRef<platform::MovieClip> animeShadow_;
    bool animeTitle_ = false;
};

}  // namespace app
