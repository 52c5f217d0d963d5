/*
 * Stores a layer's rank beside its name, so sorting compares integers, not strings.
 */
#include "platform/render/renderer_2d.h"

#include "platform/render/sorting_layer.h"

namespace platform {

void Renderer2D::SetSortingLayerName(std::string name) {
    sortingLayer_ = SortingLayer::Rank(name);
    sortingLayerName_ = std::move(name);
}

}  // namespace platform
