#pragma once
// A cookie store that several requests share, also from several threads at once.

#include <array>
#include <mutex>

typedef void CURLSH;

namespace eng {

class CookieJar {
public:
    CookieJar();
    ~CookieJar();
    CookieJar(const CookieJar&) = delete;
    CookieJar& operator=(const CookieJar&) = delete;

    /// The libcurl share handle that holds the cookies (for the transport).
    CURLSH* handle() const { return share_; }

private:
    static void lock(void*, int data, int, void* self);
    static void unlock(void*, int data, void* self);

    CURLSH* share_;
    // One lock per kind of shared data, as libcurl asks.
    std::array<std::mutex, 16> locks_;
};

}  // namespace eng
