/*
 * Keeps a row's ready state in the claim button's sprite itself: SetReady picks the face and
 * IsReady reads it back by comparison, so a missing button, Image or ready sprite reads as not
 * ready.
 */
#include "menus/finish_mission.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Zenthar {

bool FinishMission::IsReady() const {
    const auto* face = btnTake ? btnTake->GetComponent<platform::Image>() : nullptr;
    return face && arrImgBtn[0] && face->sprite == arrImgBtn[0];
}

void FinishMission::SetReady(bool ready) {
    if (btnTake)
        if (auto* face = btnTake->GetComponent<platform::Image>())
            face->sprite = arrImgBtn[ready ? 0 : 1];
    if (imgNoti) imgNoti->gameObject().SetActive(ready);
}

}  // namespace Zenthar
