#pragma once
// The manifest the document class calls first. Its body is empty; it is where the app's
// classes created by full class name are registered, so the linker keeps them.
namespace app {

class ZabrelManifest {
public:
    ZabrelManifest() = delete;
    // The app's `export()` (a reserved word here).
    static void exportAll();
};

}  // namespace app
