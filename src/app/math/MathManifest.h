#pragma once
// Registers the math activities by their full class names (called from the app's manifest).
namespace app {

class MathManifest {
public:
    MathManifest() = delete;
    static void exportAll();
};

}  // namespace app
