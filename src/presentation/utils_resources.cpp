/*
 * Loads packaged pictures by path, singly or a folder at a time, and can put one on a newly
 * created object.
 */
#include <set>

#include "platform/core/game_object.h"
#include "platform/io/resources.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/utils.h"

namespace Core::Util {

std::shared_ptr<const platform::Sprite> Utils::LoadSprite(const std::string& pathName) {
    return platform::Sprite::Load(pathName);
}

std::vector<std::shared_ptr<const platform::Sprite>> Utils::LoadListSprite(
    const std::string& path) {
    // The set merges both extensions into one sorted sequence; appending the lists would put each
    // .svg before the first .png. Order is by character, so "a10.png" precedes "a2.png".
    std::set<std::string> pictures;
    for (const char* extension : {".svg", ".png"})
        for (std::string& picture : platform::Resources::List(path, extension))
            pictures.insert(std::move(picture));
    std::vector<std::shared_ptr<const platform::Sprite>> sprites;
    for (const std::string& picture : pictures) sprites.push_back(platform::Sprite::Load(picture));
    return sprites;
}

platform::GameObject* Utils::CreateObjectFromResource(const std::string& path,
                                                      platform::Vector3 pos) {
    // The object is named after the file: "icons/coin.png" gives "coin.png". Without a slash, npos
    // + 1 wraps to 0 and the whole path is the name.
    auto* object = platform::GameObject::Create(path.substr(path.rfind('/') + 1));
    object->transform().SetPosition(pos);
    object->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Load(path);
    return object;
}

}  // namespace Core::Util
