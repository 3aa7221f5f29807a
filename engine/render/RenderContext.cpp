/*
 * Builds a frame as an ordered command list beside shared vertex and index arrays, then replays
 * that list to the backend in submit(). The sprite, slice and texture calls compute corners and
 * texture coordinates and end in drawQuad; it and drawGeometry ask use() for an open batch, which
 * is the last command in the list. Clears and clip changes flush first, so they keep their place
 * between draws. Call beginFrame() before building: submit() leaves the lists filled, and a second
 * submit would replay them.
 */
#include "engine/render/RenderContext.h"

#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Limits how far a batch may grow by joining: 65536 vertices, or 16384 quads. A single larger
// drawGeometry call is not split; it gets a batch to itself.
constexpr size_t kMaxBatchVertices = 1u << 16;

// std::lround(clamp01(c) * 255) without the library call (every quad pays
// four): the same byte for every float, NaN included.
uint8_t channel(float c) {
    const float x = math::clamp01(c) * 255.0f;
    // Negated on purpose: a comparison with NaN is false, so NaN leaves here as 0 instead of
    // reaching the int conversion, which is undefined for it.
    if (!(x >= 0.0f)) return 0;
    const int whole = static_cast<int>(x);
    // Rounds halves up: 0.5 becomes 127.5, whole is 127, the remainder 0.5 adds one, and the byte
    // is 128.
    return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

void setColor(RenderVertex& v, const Color& c) {
    if (c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f) {  // most sprites are untinted
        v.r = v.g = v.b = v.a = 255;
        return;
    }
    v.r = channel(c.r);
    v.g = channel(c.g);
    v.b = channel(c.b);
    v.a = channel(c.a);
}

// Texture coordinates of a sprite's rectangle, flips applied; order TL, TR, BR, BL.
void spriteUvs(const Sprite& s, bool flipX, bool flipY, Vec2 out[4]) {
    // Callers return early on an empty sprite, because the texture is dereferenced here. A
    // rectangle with x 16 and width 16 in a texture 64 wide gives u from 0.25 to 0.5; flipX swaps
    // the two and leaves the corner order alone.
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.w) / tw;
    float v0 = s.rect.y / th, v1 = (s.rect.y + s.rect.h) / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    out[0] = {u0, v0}, out[1] = {u1, v0}, out[2] = {u1, v1}, out[3] = {u0, v1};
}
}  // namespace

void RenderContext::beginFrame() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    batchOpen_ = false;
    stats_ = {};
}

void RenderContext::use(Texture* texture, int vertices) {
    if (batchOpen_) {
        const Command& b = commands_.back();
        // An open batch means the last command is a Draw, since clears and clip changes close it
        // before adding their own command. Joining needs the same texture and room for all the new
        // vertices.
        if (b.texture == texture && static_cast<size_t>(b.vertexCount + vertices) <= kMaxBatchVertices) return;
        flush();
    }
    Command c{};
    c.kind = Command::Kind::Draw;
    c.texture = texture;
    // The batch starts at the current end of both arrays. Offsets are stored rather than pointers,
    // because the arrays may move as they grow.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.firstIndex = static_cast<int>(indices_.size());
    commands_.push_back(c);
    batchOpen_ = true;
}

void RenderContext::flush() {
    if (!batchOpen_) return;
    batchOpen_ = false;
    // A batch that received no indices is dropped, so it is neither sent nor counted.
    if (commands_.back().indexCount == 0) {
        commands_.pop_back();
        return;
    }
    ++stats_.drawCalls;
}

void RenderContext::clear(const Color& color) {
    flush();
    Command c{};
    c.kind = Command::Kind::Clear;
    c.color = color;
    commands_.push_back(c);
}

// Records the clip now in force rather than the push or pop, so submit() can replay it without a
// stack of its own. The batch must already be flushed, or use() would take this command for a
// Draw.
void RenderContext::recordClip() {
    Command c{};
    c.kind = Command::Kind::Clip;
    c.clipped = !clips_.empty();
    if (c.clipped) c.clip = clips_.back();
    commands_.push_back(c);
}

namespace {
// The area of a triangle inside a rectangle: the triangle clipped edge by
// edge (at most 9 corners), then the shoelace formula.
double clippedArea(Vec2 a, Vec2 b, Vec2 c, const RectI& r) {
    Vec2 poly[2][10] = {{a, b, c}};
    int n = 3, cur = 0;
    const float lo[2] = {static_cast<float>(r.x), static_cast<float>(r.y)};
    const float hi[2] = {static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h)};
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        // Edges run left, top, right, bottom: the low bit picks the axis, and 2 and 3 are the
        // upper bounds. Each pass reads one buffer and writes the other.
        const int axis = edge & 1;
        const bool upper = edge >= 2;
        const float bound = upper ? hi[axis] : lo[axis];
        auto inside = [&](Vec2 p) { return upper ? (axis ? p.y : p.x) <= bound : (axis ? p.y : p.x) >= bound; };
        const Vec2* in = poly[cur];
        Vec2* out = poly[cur ^ 1];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vec2 p = in[i], q = in[(i + 1) % n];
            const bool pin = inside(p), qin = inside(q);
            if (pin) out[m++] = p;
            if (pin != qin) {
                const float pv = axis ? p.y : p.x, qv = axis ? q.y : q.x;
                // The two ends lie on different sides of the bound, so the divisor is not zero.
                // From -2 to 6 with bound 0, t is 0.25.
                const float t = (bound - pv) / (qv - pv);
                out[m++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
            }
        }
        n = m;
        cur ^= 1;
    }
    double twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 p = poly[cur][i], q = poly[cur][(i + 1) % n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    // The sum's sign depends on the winding, which flips and rotations can reverse, hence the
    // absolute value. Corners (0,0), (4,0), (0,4) sum to 16, an area of 8.
    return std::fabs(twice) * 0.5;
}
}  // namespace

void RenderContext::countFill(const Command& c, const RectI& area) {
    // Must match the blend flag that submit() passes to drawGeometry, or the blended count stops
    // describing what was sent.
    const bool blended = !(c.texture && c.texture->opaque()) || c.translucent;
    double sum = 0;
    for (int i = 0; i + 2 < c.indexCount; i += 3) {
        const int* idx = indices_.data() + c.firstIndex + i;
        const RenderVertex* v = vertices_.data() + c.firstVertex;
        // Triangles that overlap are each counted in full, so the sum can exceed the screen's
        // area.
        sum += clippedArea(v[idx[0]].position, v[idx[1]].position, v[idx[2]].position, area);
    }
    stats_.filledPixels += sum;
    if (blended) stats_.blendedPixels += sum;
}

void RenderContext::submit() {
    flush();
    const Vec2i size = backend_->outputSize();
    const RectI screen{0, 0, size.x, size.y};
    RectI area = screen;
    if (countFill_) stats_.screenPixels = static_cast<double>(size.x) * size.y;
    // Uploads first: a texture changed in the middle of drawing would make
    // the driver finish everything drawn so far before it can take the pixels.
    for (const Command& c : commands_)
        if (c.kind == Command::Kind::Draw && c.texture) backend_->prepareTexture(*c.texture);
    for (const Command& c : commands_) {
        switch (c.kind) {
        case Command::Kind::Clear: backend_->clear(c.color); break;
        case Command::Kind::Clip:
            backend_->setClip(c.clipped ? &c.clip : nullptr);
            // A clip may reach past the screen, and pixels out there must not count as filled.
            area = c.clipped ? RectI::intersect(screen, c.clip) : screen;
            break;
        case Command::Kind::Draw:
            // Pointers are taken only now, when the arrays have stopped growing. Indices are
            // relative to the batch's first vertex, so the vertex pointer is offset to match.
            backend_->drawGeometry(c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                                   indices_.data() + c.firstIndex, c.indexCount,
                                   !(c.texture && c.texture->opaque()) || c.translucent);
            if (countFill_) countFill(c, area);
            break;
        }
    }
    // A clip still pushed at the end would otherwise stay set on the backend.
    if (!clips_.empty()) backend_->setClip(nullptr);
}

void RenderContext::drawQuad(Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], const Color& color) {
    use(texture, 4);
    Command& b = commands_.back();
    const int base = b.vertexCount;  // indices count from the batch's first vertex
    RenderVertex v;
    setColor(v, color);
    // Tests the rounded byte, not the float: an alpha of 0.999 rounds to 255 and counts as opaque.
    if (v.a < 255) b.translucent = true;
    RenderVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = v;
        quad[i].position = corners[i];
        quad[i].uv = uvs[i];
    }
    vertices_.insert(vertices_.end(), quad, quad + 4);
    // Two triangles share the diagonal from top-left to bottom-right. The second quad of a batch
    // has base 4 and gets 4, 5, 6, 4, 6, 7.
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
    b.vertexCount += 4;
    b.indexCount += 6;
    ++stats_.quads;
}

void RenderContext::drawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                                 int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    use(texture, vertexCount);
    Command& b = commands_.back();
    const int base = b.vertexCount;
    // Stops at the first translucent vertex, and skips the scan when the batch is already marked.
    for (int i = 0; i < vertexCount && !b.translucent; ++i) b.translucent = vertices[i].a < 255;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // The caller's indices start at its own first vertex; with 8 vertices already in the batch,
    // index 2 becomes 10.
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    b.vertexCount += vertexCount;
    b.indexCount += indexCount;
}

void RenderContext::drawSprite(const Sprite& sprite, const RectF& dst, const Color& color, bool flipX, bool flipY) {
    if (!sprite) return;
    Vec2 uv[4];
    spriteUvs(sprite, flipX, flipY, uv);
    Vec2 c[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
    drawQuad(sprite.texture, c, uv, color);
}

void RenderContext::drawSprite(const Sprite& sprite, Vec2 position, Vec2 size, float rotation, const Color& color,
                               bool flipX, bool flipY) {
    if (!sprite) return;
    Vec2 uv[4];
    spriteUvs(sprite, flipX, flipY, uv);
    // Offsets from the pivot in a y-up frame, turned, then put on the y-down screen.
    float left = -sprite.pivot.x * size.x, right = left + size.x;
    // A pivot of (0.5, 0) and size 20 by 40 give left -10, right 10, bottom 0 and top 40.
    float bottom = -sprite.pivot.y * size.y, top = bottom + size.y;
    Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    float r = rotation * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    Vec2 c[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = local[i];
        // Subtracting the turned y flips it to the screen: at 90 degrees the offset (10, 0) lands
        // 10 pixels above the position, which is a counter-clockwise turn.
        c[i] = {position.x + p.x * cs - p.y * sn, position.y - (p.x * sn + p.y * cs)};
    }
    drawQuad(sprite.texture, c, uv, color);
}

void RenderContext::drawSpriteQuad(const Sprite& sprite, const Vec2 corners[4], const Color& color, bool flipX,
                                   bool flipY) {
    if (!sprite) return;
    Vec2 uv[4];
    spriteUvs(sprite, flipX, flipY, uv);
    drawQuad(sprite.texture, corners, uv, color);
}

Vec2 RenderContext::spriteUv(const Sprite& sprite, float fx, float fy) {
    if (!sprite) return {};
    return {(sprite.rect.x + fx * sprite.rect.w) / sprite.texture->width(),
            (sprite.rect.y + fy * sprite.rect.h) / sprite.texture->height()};
}

void RenderContext::drawSliced(const Sprite& sprite, const RectF& dst, const Color& color, float borderScale) {
    if (!sprite) return;
    const Borders& b = sprite.border;
    if (!b.any()) {
        drawSprite(sprite, dst, color);
        return;
    }
    float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
    // Source columns and rows (texture pixels, y down: the top border comes first).
    float sx[4] = {0, float(b.left), float(sprite.rect.w - b.right), float(sprite.rect.w)};
    float sy[4] = {0, float(b.top), float(sprite.rect.h - b.bottom), float(sprite.rect.h)};
    // Destination; borders shrink together when the box is smaller than they are.
    float l = b.left * borderScale, r = b.right * borderScale, t = b.top * borderScale, bo = b.bottom * borderScale;
    // With borders of 8 and 8 in a box 12 wide, the factor is 0.75: each becomes 6 and the middle
    // column vanishes. The second test avoids dividing by a zero sum.
    float fx = (l + r) > dst.w && l + r > 0 ? dst.w / (l + r) : 1.0f;
    float fy = (t + bo) > dst.h && t + bo > 0 ? dst.h / (t + bo) : 1.0f;
    l *= fx, r *= fx, t *= fy, bo *= fy;
    float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
    float dy[4] = {dst.y, dst.y + t, dst.y + dst.h - bo, dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, such as a missing border or a squeezed-out middle.
            if (dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            float u0 = (sprite.rect.x + sx[i]) / tw, u1 = (sprite.rect.x + sx[i + 1]) / tw;
            float v0 = (sprite.rect.y + sy[j]) / th, v1 = (sprite.rect.y + sy[j + 1]) / th;
            Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            Vec2 c[4] = {{dx[i], dy[j]}, {dx[i + 1], dy[j]}, {dx[i + 1], dy[j + 1]}, {dx[i], dy[j + 1]}};
            drawQuad(sprite.texture, c, uv, color);
        }
}

// Takes the sprite path, so rectangles can batch with sprites on the same texture.
void RenderContext::drawRect(const RectF& rect, const Color& color) { drawSprite(SpriteLibrary::white(), rect, color); }

void RenderContext::drawTexture(Texture& texture, const RectI& src, const RectF& dst, const Color& color) {
    if (texture.width() <= 0 || texture.height() <= 0) return;
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    float u0 = src.x / tw, u1 = (src.x + src.w) / tw, v0 = src.y / th, v1 = (src.y + src.h) / th;
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Vec2 c[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
    drawQuad(&texture, c, uv, color);
}

void RenderContext::drawText(TextBlock& text, const RectF& box) {
    // The box is set before prepare() and placement is asked for after it; when prepare() returns
    // false, nothing is drawn or counted.
    text.setBox({box.w, box.h});
    if (!text.prepare()) return;
    Vec2 at = text.placementIn({box.x, box.y});
    // Whole pixels keep glyphs crisp.
    text.draw(*this, {std::round(at.x), std::round(at.y)}, text.style().color);
    ++stats_.texts;
}

void RenderContext::pushClip(const RectI& rect) {
    flush();
    RectI r = clips_.empty() ? rect : RectI::intersect(clips_.back(), rect);
    // Pushed even when the intersection is empty, so each push still pairs with one pop. Clips
    // that do not overlap leave a rectangle of zero width or height.
    clips_.push_back(r);
    recordClip();
}

void RenderContext::popClip() {
    if (clips_.empty()) return;
    flush();
    clips_.pop_back();
    // Restores the enclosing clip, or records that there is none when the stack is now empty.
    recordClip();
}

}  // namespace engine
