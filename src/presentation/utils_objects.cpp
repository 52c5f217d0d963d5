/*
 * Changes, parents and copies scene objects, either at once or after a wait. DelayActiveObj starts
 * IEDelayActiveObject on a component, and that routine ends in SetActiveObject, whose null check
 * skips an object that has gone in the meantime.
 */
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "presentation/utils.h"

namespace Core::Util {

void Utils::SetText(platform::GameObject* obj, std::string txt) {
    // The child count is checked first because the next line takes child 0 unconditionally.
    if (!obj || obj->transform().childCount() == 0) return;
    auto* label = obj->transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
    if (label) label->SetText(std::move(txt));
}

void Utils::SetActiveObject(platform::GameObject* obj, bool isActive) {
    if (obj) obj->SetActive(isActive);
}

void Utils::SetParent(platform::GameObject* child, platform::GameObject* parent) {
    // Parent takes its arguments in the opposite order and dereferences both, hence the check and
    // the swap.
    if (child && parent) Parent(parent, child);
}

void Utils::Parent(platform::GameObject* objParent, platform::GameObject* objChild) {
    objChild->transform().SetParent(&objParent->transform());
}

platform::GameObject* Utils::CreateObjectFromPrefab(const platform::Prefab& objInPrefabl,
                                                    float posX, float posY) {
    return platform::Instantiate(objInPrefabl, {posX, posY, 0});
}

platform::Coroutine Utils::InsObject(float t, platform::Prefab obj, platform::Vector3 point,
                                     float time) {
    // The prefab and the point are by-value parameters, so the routine keeps its own copies and
    // the caller's may be gone when the wait ends.
    co_await platform::WaitForSeconds(t);
    platform::Destroy(platform::Instantiate(obj, point), time);
}

platform::GameObject* Utils::InstanceObject(float, const platform::Prefab&, platform::Vector3) {
    return nullptr;
}

void Utils::DelayActiveObj(platform::Component* _mono, platform::GameObject* _obj, bool _isActive,
                           float _time) {
    _mono->StartCoroutine(IEDelayActiveObject(_obj, _isActive, _time));
}

platform::Coroutine Utils::IEDelayActiveObject(platform::Ref<platform::GameObject> _obj,
                                               bool _isActive, float _time) {
    co_await platform::WaitForSeconds(_time);
    SetActiveObject(_obj.get(), _isActive);
}

void Utils::SetFalseBool(bool, bool, bool, bool, bool, bool) {}

}  // namespace Core::Util
