/*
 * Wraps a libcurl share handle for cookies, whose mutexes libcurl takes and releases through two
 * static callbacks that receive the jar as their user pointer.
 */
#include "engine/platform/cookie_jar.hpp"

#include <curl/curl.h>

#include "engine/platform/curl_global.hpp"

namespace eng {

CookieJar::CookieJar() {
    curl_global();
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &CookieJar::lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &CookieJar::unlock);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CookieJar::~CookieJar() {
    // Transfers must have let go of the handle by now: libcurl does not free a share in use.
    curl_share_cleanup(share_);
}

void CookieJar::lock(void*, int data, int, void* self) {
    static_cast<CookieJar*>(self)->locks_.at(static_cast<size_t>(data)).lock();
}

void CookieJar::unlock(void*, int data, void* self) {
    static_cast<CookieJar*>(self)->locks_.at(static_cast<size_t>(data)).unlock();
}

}  // namespace eng
