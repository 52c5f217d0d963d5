#pragma once
#include <string>

namespace platform {

/// Named drawing layers, drawn in the order they were first named ("Default" comes first).
/// Within a layer, a higher order draws on top.
struct SortingLayer {
    /// The layer's place in the drawing order, naming it on first use.
    static int Rank(const std::string& name);
};

}  // namespace platform
