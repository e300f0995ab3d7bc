#pragma once
// The reading index as a hosting viewer runs it: the same buttons, activities, kill and colours
// as the app's own ZBIndexApp, but it loads its main index movie itself ("zabrel-index", stored
// as "zabrel-index2.2.12") or, given a section, just that section's index as a sub-index. It
// dispatches "ZB_LOADED" after every index movie has loaded, and gives the section index its own
// colour back after an activity. The app itself never makes one.
#include <string>

#include "app/shell/ReadingIndex.h"

namespace app {

class ZBIndex : public ReadingIndex {
public:
    static constexpr const char* ZBLoaded = "ZB_LOADED";

    // The host's settings panel (its child info_mc), switched on while the main index shows.
    class SettingsPanel {
    public:
        virtual ~SettingsPanel() = default;
        virtual void settingsOn(bool on) = 0;
    };

    explicit ZBIndex(platform::Object* host, const std::string& section = "");

protected:
    std::string requestPath(const std::string& indexName) const override;
    void indexLoadStarted() override;
    void indexLoaded() override;
    void afterActivityRemoved() override;
    const char* logName() const override { return "ZBIndex"; }

private:
    void loadOwn(const std::string& name, bool main);
    void ownArrived(bool main);
    void settings(bool on);
    void placeMainParts();

    platform::WeakRef<platform::MovieClip> loaded_;
    platform::Ref<platform::MovieClip> ownMain_;  // the main index movie it loaded itself
};

}  // namespace app
