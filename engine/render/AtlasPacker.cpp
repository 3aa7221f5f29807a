/*
 * Lays pictures out in rows on square pages, then draws them there. The first pass goes from the
 * tallest picture to the shortest and only books room; the second creates each page image once its
 * used height is known and copies the pictures in. Placements follow the order of the input,
 * whatever order was packed, and a picture that fits nowhere ends the call before pages is
 * touched.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

struct Shelf {
    int y = 0, height = 0, x = 0;
};
struct Page {
    int size = 0;
    std::vector<Shelf> shelves;
    int nextY = 0;
};

// First fit: the first shelf that is high enough and has room to the right takes the box,
// otherwise a new shelf of the box's own height opens below. On false the page and the outputs are
// unchanged.
bool place(Page& page, int w, int h, int& outX, int& outY) {
    for (Shelf& s : page.shelves) {
        if (h <= s.height && s.x + w <= page.size) {
            outX = s.x, outY = s.y;
            s.x += w;
            return true;
        }
    }
    if (page.nextY + h > page.size || w > page.size) return false;
    page.shelves.push_back({page.nextY, h, w});
    outX = 0, outY = page.nextY;
    page.nextY += h;
    return true;
}

void extrude(Image& page, const Image& img, int x, int y) {
    page.blit(img, {0, 0, img.width(), img.height()}, x, y);
    const int w = img.width(), h = img.height();
    for (int i = 0; i < w; ++i) {
        page.setClipped(x + i, y - 1, img.at(i, 0));
        page.setClipped(x + i, y + h, img.at(i, h - 1));
    }
    // Running from -1 to h also fills the four margin corners: the clamp makes row -1 reuse row 0
    // and row h reuse row h - 1.
    for (int j = -1; j <= h; ++j) {
        int sj = std::clamp(j, 0, h - 1);
        page.setClipped(x - 1, y + j, img.at(0, sj));
        page.setClipped(x + w, y + j, img.at(w - 1, sj));
    }
}

}  // namespace

bool AtlasPacker::pack(const std::vector<const Image*>& images, std::vector<Image>& pages,
                       std::vector<Placement>& placements, std::string* error, int pageSize, int maxPageSize) {
    placements.assign(images.size(), {});
    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pictures of equal height keep their input order and the layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return images[a]->height() > images[b]->height(); });
    std::vector<Page> layout;
    const int pad2 = 2 * kPadding;
    for (size_t idx : order) {
        const Image& img = *images[idx];
        // An empty picture keeps page -1, which the drawing pass tests.
        if (img.empty()) continue;
        int w = img.width() + pad2, h = img.height() + pad2;
        int px = 0, py = 0, pageIndex = -1;
        for (size_t p = 0; p < layout.size() && pageIndex < 0; ++p)
            if (place(layout[p], w, h, px, py)) pageIndex = static_cast<int>(p);
        if (pageIndex < 0) {
            // The margin counts: a 1500-pixel side needs 1502, so 1024 doubles to 2048.
            int size = pageSize;
            while (size < std::max(w, h) && size < maxPageSize) size *= 2;
            if (size < std::max(w, h)) {
                if (error)
                    *error = "a " + std::to_string(img.width()) + "x" + std::to_string(img.height()) +
                             " picture does not fit on an atlas page of " + std::to_string(maxPageSize);
                return false;
            }
            layout.push_back({size, {}, 0});
            pageIndex = static_cast<int>(layout.size() - 1);
            place(layout.back(), w, h, px, py);
        }
        placements[idx] = {pageIndex, {px + kPadding, py + kPadding, img.width(), img.height()}};
    }
    pages.clear();
    for (const Page& p : layout) {
        // Trim the unused bottom of the page (power of two kept for old GPUs).
        int height = 1;
        while (height < p.nextY) height *= 2;
        pages.emplace_back(p.size, std::min(p.size, std::max(height, 1)));
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const Placement& pl = placements[i];
        if (pl.page >= 0) extrude(pages[pl.page], *images[i], pl.rect.x, pl.rect.y);
    }
    return true;
}

}  // namespace engine
