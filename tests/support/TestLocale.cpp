// Every test meets a Japanese system unless it says otherwise, so texts and
// saved languages do not depend on the machine running the tests (a new
// player's language follows the system's). Children started by tests
// inherit it.
#include <cstdlib>

namespace {
const bool g_locale = [] { return ::setenv("MIRELIGHT_LOCALE", "ja_JP.UTF-8", 1) == 0; }();
}  // namespace
