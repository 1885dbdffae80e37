#include "engine/platform/curl_global.hpp"

#include <curl/curl.h>

#include <mutex>

namespace eng {

void curl_global() {
    static std::once_flag once;
    // Released by the process's exit: handles may still close during static destruction.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace eng
