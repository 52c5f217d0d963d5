#include "platform/sprite.h"

#include <SDL_image.h>

#include <map>

#include "platform/exit_error.h"
#include "platform/resources.h"

namespace platform {
namespace {

std::shared_ptr<const Sprite> Read(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    auto file = Resources::Find(path, ".svg");
    sprite->vector = file.has_value();
    if (!file) file = Resources::Find(path, ".png");
    if (!file) throw BadInput(Resources::DisplayName(path, ".svg") + ": picture missing");
    sprite->file = file->string();
    SDL_Surface* surface = IMG_Load(sprite->file.c_str());
    if (!surface) throw BadInput(sprite->file + ": cannot be read as a picture: " + IMG_GetError());
    sprite->width = surface->w;
    sprite->height = surface->h;
    SDL_FreeSurface(surface);
    return sprite;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const Sprite>> loaded;
    auto& slot = loaded[path];
    if (!slot) slot = Read(path);
    return slot;
}

}  // namespace platform
