#pragma once
// What the command line chose, handed to every area that needs a part of it.
#include <string>

struct ProgramSettings {
    bool headless = false;
    std::string scriptFile;  // headless: empty or "-" reads standard input
    std::string packageDir;  // the app package
    std::string siteUrl;     // the content base for the site; empty: the bundled demo site
    std::string cacheDir;    // empty: the platform's default
    std::string dataDir;     // the local stores; empty: the platform's default
    int screenWidth = 1024;  // the screen the app sees (the window's first size)
    int screenHeight = 768;
    double fps = 0;       // 0: the movie's own frame rate
    std::string logFile;  // trace lines are also appended here
};
