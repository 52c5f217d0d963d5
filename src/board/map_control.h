#pragma once
#include <vector>

#include "board/lane.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace Zenthar {

class Locate;

/// The normal-mode board's graph: its edges, the questions the hero asks of them, the arrows
/// around the hero's node and the hint played node by node.
class MapControl : public platform::Component {
public:
    static platform::Ref<MapControl> instance;

    /// Every edge of the board, authored.
    std::vector<Lane> lane;
    /// The arrow to copy, and the arrows now shown.
    platform::Prefab direct;
    std::vector<platform::Ref<platform::GameObject>> listDirect;
    /// The edges of the node asked about last, each seen from that node (A is the node).
    std::vector<Lane> arraylane;
    /// Every node, authored; not read here.
    std::vector<platform::Ref<Locate>> arrayLocate_;
    /// The solution path in order.
    std::vector<platform::Ref<Locate>> listLocateDirection;
    int countHint = 0;

    const std::vector<Lane>& Lanes() const { return lane; }
    const std::vector<platform::Ref<Locate>>& ListHint() const { return listLocateDirection; }

    void Awake() override;

    /// Some edge joins the two nodes, in either order.
    bool CheckConnectLocation(const Locate* location1, const Locate* location2) const;
    /// Fills `arraylane` with the edges touching `obj`, as seen from it, and returns it.
    std::vector<Lane>& CheckLocation(Locate* obj);
    /// Some neighbour of the node is not locked (the edge's state aside).
    bool CheckTheWay(Locate* locateCurrent);
    /// Shows an arrow toward every open, unlocked neighbour; with no node, restarts the level.
    void Direct(Locate* currentLocate);
    void RemoveListDirect();
    /// False only when an edge from `Locate1` to `Locate2` is blocked.
    bool CheckConnectOfLocate(Locate* Locate1, Locate* Locate2);
    /// Sets the state of every authored edge joining the two nodes.
    void SetConnect(const Locate* Locate1, const Locate* Locate2, StateConnect state);
    /// Numbers the nodes of the solution path one by one, half a second apart.
    void ShowHintLane();

private:
    platform::Coroutine WaitSometimeToShowHint();
};

}  // namespace Zenthar
