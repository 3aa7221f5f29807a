/*
 * Stores baked art in a single file and loads it back only if it was made for the same key.
 * Key::add folds the caller's inputs into a 64-bit number; write puts pages, sprites, sequences
 * and the white rectangle behind a 32-byte header, and read checks that header before parse walks
 * the payload in the same order. The writing and the parsing have to change together, field by
 * field. Numbers are stored in the machine's own byte order.
 */
#include "engine/render/ArtCache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace engine {
namespace {
// A file that does not begin with these bytes is refused, so changing them turns away files of an
// older layout.
constexpr char kMagic[8] = {'M', 'L', 'A', 'R', 'T', '0', '0', '1'};
constexpr size_t kHeader = 8 + 3 * 8;  // magic, key, payload size, checksum

// A checksum that keeps up with reading the file: eight bytes a step.
uint64_t checksum(const char* data, size_t n) {
    // The length seeds the sum. For 20 bytes the loop takes two steps of eight, and the last four
    // bytes go in one by one.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        // Multiplying only carries bits upward; the shift brings the high ones back down.
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ull;
    return h;
}

class Writer {
public:
    template <class T>
    void put(T v) {
        const char* p = reinterpret_cast<const char*>(&v);
        out.insert(out.end(), p, p + sizeof(T));
    }
    void text(const std::string& s) {
        put<uint32_t>(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void rect(const RectI& r) {
        for (int v : {r.x, r.y, r.w, r.h}) put<int32_t>(v);
    }
    std::vector<char> out;
};

// Each read compares the size with what is left before it moves, so a short payload ends in false
// and not past the end. After a false the position may lie inside a field (text may have taken its
// length already), so parsing has to stop there.
class Reader {
public:
    Reader(const char* p, size_t n) : p_(p), end_(p + n) {}
    template <class T>
    bool get(T& v) {
        if (static_cast<size_t>(end_ - p_) < sizeof(T)) return false;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return true;
    }
    bool text(std::string& s) {
        uint32_t n = 0;
        if (!get(n) || static_cast<size_t>(end_ - p_) < n) return false;
        s.assign(p_, n);
        p_ += n;
        return true;
    }
    bool rect(RectI& r) {
        int32_t v[4];
        for (auto& x : v)
            if (!get(x)) return false;
        r = {v[0], v[1], v[2], v[3]};
        return true;
    }
    bool bytes(void* to, size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) return false;
        std::memcpy(to, p_, n);
        p_ += n;
        return true;
    }
    bool done() const { return p_ == end_; }

private:
    const char* p_;
    const char* end_;
};

bool parse(Reader& in, BakedArt& art) {
    uint32_t pages = 0, sprites = 0, sequences = 0;
    if (!in.get(pages) || pages > 4096) return false;
    art.pages.resize(pages);
    for (auto& page : art.pages) {
        int32_t w = 0, h = 0;
        uint8_t opaque = 0;
        if (!in.get(w) || !in.get(h) || !in.get(opaque) || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
        page.image = Image(w, h);
        page.opaque = opaque != 0;
        if (!in.bytes(page.image.data(), static_cast<size_t>(w) * h * sizeof(Rgba))) return false;
    }
    if (!in.get(sprites)) return false;
    // The count needs no limit of its own: entries are added one at a time, and a number too large
    // fails at the first entry the payload lacks.
    for (uint32_t i = 0; i < sprites; ++i) {
        BakedArt::Entry e;
        SpritePlacement& p = e.placement;
        if (!in.text(e.name) || !in.get(e.page) || !in.rect(e.rect) || !in.get(p.pivot.x) || !in.get(p.pivot.y) ||
            !in.get(p.pixelsPerUnit) || !in.get(p.border.left) || !in.get(p.border.bottom) || !in.get(p.border.right) ||
            !in.get(p.border.top))
            return false;
        if (e.page < 0 || e.page >= static_cast<int>(pages)) return false;
        art.sprites.push_back(std::move(e));
    }
    if (!in.get(sequences)) return false;
    for (uint32_t i = 0; i < sequences; ++i) {
        std::string name;
        uint32_t n = 0;
        if (!in.text(name) || !in.get(n)) return false;
        // A count above 100000 makes an empty list, which then fails the size test: for 200000 the
        // size is 0.
        std::vector<std::string> frames(n > 100000 ? 0 : n);
        if (frames.size() != n) return false;
        for (auto& f : frames)
            if (!in.text(f)) return false;
        art.sequences.emplace_back(std::move(name), std::move(frames));
    }
    if (!in.get(art.whitePage) || !in.rect(art.white)) return false;
    // Leftover bytes are refused too. With no pages no index can pass, so a cache without pages is
    // not accepted.
    return art.whitePage >= 0 && art.whitePage < static_cast<int>(pages) && in.done();
}
}  // namespace

// The multiplications between pieces make their order count, so the same pieces must be added in
// the same order to get the same key again.
void ArtCache::Key::add(std::string_view bytes) {
    // Length first, so ("ab", "c") and ("a", "bc") differ.
    const uint64_t n = bytes.size();
    for (int i = 0; i < 8; ++i) h_ = (h_ ^ ((n >> (8 * i)) & 0xff)) * 0x100000001b3ull;
    h_ ^= checksum(bytes.data(), bytes.size());
    h_ *= 0x100000001b3ull;
}

bool ArtCache::read(const std::string& file, uint64_t key, BakedArt& art, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return fail("");
    const std::streamoff size = in.tellg();
    if (size < static_cast<std::streamoff>(kHeader)) return fail("shorter than its header");
    std::vector<char> buf(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(buf.data(), size)) return fail("cannot be read");
    uint64_t fileKey = 0, payload = 0, sum = 0;
    std::memcpy(&fileKey, buf.data() + 8, 8);
    std::memcpy(&payload, buf.data() + 16, 8);
    std::memcpy(&sum, buf.data() + 24, 8);
    if (std::memcmp(buf.data(), kMagic, 8) != 0) return fail("not an art cache");
    if (fileKey != key) return fail("made from other art or generators");
    // This has to come before the checksum, which reads payload bytes from the buffer: a larger
    // number would take it past the end.
    if (payload != buf.size() - kHeader) return fail("cut short or too long");
    if (checksum(buf.data() + kHeader, payload) != sum) return fail("damaged");
    Reader r(buf.data() + kHeader, payload);
    // Parsed into an object of its own, so a failure leaves the caller's art untouched.
    BakedArt parsed;
    if (!parse(r, parsed)) return fail("malformed");
    art = std::move(parsed);
    return true;
}

bool ArtCache::write(const std::string& file, uint64_t key, const BakedArt& art, std::string* error) {
    Writer w;
    w.put<uint32_t>(static_cast<uint32_t>(art.pages.size()));
    for (const auto& page : art.pages) {
        w.put<int32_t>(page.image.width());
        w.put<int32_t>(page.image.height());
        w.put<uint8_t>(page.opaque ? 1 : 0);
        const char* px = reinterpret_cast<const char*>(page.image.data());
        w.out.insert(w.out.end(), px,
                     px + static_cast<size_t>(page.image.width()) * page.image.height() * sizeof(Rgba));
    }
    w.put<uint32_t>(static_cast<uint32_t>(art.sprites.size()));
    for (const auto& e : art.sprites) {
        const SpritePlacement& p = e.placement;
        w.text(e.name);
        w.put<int32_t>(e.page);
        w.rect(e.rect);
        w.put(p.pivot.x), w.put(p.pivot.y), w.put(p.pixelsPerUnit);
        // Written as int32_t, but parse reads them by the fields' own types, so those must stay
        // four bytes wide.
        for (int v : {p.border.left, p.border.bottom, p.border.right, p.border.top}) w.put<int32_t>(v);
    }
    w.put<uint32_t>(static_cast<uint32_t>(art.sequences.size()));
    for (const auto& [name, frames] : art.sequences) {
        w.text(name);
        w.put<uint32_t>(static_cast<uint32_t>(frames.size()));
        for (const auto& f : frames) w.text(f);
    }
    w.put<int32_t>(art.whitePage);
    w.rect(art.white);

    std::vector<char> head(kHeader);
    const uint64_t payload = w.out.size(), sum = checksum(w.out.data(), w.out.size());
    std::memcpy(head.data(), kMagic, 8);
    std::memcpy(head.data() + 8, &key, 8);
    std::memcpy(head.data() + 16, &payload, 8);
    std::memcpy(head.data() + 24, &sum, 8);
    namespace fs = std::filesystem;
    // A name of its own: processes that start together may each write one.
    const std::string temp = file + ".tmp" + std::to_string(std::random_device{}());
    {
        // The inner block closes the stream before the rename; Windows may refuse to rename an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(head.data(), static_cast<std::streamsize>(head.size()));
        out.write(w.out.data(), static_cast<std::streamsize>(w.out.size()));
        // Flushed before the test, so a full disk shows now and not unseen in the destructor.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temp;
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The finished file takes the name in one step, so a reader finds the old cache or the new
    // one, not half of one.
    fs::rename(temp, file, ec);
    if (ec) {
        if (error) *error = "cannot replace " + file + ": " + ec.message();
        // This call overwrites ec, so the message is built first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
