/*
 * Records drawing calls as commands and later plays them back through SDL, limited to a region.
 * The recording methods fill in a command and pass it to Add with the area it reaches; Add stamps
 * on the current clip and works out the pixel bounds. Replay walks the commands in recorded order,
 * since later ones paint over earlier ones, and hands those whose bounds meet the region to Issue.
 * Clear has to come first in a frame, as it sets the output size and the starting clip. Textures
 * are held as plain pointers, so they must outlive the replay.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

/// The whole pixels `reach` touches, with a pixel more on every side for SDL's rounding.
SDL_Rect Covering(const SDL_FRect& reach) {
    // Floor, unlike a plain cast, also rounds negative positions outwards. A reach from x 10.2
    // with width 5 gives left 9 and right 17, so the box is 8 wide.
    const int left = static_cast<int>(std::floor(reach.x)) - 1;
    const int top = static_cast<int>(std::floor(reach.y)) - 1;
    const int right = static_cast<int>(std::ceil(reach.x + reach.w)) + 1;
    const int bottom = static_cast<int>(std::ceil(reach.y + reach.h)) + 1;
    return {left, top, right - left, bottom - top};
}

/// The upright box around `target` turned by `degrees` about its centre.
SDL_FRect TurnedReach(const SDL_FRect& target, double degrees) {
    // Taking absolute values makes the box the same for either direction of turn. A 100×20 target
    // at 90 degrees gets half sizes 11 and 51, so a box of 22×102 around the same centre, with the
    // spare pixel included.
    const double radians = degrees * M_PI / 180;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    const auto halfWidth = static_cast<float>((target.w * c + target.h * s) / 2 + 1);
    const auto halfHeight = static_cast<float>((target.w * s + target.h * c) / 2 + 1);
    const float x = target.x + target.w / 2;
    const float y = target.y + target.h / 2;
    return {x - halfWidth, y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

bool Equal(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Equal(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Equal(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Equal(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           Equal(a.color, b.color) && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
}

// SDL keeps these settings in the texture itself between draws, so they are set again before each
// copy; otherwise a texture shared by two commands would keep the tint of the first.
void SetTextureState(SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blend);
}

}  // namespace

void DrawList::Clear(int width, int height) {
    width_ = width;
    height_ = height;
    // output() reads the two fields just set, so this has to follow them.
    clip_ = output();
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Add(Command command, const SDL_FRect& reach) {
    command.clip = clip_;
    const SDL_Rect covered = Covering(reach);
    // A call that lies wholly outside the clip is still recorded, but with empty bounds, which
    // never pass the intersection test in Replay.
    if (!SDL_IntersectRect(&covered, &clip_, &command.bounds)) command.bounds = {};
    commands_.push_back(command);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command command;
    command.kind = Command::Kind::Fill;
    command.color = color;
    command.blend = blend;
    command.target = rect;
    Add(command, rect);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target,
                    SDL_Color tint, SDL_BlendMode blend) {
    Command command;
    command.kind = Command::Kind::Copy;
    command.texture = texture;
    command.color = tint;
    command.blend = blend;
    // The source rectangle is stored by value, so a flag has to remember that the caller passed
    // null.
    command.wholeSource = source == nullptr;
    if (source) command.source = *source;
    command.target = target;
    Add(command, target);
}

void DrawList::CopyTurned(SDL_Texture* texture, const SDL_FRect& target, double degrees,
                          SDL_RendererFlip flip, SDL_Color tint, SDL_BlendMode blend) {
    Command command;
    command.kind = Command::Kind::CopyTurned;
    command.texture = texture;
    command.color = tint;
    command.blend = blend;
    command.target = target;
    command.degrees = degrees;
    command.flip = flip;
    // A turned picture sticks out of its upright target, so the bounds come from the turned box.
    // Flipping stays within the same rectangle and needs no allowance.
    Add(command, TurnedReach(target, degrees));
}

void DrawList::Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount, SDL_BlendMode blend) {
    // Issue and Same take the address of the first vertex and index, so a command with none must
    // not get into the list.
    if (vertexCount <= 0 || indexCount <= 0) return;
    Command command;
    command.kind = Command::Kind::Triangles;
    command.texture = texture;
    command.blend = blend;
    // Offsets are kept because the arrays may move as they grow. The indices stay relative to the
    // command's own first vertex: with 4 vertices already stored, this command starts at 4 and its
    // index 0 means vertices_[4].
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    command.vertexCount = static_cast<uint32_t>(vertexCount);
    command.firstIndex = static_cast<uint32_t>(indices_.size());
    command.indexCount = static_cast<uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    float left = vertices[0].position.x;
    float right = left;
    float top = vertices[0].position.y;
    float bottom = top;
    for (int i = 1; i < vertexCount; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    Add(command, {left, top, right - left, bottom - top});
}

void DrawList::Issue(SDL_Renderer* renderer, const Command& command) const {
    switch (command.kind) {
        case Command::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, command.blend);
            SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            SDL_RenderFillRectF(renderer, &command.target);
            break;
        case Command::Kind::Copy:
            SetTextureState(command.texture, command.color, command.blend);
            SDL_RenderCopyF(renderer, command.texture,
                            command.wholeSource ? nullptr : &command.source, &command.target);
            break;
        case Command::Kind::CopyTurned:
            SetTextureState(command.texture, command.color, command.blend);
            // The null centre makes SDL turn about the middle of the target, which is what
            // TurnedReach assumes.
            SDL_RenderCopyExF(renderer, command.texture, nullptr, &command.target, command.degrees,
                              nullptr, command.flip);
            break;
        case Command::Kind::Triangles:
            // Without a texture, SDL takes the blend mode from the renderer and the colours from
            // the vertices alone.
            if (command.texture)
                SetTextureState(command.texture, command.color, command.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, command.blend);
            SDL_RenderGeometry(renderer, command.texture, &vertices_[command.firstVertex],
                               static_cast<int>(command.vertexCount), &indices_[command.firstIndex],
                               static_cast<int>(command.indexCount));
            break;
    }
}

void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect& region) const {
    // The negative size matches no real clip, so the first command drawn always sets its own.
    // After that the clip is sent to SDL only when it changes.
    SDL_Rect current{0, 0, -1, -1};
    for (const Command& command : commands_) {
        if (!SDL_HasIntersection(&command.bounds, &region)) continue;
        SDL_Rect clip{};
        SDL_IntersectRect(&command.clip, &region, &clip);
        if (!Equal(clip, current)) {
            SDL_RenderSetClipRect(renderer, &clip);
            current = clip;
        }
        Issue(renderer, command);
    }
    // Lifts the clip again, so that whatever draws next on this renderer is not confined to the
    // region.
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::Same(const Command& mine, const DrawList& other, const Command& theirs) const {
    // Bounds are left out because they follow from the geometry and clip compared here. Textures
    // are compared by address, not by content.
    if (mine.kind != theirs.kind || mine.texture != theirs.texture ||
        !Equal(mine.color, theirs.color) || mine.blend != theirs.blend ||
        mine.wholeSource != theirs.wholeSource || !Equal(mine.target, theirs.target) ||
        mine.degrees != theirs.degrees || mine.flip != theirs.flip ||
        !Equal(mine.clip, theirs.clip))
        return false;
    if (!mine.wholeSource && !Equal(mine.source, theirs.source)) return false;
    if (mine.kind != Command::Kind::Triangles) return true;
    // Starting offsets may differ between the lists for equal geometry, so only the counts and the
    // contents are compared.
    if (mine.vertexCount != theirs.vertexCount || mine.indexCount != theirs.indexCount)
        return false;
    for (uint32_t i = 0; i < mine.vertexCount; ++i)
        if (!Equal(vertices_[mine.firstVertex + i], other.vertices_[theirs.firstVertex + i]))
            return false;
    return std::memcmp(&indices_[mine.firstIndex], &other.indices_[theirs.firstIndex],
                       mine.indexCount * sizeof(int)) == 0;
}

}  // namespace platform
