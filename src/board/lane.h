#pragma once
#include "board/state_connect.h"
#include "platform/core/ref.h"

namespace Zenthar {

class Locate;

/// An edge of the board between two nodes, authored with the board; it has no direction, so A
/// and B may be given in either order.
struct Lane {
    platform::Ref<Locate> Location_A;
    platform::Ref<Locate> Location_B;
    StateConnect stateConnect = StateConnect::Connect;
};

}  // namespace Zenthar
