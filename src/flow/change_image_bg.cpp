/*
 * Picks one of five background objects by the level's map type and activates it when the scene
 * starts. It switches nothing off, so the other four must already be inactive.
 */
#include "flow/change_image_bg.h"

#include "board/level_infor.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<ChangeImageBG> ChangeImageBG::instance;

void ChangeImageBG::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void ChangeImageBG::Start() {
    const LevelInfor* info = LevelInfor::instance.get();
    if (!info) return;
    // Points at the chosen field, so one check below covers both a type without a case and an
    // unset background.
    platform::Ref<platform::GameObject>* shown = nullptr;
    switch (info->typeMap) {
        case TypeMap::Tower:
            shown = &backGround_Cloud;
            break;
        case TypeMap::VoDai:
            shown = &backGround_VoDai;
            break;
        case TypeMap::CapSule:
            shown = &backGround_Capsui;
            break;
        case TypeMap::KameHouse:
            shown = &backGround_Kame;
            break;
        case TypeMap::XenBoHung:
            shown = &backGround_XenBoHung;
            break;
    }
    if (shown && *shown) (*shown)->SetActive(true);
}

}  // namespace Zenthar
