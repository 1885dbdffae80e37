#include "engine/store/nonce_pool.hpp"

#include <pthread.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>

namespace eng::store_detail {
namespace {

// Counts forks, so a pool copied into a child is not handed out a second time there.
std::atomic<unsigned> fork_count{1};

unsigned process_generation() {
    static const bool registered = [] {
        pthread_atfork(nullptr, nullptr, [] { fork_count.fetch_add(1); });
        return true;
    }();
    (void)registered;
    return fork_count.load(std::memory_order_relaxed);
}

}  // namespace

static_assert(NoncePool::kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);

void NoncePool::take(unsigned char* out) {
    // After a fork both processes would hand out the same nonces: the child starts anew.
    const unsigned generation = process_generation();
    if (used_ == pool_.size() || generation != generation_) {
        randombytes_buf(pool_.data(), pool_.size());
        used_ = 0;
        generation_ = generation;
    }
    std::copy_n(pool_.data() + used_, kNonceSize, out);
    used_ += kNonceSize;
}

}  // namespace eng::store_detail
