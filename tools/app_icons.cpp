// Draws the web app's icons from the game's art (game/Art/AppIcon) and writes
// each as a PAM picture (P7, RGB_ALPHA: a plain header and the raw pixels),
// with icons.json naming them. The browser build runs it and turns the
// pictures into PNG files (scripts/web-site.mjs).
//
//   app_icons OUT_DIR [--assets ROOT]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Art/AppIcon.h"
#include "Art/GameSpriteGenerators.h"
#include "engine/render/SpriteLibrary.h"

using Quillbrook::Mirelight::AppIcon;

namespace {
int usage() {
    std::fprintf(stderr, "usage: app_icons OUT_DIR [--assets ROOT]\n");
    return 2;
}

bool writePam(const std::string& path, const engine::Image& image) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P7\nWIDTH " << image.width() << "\nHEIGHT " << image.height()
        << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.width()) * image.height() * 4);
    return static_cast<bool>(out.flush());
}
}  // namespace

int main(int argc, char** argv) {
    std::string outDir, root = engine::SpriteLibrary::defaultRoot();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) root = argv[++i];
        else if (!a.empty() && a[0] != '-' && outDir.empty()) outDir = a;
        else return usage();
    }
    if (outDir.empty()) return usage();
    Quillbrook::Mirelight::registerGameSpriteGenerators();
    std::string error;
    if (!engine::SpriteLibrary::bake(root, &error)) {
        std::fprintf(stderr, "app_icons: the art did not bake: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    nlohmann::json list = nlohmann::json::array();
    for (const AppIcon::Kind& kind : AppIcon::Kinds()) {
        engine::Image icon = AppIcon::Draw(kind);
        const std::string path = (std::filesystem::path(outDir) / (kind.file + ".pam")).string();
        if (icon.empty() || !writePam(path, icon)) {
            std::fprintf(stderr, "app_icons: cannot draw or write %s (is %s in the art?)\n", path.c_str(),
                         AppIcon::kSprite);
            return 1;
        }
        list.push_back({{"file", kind.file}, {"size", kind.size}, {"purpose", kind.purpose}});
    }
    std::ofstream(std::filesystem::path(outDir) / "icons.json") << list.dump(1) << "\n";
    return 0;
}
