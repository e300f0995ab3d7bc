#include "app/reading/BookMiniGame.h"

namespace app {

std::string BookMiniGame::className(const std::string& clipName, std::string* gameName) {
    std::size_t at = clipName.find(CLIP_PREFIX);
    if (at == std::string::npos) return "";
    // The game name runs from the tenth character on.
    std::string game = clipName.size() > 9 ? clipName.substr(9) : "";
    if (gameName) *gameName = game;
    if (game.empty()) return "";
    if (game == "ZBMorning" || game == "ZBYayGung") return std::string(CLASS_PREFIX) + "ZBChinese";
    return CLASS_PREFIX + game;
}

}  // namespace app
