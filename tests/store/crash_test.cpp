// Kills a writer at random moments, in and out of its saves, and checks after every kill
// that the store opens as it is and holds the last acknowledged round or a later one, whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "crash_round.hpp"
#include "store_test_support.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// The loop stops at whichever limit comes first, this many kills or the time budget.
constexpr int kKills = 250;
constexpr auto kTimeBudget = std::chrono::seconds(50);

// A running writer and what it has told us.
class Writer {
public:
    // Both pipe ends close on exec, but the copy made by dup2 does not, so the writer keeps the
    // pipe only as its stdout. If exec fails, the child exits with 127 and the test sees a writer
    // that stopped by itself.
    Writer(const std::filesystem::path& dir, int checkpoint_pages) {
        const auto pages = std::to_string(checkpoint_pages);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl(STORE_CRASH_WRITER, STORE_CRASH_WRITER, dir.c_str(), pages.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent's write end is closed by now. Were it still open, the pipe would never reach
        // end of file and kill_and_reap would wait forever.
        fd_ = fds[0];
    }
    ~Writer() {
        // Reached with a live writer when an assertion leaves the test early; after a normal kill
        // pid_ is -1.
        if (pid_ > 0) kill_and_reap();
        ::close(fd_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Reads until the writer has begun `saves` saves; false if it stopped or took too long.
    bool wait_for_save(int saves, Clock::time_point deadline) {
        while (begun_ < saves) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The milliseconds are truncated, so 1.9 ms left counts as 1 and polls for 2. The
            // check for zero or less also keeps a negative timeout, which means no limit, from
            // reaching poll.
            if (left.count() <= 0 || !read_some(static_cast<int>(left.count()) + 1)) return false;
        }
        return true;
    }

    // Kills with SIGKILL, reads what was written before, and returns the wait status.
    int kill_and_reap() {
        ::kill(pid_, SIGKILL);
        // The pipe keeps lines written before the kill, so last_saved() and last_saving() are
        // final only after this loop has reached end of file.
        while (read_some(-1)) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Keeps the destructor from signalling a process id that the system may have given to
        // another process.
        pid_ = -1;
        return status;
    }

    int last_saved() const { return last_saved_; }
    int last_saving() const { return last_saving_; }
    // Save durations seen from here, to aim kills into saves.
    microseconds save_time_total() const { return save_time_; }
    int saves_timed() const { return saves_timed_; }

private:
    // True means carry on reading. When poll yields nothing, a limited wait gives false, while an
    // unlimited one gives true so that an interrupted poll is tried again.
    bool read_some(int timeout_ms) {
        pollfd poll_fd{fd_, POLLIN, 0};
        if (::poll(&poll_fd, 1, timeout_ms) <= 0) return timeout_ms < 0;
        char chunk[4096];
        const auto n = ::read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        // A chunk may end inside a line: "savi" stays in the buffer until "ng 12" and the newline
        // arrive.
        for (auto end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n')) {
            take(buffer_.substr(0, end));
            buffer_.erase(0, end + 1);
        }
        return true;
    }

    // For "saving 12" the space is at 6, so the number is read from position 7.
    void take(const std::string& line) {
        const auto space = line.find(' ');
        const int n = std::atoi(line.c_str() + space + 1);
        if (line.rfind("saving ", 0) == 0) {
            last_saving_ = n;
            ++begun_;
            // Timed when the line is read here, so the span covers storing the entries as well as
            // Save, and is only an estimate for aiming kills.
            save_began_ = Clock::now();
        } else if (line.rfind("saved ", 0) == 0) {
            last_saved_ = n;
            save_time_ += std::chrono::duration_cast<microseconds>(Clock::now() - save_began_);
            ++saves_timed_;
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
    int begun_ = 0;
    int last_saving_ = 0;
    int last_saved_ = 0;
    Clock::time_point save_began_;
    microseconds save_time_{0};
    int saves_timed_ = 0;
};

// The same seed repeats the random choices, not the exact instant at which a kill hits the writer.
std::uint64_t seed() {
    if (const char* text = std::getenv("STORE_CRASH_SEED")) return std::strtoull(text, nullptr, 10);
    return std::random_device{}();
}

TEST(StoreCrash, KilledWriterNeverLosesASave) {
    const store_test::TempDir dir;
    const auto run_seed = seed();
    std::mt19937_64 rng(run_seed);
    std::printf("crash test seed: %llu (set STORE_CRASH_SEED to repeat)\n",
                static_cast<unsigned long long>(run_seed));

    int kills = 0, after_ack = 0, mid_save = 0, committed_unacked = 0, lost = 0, torn = 0;
    int verified = 0;  // the round the store held at the last check
    microseconds save_time{0};
    int saves_timed = 0;
    const auto started = Clock::now();

    while (kills < kKills && Clock::now() - started < kTimeBudget) {
        {
            // Half the writers checkpoint in nearly every save.
            const bool checkpointing = std::uniform_int_distribution(0, 1)(rng) == 1;
            Writer writer(dir.path(), checkpointing ? 4 : 1000);
            if (std::uniform_int_distribution(0, 9)(rng) == 0) {
                // Early: while it starts, opens and recovers the store.
                std::this_thread::sleep_for(
                    microseconds(std::uniform_int_distribution(0, 5000)(rng)));
            } else {
                const int saves = std::uniform_int_distribution(1, 4)(rng);
                ASSERT_TRUE(writer.wait_for_save(saves, Clock::now() + std::chrono::seconds(10)))
                    << "the writer stopped or hung";
                // Until a save has been timed, 2000 microseconds is assumed. The delay then runs
                // from 0 to 2500, so about a fifth of the kills aim past the end of an average
                // save.
                const auto mean = saves_timed > 0 ? save_time / saves_timed : microseconds(2000);
                std::uniform_int_distribution<long> delay(0, mean.count() * 5 / 4);
                std::this_thread::sleep_for(microseconds(delay(rng)));
            }
            const int status = writer.kill_and_reap();
            // Any other status means the writer gave up before the kill, for instance exit code 5
            // when it found the store inconsistent at its start.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the writer ended by itself, status " << status;
            ++kills;
            save_time += writer.save_time_total();
            saves_timed += writer.saves_timed();

            eng::PrefStore store(dir / "prefs.sqlite");
            const auto outcome = store.report().outcome;
            // A newly created store is acceptable only while no round has been confirmed, since an
            // early kill may come before the file exists. Later it would mean that saved rounds
            // had vanished.
            const bool fresh_allowed = verified == 0 && writer.last_saved() == 0;
            ASSERT_TRUE(outcome == eng::PrefStoreOpen::kOpened ||
                        (fresh_allowed && outcome == eng::PrefStoreOpen::kCreated))
                << "kill " << kills << ": " << store.report().problem;
            const eng::SecurePrefs secure(store, dir / "prefs.key");
            ASSERT_FALSE(secure.locked()) << secure.problem();

            std::string why;
            const auto round = crash_round::read(store, secure, why);
            if (!round) {
                ++torn;
                ADD_FAILURE() << "kill " << kills << ": entries of different rounds (" << why
                              << ")";
                // Leaves the while loop, as the braces around this block are not a loop of their
                // own. There is no round to compare any more.
                break;
            }
            // With 12 verified, 14 acknowledged and 15 begun, the store may hold 14 or 15: 13
            // would be a lost save and 16 a round never written. A writer killed before its first
            // save reports 0, so verified then sets both bounds.
            const int floor = std::max(verified, writer.last_saved());
            const int ceiling = std::max(verified, writer.last_saving());
            if (*round < floor) {
                ++lost;
                ADD_FAILURE() << "kill " << kills << ": round " << *round << " but " << floor
                              << " was saved";
            }
            EXPECT_LE(*round, ceiling) << "kill " << kills << ": a round that was never written";
            if (writer.last_saved() > 0) ++after_ack;
            if (writer.last_saving() > writer.last_saved()) ++mid_save;
            // The save reached the store, but the writer died before its "saved" line came
            // through.
            if (*round > floor) ++committed_unacked;
            verified = std::max(verified, *round);
        }
        // Outside the block, so the store and the writer are already gone when the folder is
        // searched.
        ASSERT_TRUE(store_test::files_containing(dir.path(), ".broken-").empty());
    }

    const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf(
        "crash test: %d kills, %d lost saves (%d after an acknowledged save, %d inside a save, "
        "%d of them after the commit; %d rounds reached in %.1f s)\n",
        kills, lost, after_ack, mid_save, committed_unacked, verified, seconds);
    // Fewer than the 250 aimed for, which leaves slack for slow machines while still demanding a
    // useful number of kills.
    EXPECT_GE(kills, 200) << "too slow for the time budget";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(torn, 0);
}

}  // namespace
