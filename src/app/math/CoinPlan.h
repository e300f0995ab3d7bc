#pragma once
// What the coin sample shows: the four stages picked for a run and, for each stage, its scenes
// and the items (coin or object names) each scene lays out. Random draws come from
// platform::Random, so a test can fix them.
#include <string>
#include <vector>

namespace app {

class CoinPlan {
public:
    using Scene = std::vector<std::string>;

    // One of the four stage sequences, picked uniformly.
    static std::vector<std::string> pickSequence();
    static const std::vector<std::vector<std::string>>& sequences();
    // The movie child of a stage: its name up to "_" ("Stage2_10P" -> "Stage2").
    static std::string stageClip(const std::string& stage);
    // The coins of a stage, in the order they are laid out.
    static std::vector<std::string> coins(const std::string& stage);
    // The layout of stage 1-4: the count of sharing groups, then groups "kind_size".
    static std::string layout(int stageNumber);
    // The price asked on the end stage (5, 10 or 25), else 0.
    static int price(const std::string& stage);
    static bool isCoin(const std::string& item);
    static int coinValue(const std::string& coin);
    // The frame label of the season's background ("Default" for none).
    static std::string seasonLabel(const std::string& season);
    // The objects a scene of that kind may show, and the season's own ("" season: none).
    static std::vector<std::string> objects(const std::string& kind);
    static std::vector<std::string> seasonObjects(const std::string& season);

    // The scenes of a stage (1-4) with their items.
    static std::vector<Scene> scenes(const std::string& stage, int stageNumber, const std::string& season);
    // Coins left after the size-1 groups, shared over the groups as evenly as possible, shuffled.
    static std::vector<int> shares(int coinsLeft, int groups);
};

}  // namespace app
