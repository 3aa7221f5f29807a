#pragma once
#include <cstdint>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Pixels kept on the CPU and, while a drawing device exists, copied to it.
// Atlas pages and rendered texts are textures. The device copy is made on
// first draw and refreshed after setImage, so a texture outlives any number
// of devices (tests start and stop the engine many times in one process).
class Texture {
public:
    explicit Texture(Image image = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    void setImage(Image image);
    // Pixels changed in place (a glyph added to a page): only that rectangle
    // goes to the device again, into the same device texture.
    Image& pixels() { return image_; }
    void markChanged(const RectI& rect);
    // How many times the pixels went to a device (tests, diagnostics).
    int uploads() const { return uploads_; }
    // Every pixel is fully covered (said by whoever made the image): drawn
    // without blending unless the draw itself is translucent.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    // Engine side: the device copy, made or refreshed when needed; null when
    // the image is empty or the device refused it.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer, uint64_t deviceSerial);
    // The device that currently exists (0: none). Copies made for an older
    // device died with it and are made again.
    static void setLiveDevice(uint64_t serial);
    static uint64_t liveDevice();

private:
    Image image_;
    SDL_Texture* handle_ = nullptr;
    uint64_t serial_ = 0;
    int handleW_ = 0, handleH_ = 0;
    bool dirty_ = true;
    RectI changed_;  // dirty region of a device copy that is otherwise current
    int uploads_ = 0;
    bool opaque_ = false;
};

}  // namespace engine
