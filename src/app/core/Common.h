#pragma once
// A bounded random whole number.
namespace app {

class Common {
public:
    // Draws floor(random * max) until the draw is at least min. Callers keep min below max
    // (max 0 gives 0). A range no draw can meet is a trace line and gives min, instead of
    // drawing for ever.
    static int getRnd(int max, int min = 0);
};

}  // namespace app
