#pragma once
// The registry's keys, each declared here once: a registry call takes a RegistryKey, never a
// text, so a misspelt key does not compile. A key that only a test uses is made in that test.
#include <string_view>

namespace app {

class RegistryKey {
public:
    explicit constexpr RegistryKey(const char* name) : name_(name) {}
    constexpr const char* name() const { return name_; }
    friend constexpr bool operator==(RegistryKey a, RegistryKey b) { return std::string_view(a.name_) == b.name_; }

private:
    const char* name_;
};

namespace RegKey {

// Written by the document class at start and kept across resets.
inline constexpr RegistryKey zblApp{"zblApp"};              // this build is the reading app
inline constexpr RegistryKey hybridApp{"hybridApp"};        // content comes from the site and is cached
inline constexpr RegistryKey hybridAppURL{"hybridAppURL"};  // the site base
inline constexpr RegistryKey viewer{"viewer"};              // a sample runs (not a subscriber's activity)
inline constexpr RegistryKey ms_folder{"ms_folder"};        // the folder of the spoken sounds
inline constexpr RegistryKey smallScreen{"smallScreen"};
inline constexpr RegistryKey iPadScreen{"iPadScreen"};
inline constexpr RegistryKey viewerVersion{"viewerVersion"};
inline constexpr RegistryKey deviceInfo{"deviceInfo"};                // the device letter of store links and agent
inline constexpr RegistryKey loadFile{"loadFile"};                    // the file loader, as a service
inline constexpr RegistryKey loadCompressedSnd{"loadCompressedSnd"};  // decodes MP3 bytes
inline constexpr RegistryKey showError{"showError"};                  // the file loader's error hook
inline constexpr RegistryKey app_system{"app_system"};                // the activity host
inline constexpr RegistryKey infoBtnPress{"infoBtnPress"};            // the info screen may open
inline constexpr RegistryKey auto_read{"auto_read"};                  // a book reads each page aloud as it opens
inline constexpr RegistryKey clearStorageDir{"clearStorageDir"};      // the file cache is emptied at start

// Written and read while an activity runs; a reset deletes them.
inline constexpr RegistryKey contentLoaded{"contentLoaded"};
inline constexpr RegistryKey contentCached{"contentCached"};  // every load prefers the cache
inline constexpr RegistryKey webContent{"webContent"};
inline constexpr RegistryKey commonPath{"commonPath"};
inline constexpr RegistryKey localSndPath{"localSndPath"};  // the prefix of a read button's sounds
inline constexpr RegistryKey swfWordBtn{"swfWordBtn"};      // pages build movie word buttons
inline constexpr RegistryKey rateVal{"rateVal"};
inline constexpr RegistryKey btnNumber{"btnNumber"};  // the face of the next number or dice clip
inline constexpr RegistryKey btnShape{"btnShape"};    // the face of the next shape clip
// The match-clocks game's bar, viewer, movie, animation and reward.
inline constexpr RegistryKey clock_nav_mc{"clock_nav_mc"};
inline constexpr RegistryKey clock_main_obj{"clock_main_obj"};
inline constexpr RegistryKey clock_act_mc{"clock_act_mc"};
inline constexpr RegistryKey clock_anime_mc{"clock_anime_mc"};
inline constexpr RegistryKey clock_reward_mc{"clock_reward_mc"};

}  // namespace RegKey
}  // namespace app
