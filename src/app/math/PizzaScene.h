#pragma once
// One scene of the pizza activity: made when the frame enters its root frame, dropped when the
// child leaves it. A scene drives the children of that frame's `pizza` through the frame's
// shared services (sounds, clean-up, hints, drag, Next).
#include <string>

#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace app {

class DividePizza;

class PizzaScene : public platform::Object {
public:
    explicit PizzaScene(DividePizza& frame);
    ~PizzaScene() override;

    virtual void enter() = 0;
    // Detaches what the scene listens to outside its own frame's clips.
    virtual void leave() {}
    // Scenes 2 to 4: the piece the hints point at now and where it goes (null: no hint).
    virtual platform::DisplayObject* hintPiece() const { return nullptr; }
    virtual platform::DisplayObject* hintGoal() const { return nullptr; }

protected:
    platform::MovieClip* pizza() const;
    platform::MovieClip* part(const std::string& name) const;
    // The listeners the drags of scenes 1 to 3 put on the movie and the stage for the release.
    void listenForRelease(const platform::BoundMethod& onRelease);
    void stopListeningForRelease(const platform::BoundMethod& onRelease);

    DividePizza& frame_;
};

}  // namespace app
