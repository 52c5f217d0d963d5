// Telling single, double and triple taps of one button apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/triple_click.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"

namespace {

using HackGameUI::TripleClick;

/// A detector on a button of its own, recording what it reports and on which frame.
struct Detector : testing_support::EngineFixture {
    Detector() {
        object = platform::GameObject::Create("Tapped");
        detector = object->AddComponent<TripleClick>();
        detector->button = object->AddComponent<platform::Button>();
        // The inner lambda reads `frame` when the event fires, not when it is registered, so each
        // entry carries the frame of its own report.
        const auto record = [this](const char* what) {
            return [this, what] { heard.push_back(what + ("@" + std::to_string(frame))); };
        };
        detector->onAtLeastOneClick.AddListener(record("first"));
        detector->onSingleClick.AddListener(record("single"));
        detector->onDoubleClick.AddListener(record("double"));
        detector->onTripleClick.AddListener(record("triple"));
        // One frame passes before the first tap, which is why the expected lists begin at
        // "first@1".
        Run(1);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The count goes up before the engine's frame runs, so a report fired inside that
            // frame carries its number.
            ++frame;
            Frames(1);
        }
    }
    platform::GameObject* object = nullptr;
    TripleClick* detector = nullptr;
    std::vector<std::string> heard;
    int frame = 0;
};

struct Taps {
    const char* name;
    std::vector<int> gaps;  ///< frames run after each tap (1/60 s each)
    std::vector<std::string> heard;
};

TEST(TripleClick, ReportsEachSequenceOnceAtItsTime) {
    // The limit is 0.25 s, 15 frames: a report waits 15 frames after its tap.
    const std::vector<Taps> cases{
        {"one tap", {30}, {"first@1", "single@16"}},
        {"two taps", {5, 30}, {"first@1", "double@21"}},
        {"three taps", {5, 5, 30}, {"first@1", "triple@11"}},
        {"a fourth tap starts anew",
         {5, 5, 5, 30},
         {"first@1", "triple@11", "first@16", "single@31"}},
        {"taps further apart than the limit",
         {20, 30},
         {"first@1", "single@16", "first@21", "single@36"}},
    };
    // With gaps of 5 and 30 the taps fall on frames 1 and 6, and the double is reported at 6 + 15
    // = 21. A third tap on frame 11 is reported at once, since no longer sequence has to be waited
    // for.
    for (const Taps& c : cases) {
        Detector d;
        for (int gap : c.gaps) {
            d.detector->Click(*d.object);
            d.Run(gap);
        }
        EXPECT_EQ(d.heard, c.heard) << c.name;
        EXPECT_EQ(d.detector->clickCount, 0) << c.name;
    }
}

TEST(TripleClick, IgnoresTapsOfAnotherButtonAndCountsThoseOfItsOwn) {
    Detector d;
    platform::GameObject* other = platform::GameObject::Create("Other");
    d.detector->Click(*other);
    d.Run(30);
    EXPECT_TRUE(d.heard.empty());

    // This tap goes through the button instead of calling `Click`. No frame follows, so the count
    // is still 1 when it is read.
    d.object->GetComponent<platform::Button>()->OnPointerClick({});
    EXPECT_EQ(d.detector->clickCount, 1) << "its object's button is the trigger it listens to";
}

}  // namespace
