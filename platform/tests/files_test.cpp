// What saving asks of the system, on the system itself: under Wine in the Windows build, natively
// elsewhere. Expected codes are the systems' own documented numbers.
#include "orvane/platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

namespace fs = std::filesystem;
using orvane::platform::Place;
using orvane::platform::Problem;
using orvane::platform::SystemError;
namespace platform = orvane::platform;

// A folder of its own for each test, removed afterwards.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / (std::string("orvane-save-") + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Opens `path` for writing as a program saving there would, and returns the error code it
    // fails with, or 0.
    static SystemError OpeningForWritingFails(const fs::path& path) {
#if defined(_WIN32)
        const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        const int code = handle == INVALID_HANDLE_VALUE ? static_cast<int>(GetLastError()) : 0;
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
#else
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const int code = fd < 0 ? errno : 0;
        if (fd >= 0) {
            ::close(fd);
        }
#endif
        return SystemError{code};
    }

    fs::path folder_;
};

#if defined(_WIN32)
constexpr const char* NullDevice = "NUL";
#else
constexpr const char* NullDevice = "/dev/null";
#endif

TEST_F(Files, TellsFilesFoldersDevicesAndNothingApart) {
    const fs::path file = Write("kept.txt", "old");
    EXPECT_EQ(platform::PlaceAt(file), Place::File);
    EXPECT_EQ(platform::PlaceAt(folder_), Place::Folder);
    EXPECT_EQ(platform::PlaceAt(NullDevice), Place::Device);
    EXPECT_EQ(platform::PlaceAt(folder_ / "new.txt"), Place::Nothing);
    EXPECT_EQ(platform::PlaceAt(folder_ / "no" / "such" / "folder.txt"), Place::Nothing);
    EXPECT_EQ(Read(file), "old");  // looking changed nothing
#if !defined(_WIN32)
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(platform::PlaceAt(pipe), Place::Device);
    const fs::path link = folder_ / "link";
    fs::create_symlink(file, link);
    EXPECT_EQ(platform::PlaceAt(link), Place::File);  // links are followed
#endif
}

// The codes the system reports when a save fails, and the names they get (the names of the
// other codes are in failures_test.cpp). On Windows the numbers are its documented error codes:
// 3 path not found, 5 access denied, 32 sharing violation.
TEST_F(Files, RealFailuresGetTheirNames) {
    const SystemError missingFolder = OpeningForWritingFails(folder_ / "no" / "such" / "file.txt");
    EXPECT_EQ(platform::FolderError(), OpeningForWritingFails(folder_));
#if defined(_WIN32)
    EXPECT_EQ(missingFolder, SystemError{3});
    EXPECT_EQ(platform::ProblemOf(missingFolder), Problem::InvalidFilename);
    EXPECT_EQ(platform::FolderError(), SystemError{5});

    // Another program holds the file open and shares nothing.
    const fs::path held = Write("held.txt", "old");
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpeningForWritingFails(held), SystemError{32});
    CloseHandle(holder);
#else
    EXPECT_EQ(platform::ProblemOf(missingFolder), Problem::FileNotFound);
    EXPECT_EQ(platform::FolderError(), SystemError{EISDIR});
#endif
}

TEST_F(Files, WritesIntoADeviceAndNeverCreatesAFile) {
    EXPECT_EQ(platform::WriteIntoDevice(NullDevice, std::string(100'000, 'x')), std::nullopt);

    const fs::path missing = folder_ / "device.txt";
    const std::optional<SystemError> code = platform::WriteIntoDevice(missing, "text");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(platform::ProblemOf(*code), Problem::FileNotFound);
    EXPECT_FALSE(fs::exists(missing));

#if !defined(_WIN32)
    // A named pipe: what a reader gets is the text; with nobody reading, it fails at once
    // (ENXIO) instead of waiting.
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(platform::WriteIntoDevice(pipe, "text"), SystemError{ENXIO});
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(platform::WriteIntoDevice(pipe, "text"), std::nullopt);
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 4);
    EXPECT_EQ(std::string(got), "text");
    ::close(reader);
    EXPECT_EQ(platform::PlaceAt(pipe), Place::Device);  // still the pipe
#endif
}

// Everything in the test's folder, to see that no temporary file is left behind.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Files, ReplacesAFileWholeAndOwnerOnly) {
    const fs::path made = folder_ / "made.csv";
    EXPECT_EQ(platform::ReplaceFileWhole(made, "first\n"), std::nullopt);
    EXPECT_EQ(Read(made), "first\n");
    const fs::path old = Write("old.csv", std::string(100'000, 'o'));
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::others_read);
    EXPECT_EQ(platform::ReplaceFileWhole(old, "new"), std::nullopt);
    EXPECT_EQ(Read(old), "new");
    EXPECT_EQ(platform::ReplaceFileWhole(old, ""), std::nullopt);
    EXPECT_EQ(Read(old), "");
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"made.csv", "old.csv"}));
#if !defined(_WIN32)
    for (const fs::path& path : {made, old}) {
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << path;
    }
#endif
}

TEST_F(Files, AReplaceThatFailsLeavesWhatWasThere) {
    // A folder in the file's place, with a file of its own inside, and a folder that is not there.
    const fs::path taken = folder_ / "taken";
    fs::create_directories(taken);
    std::ofstream(taken / "kept.txt") << "kept";
    const std::optional<SystemError> overFolder = platform::ReplaceFileWhole(taken, "new");
    ASSERT_TRUE(overFolder.has_value());
    EXPECT_EQ(Read(taken / "kept.txt"), "kept");
    const std::optional<SystemError> noFolder =
        platform::ReplaceFileWhole(folder_ / "no" / "such" / "file.csv", "new");
    ASSERT_TRUE(noFolder.has_value());
#if defined(_WIN32)
    EXPECT_EQ(platform::ProblemOf(*noFolder), Problem::InvalidFilename);
#else
    EXPECT_EQ(*overFolder, SystemError{EISDIR});
    EXPECT_EQ(platform::ProblemOf(*noFolder), Problem::FileNotFound);
#endif
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"taken"}));
}

}  // namespace
