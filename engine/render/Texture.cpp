#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
uint64_t g_liveDevice = 0;
}

Texture::Texture(Image image) : image_(std::move(image)) {}

Texture::~Texture() {
    // A copy on a device that is gone was freed with the device.
    if (handle_ && serial_ == g_liveDevice) SDL_DestroyTexture(handle_);
}

void Texture::setImage(Image image) {
    image_ = std::move(image);
    dirty_ = true;
}

void Texture::markChanged(const RectI& rect) {
    const RectI r = RectI::intersect(rect, {0, 0, image_.width(), image_.height()});
    if (r.empty()) return;
    if (changed_.empty()) {
        changed_ = r;
        return;
    }
    const int x0 = std::min(changed_.x, r.x), y0 = std::min(changed_.y, r.y);
    const int x1 = std::max(changed_.x + changed_.w, r.x + r.w), y1 = std::max(changed_.y + changed_.h, r.y + r.h);
    changed_ = {x0, y0, x1 - x0, y1 - y0};
}

void Texture::setLiveDevice(uint64_t serial) { g_liveDevice = serial; }
uint64_t Texture::liveDevice() { return g_liveDevice; }

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer, uint64_t deviceSerial) {
    if (image_.empty() || !renderer) return nullptr;
    if (serial_ != deviceSerial) {
        handle_ = nullptr;  // belonged to an earlier device
        serial_ = deviceSerial;
        dirty_ = true;
    }
    if (!dirty_ && handle_ && !changed_.empty()) {
        const Rgba* first = image_.data() + static_cast<size_t>(changed_.y) * image_.width() + changed_.x;
        SDL_Rect r{changed_.x, changed_.y, changed_.w, changed_.h};
        SDL_UpdateTexture(handle_, &r, first, image_.width() * 4);
        changed_ = {};
        ++uploads_;
        return handle_;
    }
    if (!dirty_) return handle_;
    if (handle_) {
        // A fresh texture rather than new pixels in the old one: the old one may
        // still be read by the frame the driver is drawing, and writing into it
        // would make the driver finish that frame first.
        SDL_DestroyTexture(handle_);
        handle_ = nullptr;
    }
    if (!handle_) {
        handle_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image_.width(),
                                    image_.height());
        if (!handle_) {
            Log::error(std::string("cannot create a texture: ") + SDL_GetError());
            dirty_ = false;
            return nullptr;
        }
        handleW_ = image_.width();
        handleH_ = image_.height();
        SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
        // Pixel art stays sharp at any zoom.
        SDL_SetTextureScaleMode(handle_, SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(handle_, nullptr, image_.data(), image_.width() * 4);
    dirty_ = false;
    changed_ = {};
    ++uploads_;
    return handle_;
}

}  // namespace engine
