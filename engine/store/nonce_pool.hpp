#pragma once
// Random nonces drawn from the OS in batches: one system call per batch instead of one per
// write, which was a large share of a save's own cost.
#include <array>
#include <cstddef>

namespace eng::store_detail {

class NoncePool {
public:
    static constexpr std::size_t kNonceSize = 24;

    // Writes kNonceSize fresh random bytes to `out`.
    void take(unsigned char* out);

private:
    static constexpr std::size_t kBatch = 32;

    std::array<unsigned char, kNonceSize * kBatch> pool_{};
    std::size_t used_ = pool_.size();
    unsigned generation_ = 0;  // of the process that filled the pool
};

}  // namespace eng::store_detail
