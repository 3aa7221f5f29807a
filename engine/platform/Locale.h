#pragma once
#include <string>

namespace engine {

// The system's preferred language as a lower-case code ("ja", "en", ...):
// the environment variable MIRELIGHT_LOCALE when set (a code or a locale
// such as "ja_JP.UTF-8"; tests and players who want another language use
// it), else the platform's first preferred locale. Empty when unknown.
std::string preferredLanguage();

}  // namespace engine
