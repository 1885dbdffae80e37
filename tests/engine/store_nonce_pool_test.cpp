// Nonces must never repeat under one key, also across a batch refill and a fork.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>

#include "engine/store/nonce_pool.hpp"

namespace {

using eng::store_detail::NoncePool;
using Nonce = std::array<unsigned char, NoncePool::kNonceSize>;

Nonce take(NoncePool& pool) {
    Nonce nonce{};
    pool.take(nonce.data());
    return nonce;
}

TEST(NoncePool, NoncesDoNotRepeatAcrossRefills) {
    NoncePool pool;
    std::set<Nonce> seen;
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(seen.insert(take(pool)).second) << i;
}

TEST(NoncePool, ForkedChildDrawsItsOwnNonces) {
    NoncePool pool;
    take(pool);  // the pool is full of unused nonces when the process forks
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto nonce = take(pool);
        const bool sent =
            ::write(fds[1], nonce.data(), nonce.size()) == static_cast<ssize_t>(nonce.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    Nonce from_child{};
    EXPECT_EQ(::read(fds[0], from_child.data(), from_child.size()),
              static_cast<ssize_t>(from_child.size()));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_NE(take(pool), from_child);
}

}  // namespace
