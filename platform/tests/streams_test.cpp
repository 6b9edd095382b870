// Reading and writing open files, and the one loop under every write of a whole text: first with
// scripted answers (short writes, interruptions, failures), then on a real pipe.
#include "orvane/platform/streams.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#endif

namespace {

namespace platform = orvane::platform;
using platform::Errno;
using platform::SystemError;
using Transfer = platform::Transfer<SystemError>;

// What a write that takes nothing and names no failure fails with, in these scripts.
constexpr SystemError NothingWritten{1000};

struct ScriptedWrites {
    const char* name;
    std::vector<Transfer> answers;  // of each write in turn
    std::optional<SystemError> failure;
    std::vector<std::string> handed;  // to each write in turn
};

#if defined(_WIN32)
// Nothing is interrupted on Windows, where 4 is a failure of its own (too many open files).
const ScriptedWrites Interruption = {
    "no interruption", {{0, SystemError{4}}}, SystemError{4}, {"0123456789"}};
#else
const ScriptedWrites Interruption = {"interrupted before writing anything",
                                     {{0, SystemError{EINTR}}, {4}, {0, SystemError{EINTR}}, {6}},
                                     std::nullopt,
                                     {"0123456789", "0123456789", "456789", "456789"}};
#endif

TEST(Streams, TheWriteLoopGoesOnUntilAllIsWrittenOrAWriteFails) {
    const ScriptedWrites cases[] = {
        {"short writes", {{3}, {3}, {4}}, std::nullopt, {"0123456789", "3456789", "6789"}},
        {"a failure midway",
         {{4}, {0, SystemError{28}}},
         SystemError{28},
         {"0123456789", "456789"}},
        {"a write that takes nothing", {{2}, {0}}, NothingWritten, {"0123456789", "23456789"}},
        Interruption,
    };
    for (const ScriptedWrites& script : cases) {
        std::vector<std::string> handed;
        const std::optional<SystemError> failure = platform::WriteAll(
            "0123456789",
            [&](std::string_view rest) {
                handed.emplace_back(rest);
                return script.answers.at(handed.size() - 1);
            },
            NothingWritten);
        EXPECT_EQ(failure, script.failure) << script.name;
        EXPECT_EQ(handed, script.handed) << script.name;
    }
}

// Both ends of a pipe, closed at the end.
class Pipe {
public:
    Pipe() {
        int ends[2] = {-1, -1};
#if defined(_WIN32)
        EXPECT_EQ(_pipe(ends, 1 << 16, _O_BINARY), 0);
#else
        EXPECT_EQ(::pipe(ends), 0);
#endif
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        Close(read);
        Close(write);
    }
    static void Close(int& end) {
        if (end >= 0) {
#if defined(_WIN32)
            _close(end);
#else
            ::close(end);
#endif
            end = -1;
        }
    }

    int read = -1;
    int write = -1;
};

#if !defined(_WIN32)
// Catches SIGUSR1 without SA_RESTART while it lives, so that the signal makes a blocked read or
// write return early: with EINTR before any byte moved, with a short count after some.
class Interruptions {
public:
    Interruptions() {
        struct sigaction action {};
        action.sa_handler = [](int) { ++caught; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR1, &action, &previous_);
    }
    ~Interruptions() { sigaction(SIGUSR1, &previous_, nullptr); }
    // Interrupts `thread` at once.
    static void Interrupt(pthread_t thread) { pthread_kill(thread, SIGUSR1); }

    static inline std::atomic<int> caught = 0;

private:
    struct sigaction previous_ {};
};
#endif

// A megabyte, more than a pipe holds, written at once and read in small pieces: every byte
// arrives, in order, and the end of the pipe reads as a count of 0. On POSIX systems the reader
// interrupts the blocked writer with a signal before each piece.
TEST(Streams, APipeCarriesEveryByte) {
    std::string text;
    for (int i = 0; text.size() < (1 << 20); ++i) {
        text += std::to_string(i) + ' ';
    }
    Pipe pipe;
#if !defined(_WIN32)
    const Interruptions interruptions;
    const pthread_t writer = pthread_self();
#endif
    std::string got;
    std::thread reader([&] {
        char buffer[4096];
        for (;;) {
#if !defined(_WIN32)
            Interruptions::Interrupt(writer);
#endif
            const platform::Transfer<Errno> read =
                platform::ReadSome(pipe.read, buffer, sizeof buffer);
            EXPECT_EQ(read.error, Errno{});
            if (read.count == 0) {
                return;
            }
            got.append(buffer, read.count);
        }
    });
    EXPECT_EQ(platform::WriteAll(pipe.write, text), std::nullopt);
    Pipe::Close(pipe.write);
    reader.join();
    EXPECT_EQ(got.size(), text.size());
    EXPECT_TRUE(got == text);
}

#if !defined(_WIN32)
// A read that waits for bytes goes on waiting when a signal interrupts it.
TEST(Streams, AnInterruptedReadWaitsOn) {
    Pipe pipe;
    const Interruptions interruptions;
    const int caughtBefore = Interruptions::caught;
    const pthread_t reader = pthread_self();
    std::thread writer([&] {
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Interruptions::Interrupt(reader);
        }
        EXPECT_EQ(platform::WriteAll(pipe.write, "late"), std::nullopt);
    });
    char buffer[16];
    const platform::Transfer<Errno> read = platform::ReadSome(pipe.read, buffer, sizeof buffer);
    writer.join();
    EXPECT_EQ(read.error, Errno{});
    EXPECT_EQ(std::string_view(buffer, read.count), "late");
    EXPECT_EQ(Interruptions::caught - caughtBefore, 5);
}
#endif

// Reading from the end of a pipe that only writes fails with EBADF (9). On POSIX systems, writing
// into a pipe that nobody reads any more fails with EPIPE (32) instead of killing the process.
TEST(Streams, FailuresAreTheirCodes) {
    Pipe pipe;
    char buffer[16];
    EXPECT_EQ(platform::ReadSome(pipe.write, buffer, sizeof buffer).error, Errno{EBADF});
#if !defined(_WIN32)
    platform::PrepareStandardStreams();
    Pipe::Close(pipe.read);
    EXPECT_EQ(platform::WriteAll(pipe.write, "text"), Errno{EPIPE});
#endif
}

}  // namespace
