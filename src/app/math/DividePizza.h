#pragma once
// The pizza fractions activity: the viewer of the sample and the frame of its seven scenes, one
// scene per frame of the pizza movie's root (toppings, halves, quarters, fraction labels,
// cutting, eating, naming). The frame owns what every scene shares: loading, the nav bar and
// the change of scene, the sound strip `soundMC` and the title, the step clean-up, the glow,
// the help hints, the drag of a piece and closing. Each scene is its own class, made when its
// frame is entered.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/math/ActivityViewer.h"
#include "platform/core/Geometry.h"
#include "platform/text/TextField.h"

namespace platform {
class Event;
class MouseEvent;
}  // namespace platform

namespace app {

class PizzaScene;
class SoundStrip;
class SparkleGenerator;
class SparkGenPt;

class DividePizza : public ActivityViewer {
public:
    static constexpr const char* CLASS_NAME = "viewer.math.multiply_divide.DividePizza";
    static constexpr const char* MOVIE_PATH = "/mi/math2/multiply-divide/divide-pizza_v";
    static constexpr const char* RATE_CODE = "mathdiv02";
    static constexpr std::uint32_t TINT = 0x3D7B27;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;
    static constexpr double NEXT_DELAY_S = 3;
    static constexpr double NEXT_FADE_S = 0.5;
    static constexpr double HAND_LIFE_S = 30;
    static constexpr double HAND_OFFSET = 30;
    static constexpr double HAND_SCALE = 1.5;
    static constexpr double SWAY_SHIFT = 20;
    static constexpr double SWAY_DELAY_S = 1;
    static constexpr double SWAY_S = 4;
    static constexpr double MISS_ORB_S = 5;
    static constexpr double HAND_S = 15;
    static constexpr platform::Point CENTRE_OF_PIZZA{370, 400};
    static constexpr int SCENES = 7;

    DividePizza(SampleHost* mainMc, SampleHost* parentObj);
    ~DividePizza() override;

    static void registerClass();

    // The full clean-up of the close road.
    void killAll();
    // Nothing calls it on this activity.
    void appLostFocus() {}
    bool writeFile() const { return false; }

    // ---- what the scenes share ----
    platform::MovieClip* movie() const { return mc_.get(); }
    platform::MovieClip* pizza() const;
    // A clip of the root or of `pizza` by instance name (null when the frame has none).
    platform::MovieClip* rootClip(const std::string& name) const;
    platform::MovieClip* pizzaClip(const std::string& name) const;
    SoundStrip* strip() const { return strip_.get(); }
    int frame() const;

    // Plays the names one after the other on the strip; the title is locked until the last ends.
    void playSound(const std::vector<std::string>& names);
    void playSound(const std::string& name) { playSound(std::vector<std::string>{name}); }
    void playSound(std::initializer_list<std::string> names) { playSound(std::vector<std::string>(names)); }
    // The clean-up before a step.
    void removeTweens(bool killEverything = true, bool keepTexts = false);
    // The movie's children take presses again, or none.
    void enableTouchScreen();
    void disableTouchScreen();
    static void glow(platform::DisplayObject* obj);
    static void unglow(platform::DisplayObject* obj);
    static bool glowing(const platform::DisplayObject* obj);

    // The toppings chosen in scene 1, in the order dropped.
    std::vector<std::string>& toppings() { return toppings_; }
    // Makes the chosen toppings opaque in a slice (or a piece that holds them directly).
    void showToppings(platform::DisplayObjectContainer* slice) const;
    void showToppingsOnSlices(platform::DisplayObjectContainer* piece, int slices) const;

    // Hints on top of the movie, taking no mouse input.
    SparkleGenerator* orb(platform::DisplayObject* target);
    void swayingOrb(platform::DisplayObject* target, double distance);
    void hand(platform::DisplayObject* piece, platform::DisplayObject* goal);
    // Scenes 2 to 4: the orb now (or after `orbDelay` s) and the hand 15 s after the call, both
    // on what the scene names as the next piece when they come due.
    void scheduleHints(double orbDelay);
    void clearHand();
    // Another orb container of the movie, for scenes that keep several (they clear their own).
    platform::Ref<SparkleGenerator> extraOrb(platform::DisplayObject* target);
    void dropHint(platform::Ref<SparkleGenerator>& hint);
    // An orb added to the activity itself at a point of its space.
    void orbAt(platform::Point p);
    SparkleGenerator* currentOrb() const { return sg_.get(); }

    // The piece follows the pointer in the space of `pizza`, from its origin.
    void startDrag(platform::DisplayObject* piece);
    void stopDrag();
    platform::DisplayObject* dragged() const { return dragMc_.get(); }
    platform::Point dragPos() const { return dragPos_; }

    // Next after 3 s, fading in; or at once.
    void showNextLater();
    void showNextNow(bool opaque = true);
    void setBackShown(bool shown);
    void hideNext();
    platform::MovieClip* nextButton() const { return next_; }
    platform::MovieClip* backButton() const { return back_; }

    // The texts of scenes 5 and 6, made as their table gives them; null while absent.
    platform::TextField* text(const std::string& name) const;
    platform::TextField* makeText(const std::string& name, double size, std::uint32_t colour, platform::Point at,
                                  double width, double height = 0);
    void removeText(const std::string& name);

    // Scene 5's cut, read by scene 6.
    int division() const { return division_; }
    void setDivision(int d) { division_ = d; }
    std::array<platform::Point, 8>& slicePositions() { return slicePos_; }

    PizzaScene* scene() const { return scene_.get(); }
    platform::DisplayObject* loader() const { return loader_.get(); }
    const std::vector<platform::Ref<SparkleGenerator>>& hints() const { return hints_; }

    // Next, Back and close, as the bar's buttons run them.
    void onNext();
    void onBack();
    void onClose();

protected:
    void tearDown() override;

private:
    void arrived(platform::Ref<platform::MovieClip> movie);
    void enterScene(int frame);
    void nextPress(platform::Event& e);
    void backPress(platform::Event& e);
    void closePress(platform::Event& e);
    void titlePress(platform::Event& e);
    void dragMove(platform::MouseEvent& e);
    void soundEnded(const std::string& name);
    void fadeNextIn();
    void orbDue();
    void handDue();
    void removeLoader();
    platform::Ref<SparkleGenerator> newHint(bool points);
    void forgetHint(SparkleGenerator* g);

    platform::Ref<platform::MovieClip> mc_;
    platform::Ref<SoundStrip> strip_;
    platform::Ref<PizzaScene> scene_;
    platform::MovieClip* close_ = nullptr;
    platform::MovieClip* next_ = nullptr;
    platform::MovieClip* back_ = nullptr;
    platform::Ref<platform::DisplayObject> loader_;
    std::vector<std::string> toppings_;
    platform::Ref<SparkleGenerator> sg_;
    platform::Ref<SparkGenPt> hand_;
    std::vector<platform::Ref<SparkleGenerator>> hints_;  // every hint container the activity made
    platform::WeakRef<platform::DisplayObject> dragMc_;
    platform::Point dragPos_{};
    std::vector<platform::Ref<platform::TextField>> texts_;
    int division_ = 0;
    std::array<platform::Point, 8> slicePos_{};
};

}  // namespace app
