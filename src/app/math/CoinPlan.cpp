/*
 * Builds the item lists of the coin sample from fixed tables; chance decides only which sequence
 * runs, how coins are spread and which objects fill the remaining places. A caller picks a
 * sequence, then gives each stage name and its number from 1 to 4 to scenes(), which reads the
 * layout, takes the stage's coins, splits them with shares() and fills one scene per group. The
 * tables are joined by plain strings, so a renamed stage, kind or season must change in every
 * function that compares it.
 */
#include "app/math/CoinPlan.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/core/Random.h"

namespace app {

namespace {

int draw(int n) { return platform::Random::below(n); }

// The list must not be empty, as an index is drawn from its size. The result refers into the list
// and lasts only as long as it does.
const std::string& pick(const std::vector<std::string>& list) { return list[platform::Random::below(list.size())]; }

}  // namespace

const std::vector<std::vector<std::string>>& CoinPlan::sequences() {
    static const std::vector<std::vector<std::string>> SEQ = {
        {"Stage1", "Stage2_5P1N", "Stage3_1N2D", "StageEnd_25"},
        {"Stage1", "Stage2_10P", "Stage3_1N2D", "StageEnd_5"},
        {"Stage1", "Stage2_5P1N", "Stage3_5N", "StageEnd_10"},
        {"Stage1", "Stage2_10P", "Stage3_5N", "StageEnd_25"},
    };
    return SEQ;
}

// The 4 must match the number of rows in sequences(): a row added there is not picked until this
// bound grows too.
std::vector<std::string> CoinPlan::pickSequence() { return sequences()[static_cast<std::size_t>(draw(4))]; }

// A name without "_" comes back whole, since find() then gives npos: "Stage1" stays "Stage1".
std::string CoinPlan::stageClip(const std::string& stage) { return stage.substr(0, stage.find('_')); }

std::vector<std::string> CoinPlan::coins(const std::string& stage) {
    static const std::map<std::string, std::vector<std::string>> COINS = {
        {"Stage1", {"Penny", "Penny", "Penny", "Penny", "Penny"}},
        {"Stage2_5P1N", {"Penny", "Penny", "Penny", "Penny", "Penny", "Nickel"}},
        {"Stage2_10P", std::vector<std::string>(10, "Penny")},
        {"Stage3_1N2D", {"Nickel", "Dime", "Dime"}},
        {"Stage3_5N", std::vector<std::string>(5, "Nickel")},
        {"StageEnd_25", {"Nickel", "Dime", "Quarter"}},
        {"StageEnd_5", {"Nickel", "Quarter", "Dime"}},
        {"StageEnd_10", {"Quarter", "Dime", "Nickel"}},
    };
    // An unknown stage gives an empty list rather than an error.
    auto it = COINS.find(stage);
    return it == COINS.end() ? std::vector<std::string>{} : it->second;
}

// The leading number must equal the count of groups that do not end in "_1", because shares()
// makes that many entries. Stage 2 says 4 for one float_3 and three roof_3; its coin_1 is not
// counted.
std::string CoinPlan::layout(int stageNumber) {
    switch (stageNumber) {
        case 1:
            return "3,coin_1,line_3,line_3,line_3,coin_1";
        case 2:
            return "4,float_3,coin_1,roof_3,roof_3,roof_3";
        case 3:
            return "2,pole_3,pole_3,coin_1";
        default:
            return "0,coin_3";
    }
}

// Compares the full stage name, so the short form from stageClip(), "StageEnd", gives 0.
int CoinPlan::price(const std::string& stage) {
    if (stage == "StageEnd_5") return 5;
    if (stage == "StageEnd_10") return 10;
    if (stage == "StageEnd_25") return 25;
    return 0;
}

bool CoinPlan::isCoin(const std::string& item) { return coinValue(item) > 0; }

// Zero doubles as "not a coin", which isCoin() relies on; a new coin needs a value above zero
// here.
int CoinPlan::coinValue(const std::string& coin) {
    if (coin == "Penny") return 1;
    if (coin == "Nickel") return 5;
    if (coin == "Dime") return 10;
    if (coin == "Quarter") return 25;
    return 0;
}

std::string CoinPlan::seasonLabel(const std::string& season) {
    if (season == "fall") return "BackToSchool";
    if (season == "halloween") return "Halloween";
    if (season == "winter") return "Winter";
    if (season == "valentine") return "ValentinesDay";
    if (season == "clover") return "StPatricksDay";
    return "Default";
}

std::vector<std::string> CoinPlan::objects(const std::string& kind) {
    if (kind == "line") return {"Pants", "Shirt1", "Shirt2", "Shirt3", "Sheet1"};
    if (kind == "roof") return {"Dish", "RoofVent1"};
    if (kind == "float") return {"Flower"};
    if (kind == "pole") return {"Shoes1", "Shoes2"};
    return {};
}

std::vector<std::string> CoinPlan::seasonObjects(const std::string& season) {
    if (season == "fall") return {"Pencil", "Book1", "Book2"};
    if (season == "clover") return {"Clover"};
    if (season == "winter") return {"Snowflake1"};
    if (season == "halloween") return {"Pumpkin"};
    if (season == "valentine") return {"Heart"};
    return {};
}

std::vector<int> CoinPlan::shares(int coinsLeft, int groups) {
    std::vector<int> out;
    for (int left = groups; left > 0; --left) {
        // Rounds up, so earlier groups take the surplus and the last takes exactly what is left.
        // For 9 coins over 4 groups: 12/4 = 3, then 8/3 = 2, 5/2 = 2 and 2/1 = 2, nine in all.
        const int share = (coinsLeft + left - 1) / left;
        out.push_back(share);
        coinsLeft -= share;
    }
    // Fisher-Yates over the shared draw.
    for (int i = static_cast<int>(out.size()) - 1; i > 0; --i)
        std::swap(out[static_cast<std::size_t>(i)], out[static_cast<std::size_t>(draw(i + 1))]);
    return out;
}

std::vector<CoinPlan::Scene> CoinPlan::scenes(const std::string& stage, int stageNumber, const std::string& season) {
    std::vector<std::string> parts;
    std::stringstream ss(layout(stageNumber));
    for (std::string p; std::getline(ss, p, ',');) parts.push_back(p);
    const int sharing = parts.empty() ? 0 : std::stoi(parts[0]);
    const std::vector<std::string> all = coins(stage);
    std::vector<Scene> out;
    // The end stage shows its coins together as one scene. It must leave before the loop below,
    // because objects() has nothing for the kind "coin".
    if (stageNumber >= 4) {
        out.push_back(all);
        return out;
    }
    int single = 0;
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (parts[i].ends_with("_1")) ++single;
    // Each "_1" group takes one coin of its own, so those are set aside first: Stage2_5P1N has 6
    // coins and one such group, leaving 5 to share over 4 groups.
    std::vector<int> share = shares(static_cast<int>(all.size()) - single, sharing);
    std::size_t nextCoin = 0, nextShare = 0;
    // Hands out coins in table order across all scenes; braced lists evaluate left to right, so
    // that order holds inside a scene too. Penny stands in once the list runs out.
    auto coin = [&] { return nextCoin < all.size() ? all[nextCoin++] : std::string("Penny"); };
    const std::vector<std::string> seasonal = seasonObjects(season);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string kind = parts[i].substr(0, parts[i].find('_'));
        Scene scene;
        if (parts[i].ends_with("_1")) {
            scene.push_back(coin());
            out.push_back(scene);
            continue;
        }
        const int n = nextShare < share.size() ? share[nextShare++] : 1;
        bool firstObject = true;
        auto object = [&] {
            // The first object of each group is seasonal whenever the season has objects, and uses
            // no draw for that choice; a later one is seasonal one time in three.
            const bool useSeason = !seasonal.empty() && (firstObject || draw(3) == 0);
            firstObject = false;
            // The lambda returns a string by value, so the name is copied before the temporary
            // list from objects() is destroyed.
            return useSeason ? pick(seasonal) : pick(objects(kind));
        };
        if (n >= 3) {
            scene = {coin(), coin(), coin()};
        } else if (n == 2) {
            const std::string o = object();
            scene = {o, coin(), coin()};
        } else {
            // The draw covers 0 to 18, ten of them even, so the coin comes last slightly more
            // often than in the middle.
            const bool even = draw(19) % 2 == 0;
            const std::string a = object();
            if (even) {
                const std::string b = object();
                scene = {a, b, coin()};
            } else {
                const std::string c = coin();
                scene = {a, c, object()};
            }
        }
        out.push_back(scene);
    }
    return out;
}

}  // namespace app
