#pragma once
// What the privacy and terms windows ask of the document class.
namespace app {

class WebWindowHost {
public:
    virtual ~WebWindowHost() = default;
    // Reopens the info screen, as its button does but with no press.
    virtual void infoBtnHandler() = 0;
    // The page could not be loaded; the window and its "Information" button stay usable.
    virtual void privacyLoadError() = 0;
};

}  // namespace app
