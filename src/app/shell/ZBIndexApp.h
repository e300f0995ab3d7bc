#pragma once
// The reading index of the app: the main index (frame 1 of the main index movie) and the section
// indexes loaded on demand. The document class makes a fresh one each time the main index shows
// and adds it on top of the main index clip; the home button on a section index leads back
// through the activity host, which has the document class build a new one.
#include "app/shell/ReadingIndex.h"

namespace app {

class ZBIndexApp : public ReadingIndex {
public:
    ZBIndexApp(platform::Object* host, platform::MovieClip* mainClip);

protected:
    bool playAnime(const std::string& key, platform::MovieClip& btn) override;
    const char* logName() const override { return "ZBIndexApp"; }
};

}  // namespace app
