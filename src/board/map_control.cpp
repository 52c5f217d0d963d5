/*
 * Answers questions about the board's edges and shows the player what they allow. CheckLocation
 * turns the undirected edges around a node into records that start at it, and CheckTheWay, Direct
 * and CheckConnectOfLocate work from those records in the shared arraylane. SetConnect changes the
 * authored edges, so later questions see the new state, while arrows already shown stay until
 * RemoveListDirect. The hint runs apart from this, as a coroutine that steps countHint.
 */
#include "board/map_control.h"

#include <cmath>

#include "board/locate.h"
#include "board/play_screen.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr double kHintStepSeconds = 0.5;

bool Joins(const Lane& edge, const Locate* a, const Locate* b) {
    return (edge.Location_A == a && edge.Location_B == b) ||
           (edge.Location_A == b && edge.Location_B == a);
}

}  // namespace

platform::Ref<MapControl> MapControl::instance;

void MapControl::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

bool MapControl::CheckConnectLocation(const Locate* location1, const Locate* location2) const {
    for (const Lane& edge : lane)
        if (Joins(edge, location1, location2)) return true;
    return false;
}

// The result is arraylane itself, so the next call, even one made through Direct or CheckTheWay,
// rewrites it. An edge authored from node 3 to node 5 comes back as 5 to 3 when asked about 5. The
// records are copies: changing one leaves the board's edge alone.
std::vector<Lane>& MapControl::CheckLocation(Locate* obj) {
    arraylane.clear();
    for (const Lane& edge : lane) {
        if (edge.Location_A == obj)
            arraylane.push_back({obj, edge.Location_B, edge.stateConnect});
        else if (edge.Location_B == obj)
            arraylane.push_back({obj, edge.Location_A, edge.stateConnect});
    }
    return arraylane;
}

// A blocked edge to an unlocked neighbour still counts as a way on, although Direct draws no arrow
// for it.
bool MapControl::CheckTheWay(Locate* locateCurrent) {
    for (const Lane& record : CheckLocation(locateCurrent))
        if (record.Location_A == locateCurrent && record.Location_B && !record.Location_B->IsLock)
            return true;
    return false;
}

// New arrows are added to those already listed, so RemoveListDirect has to run before the next
// node's arrows are shown.
void MapControl::Direct(Locate* currentLocate) {
    if (!currentLocate) {
        if (PlayScreen* screen = PlayScreen::current.get()) screen->OnClick_Reset();
        return;
    }
    const platform::Vector3 from = currentLocate->transform().position();
    for (const Lane& record : CheckLocation(currentLocate)) {
        const Locate* next = record.Location_B.get();
        if (record.Location_A != currentLocate || !next || next->IsLock ||
            record.stateConnect != StateConnect::Connect)
            continue;
        const platform::Vector3 to = next->transform().position();
        // With this node at (0, 0) and the neighbour at (2, 0), the arrow stands at (1, 0) and is
        // turned by 180 degrees.
        const platform::Vector3 middle{from.x + (to.x - from.x) / 2, from.y + (to.y - from.y) / 2,
                                       0};
        platform::GameObject* arrow = platform::Instantiate(direct, middle);
        // Turned by the angle of the way back, from the neighbour to this node.
        const float angle = std::atan2(from.y - to.y, from.x - to.x) * kDegreesPerRadian;
        arrow->transform().SetLocalEulerAngles({0, 0, angle});
        listDirect.emplace_back(arrow);
    }
}

void MapControl::RemoveListDirect() {
    for (auto arrow = listDirect.rbegin(); arrow != listDirect.rend(); ++arrow)
        if (*arrow) platform::Destroy(arrow->get());
    listDirect.clear();
}

// Two nodes that share no edge also give true, so a caller that needs a real edge must ask
// CheckConnectLocation as well.
bool MapControl::CheckConnectOfLocate(Locate* Locate1, Locate* Locate2) {
    for (const Lane& record : CheckLocation(Locate1))
        if (record.Location_A == Locate1 && record.Location_B == Locate2 &&
            record.stateConnect == StateConnect::NotConnect)
            return false;
    return true;
}

void MapControl::SetConnect(const Locate* Locate1, const Locate* Locate2, StateConnect state) {
    for (Lane& edge : lane)
        if (Joins(edge, Locate1, Locate2)) edge.stateConnect = state;
}

void MapControl::ShowHintLane() {
    if (listLocateDirection.empty()) return;
    countHint = 0;
    StartCoroutine(WaitSometimeToShowHint());
}

platform::Coroutine MapControl::WaitSometimeToShowHint() {
    while (countHint < static_cast<int>(listLocateDirection.size())) {
        if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
        // An empty entry still uses up its number and its half second: if the second is empty, the
        // badges read 1, then 3.
        if (Locate* node = listLocateDirection[countHint].get()) {
            if (node->direction) node->direction->SetActive(true);
            node->SetNumber(countHint + 1);
        }
        ++countHint;
        co_await platform::WaitForSeconds(kHintStepSeconds);
    }
}

}  // namespace Zenthar
