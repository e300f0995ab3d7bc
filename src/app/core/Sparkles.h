#pragma once
// The sparkle burst effect: a new burst of 2 to 7 sparks starts only once every spark of the
// previous burst has shrunk away, so it sparkles without end until destroyed.
#include <vector>

#include "platform/display/Sprite.h"

namespace app {

class Spark;

class Sparkles : public platform::Sprite {
public:
    Sparkles();
    ~Sparkles() override;
    void init(double radius, int look);
    // Stops the bursts and every spark of the last burst where they are.
    void destroy();

    // The count of live sparks plus one (1: none alive).
    int count() const { return count_; }
    const std::vector<platform::Ref<Spark>>& sparks() const { return sparks_; }
    platform::Sprite& inner() { return *inner_; }

    void sparkGone() { --count_; }
    void onTick(platform::Event& e);

private:
    double radius_ = 10;
    int look_ = 1;
    platform::Ref<platform::Sprite> inner_;
    int count_ = 1;
    std::vector<platform::Ref<Spark>> sparks_;
};

}  // namespace app
