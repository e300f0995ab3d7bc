#pragma once
// What a reading activity may ask of the index that opened it. The index is handed to the
// activity's constructor as a ContentHost*, with the section and the activity name:
//   ClassRegistry::instance().add<ZBBook, ContentHost*, std::string, std::string>("viewer.reading.ZBBook");
namespace platform {
class MovieClip;
}

namespace app {

class ContentHost {
public:
    virtual ~ContentHost() = default;
    // The background clip behind every index and activity; activities tint it.
    virtual platform::MovieClip* main_bg() const = 0;
    // Called at the end of the activity's close road, after it has removed its listeners and
    // loads: the index removes the activity and shows itself again.
    virtual void resetMainIndex() = 0;
};

}  // namespace app
