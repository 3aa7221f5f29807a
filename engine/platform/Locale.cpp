/*
 * Reduces the environment's or the platform's locale to its leading letters in lower case.
 */
#include "engine/platform/Locale.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
// "ja_JP.UTF-8", "ja-JP", "JA" -> "ja"; "C" and "POSIX" say nothing.
std::string languageOf(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return "";
    return code;
}
}  // namespace

std::string preferredLanguage() {
    // A set variable decides alone: "C" yields an empty code without asking the platform.
    if (const char* env = std::getenv("MIRELIGHT_LOCALE"); env && *env) return languageOf(env);
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return "";
    // The code is a copy, so the list can be freed before returning.
    std::string code = list[0].language ? languageOf(list[0].language) : "";
    SDL_free(list);
    return code;
}

}  // namespace engine
