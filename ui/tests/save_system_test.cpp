// What saving asks of the system, on the system itself: under Wine in the Windows build, natively
// elsewhere. Expected codes are the systems' own documented numbers.
#include "save_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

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
using orvane::ui::save_system::Place;
using orvane::ui::save_system::Problem;
namespace save_system = orvane::ui::save_system;

// A folder of its own for each test, removed afterwards.
class SaveSystem : public ::testing::Test {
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
    static int OpeningForWritingFails(const fs::path& path) {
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
        return code;
    }

    fs::path folder_;
};

#if defined(_WIN32)
constexpr const char* NullDevice = "NUL";
#else
constexpr const char* NullDevice = "/dev/null";
#endif

TEST_F(SaveSystem, TellsFilesFoldersDevicesAndNothingApart) {
    const fs::path file = Write("kept.txt", "old");
    EXPECT_EQ(save_system::PlaceAt(file), Place::File);
    EXPECT_EQ(save_system::PlaceAt(folder_), Place::Folder);
    EXPECT_EQ(save_system::PlaceAt(NullDevice), Place::Device);
    EXPECT_EQ(save_system::PlaceAt(folder_ / "new.txt"), Place::Nothing);
    EXPECT_EQ(save_system::PlaceAt(folder_ / "no" / "such" / "folder.txt"), Place::Nothing);
    EXPECT_EQ(Read(file), "old");  // looking changed nothing
#if !defined(_WIN32)
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(save_system::PlaceAt(pipe), Place::Device);
    const fs::path link = folder_ / "link";
    fs::create_symlink(file, link);
    EXPECT_EQ(save_system::PlaceAt(link), Place::File);  // links are followed
#endif
}

// The codes the system reports when a save fails, and the names the report gives them. On
// Windows the numbers are its documented error codes: 2 file not found, 3 path not found, 4 too
// many open files, 5 access denied, 32 sharing violation.
TEST_F(SaveSystem, RealFailuresGetTheirNames) {
    const int missingFolder = OpeningForWritingFails(folder_ / "no" / "such" / "file.txt");
    EXPECT_EQ(save_system::FolderError(), OpeningForWritingFails(folder_));
#if defined(_WIN32)
    EXPECT_EQ(missingFolder, 3);
    EXPECT_EQ(save_system::ProblemOf(missingFolder), Problem::InvalidFilename);
    EXPECT_EQ(save_system::FolderError(), 5);

    // Another program holds the file open and shares nothing.
    const fs::path held = Write("held.txt", "old");
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpeningForWritingFails(held), 32);
    CloseHandle(holder);

    const std::pair<int, std::optional<Problem>> names[] = {
        {2, Problem::FileNotFound},
        {3, Problem::InvalidFilename},
        {4, Problem::TooManyOpenFiles},
        {5, Problem::AccessDenied},
        {32, std::nullopt},
        {112, std::nullopt},  // disk full
    };
#else
    EXPECT_EQ(save_system::ProblemOf(missingFolder), Problem::FileNotFound);
    EXPECT_EQ(save_system::FolderError(), EISDIR);
    const std::pair<int, std::optional<Problem>> names[] = {
        {ENOENT, Problem::FileNotFound},
        {ENAMETOOLONG, Problem::InvalidFilename},
        {EMFILE, Problem::TooManyOpenFiles},
        {EACCES, Problem::AccessDenied},
        {EROFS, Problem::AccessDenied},
        {ENOSPC, std::nullopt},
        {EISDIR, std::nullopt},
    };
#endif
    for (const auto& [code, problem] : names) {
        EXPECT_EQ(save_system::ProblemOf(code), problem) << "code " << code;
    }
    for (const Problem problem : {Problem::FileNotFound, Problem::InvalidFilename,
                                  Problem::TooManyOpenFiles, Problem::AccessDenied}) {
        EXPECT_EQ(save_system::ProblemOf(save_system::ErrorFor(problem)), problem);
    }
    // A failure that left no code is given by a number.
    save_system::ClearLastError();
    EXPECT_NE(save_system::LastError(), 0);
    EXPECT_EQ(save_system::ProblemOf(save_system::LastError()), std::nullopt);
}

TEST_F(SaveSystem, WritesIntoADeviceAndNeverCreatesAFile) {
    EXPECT_EQ(save_system::WriteIntoDevice(NullDevice, std::string(100'000, 'x')), std::nullopt);

    const fs::path missing = folder_ / "device.txt";
    const std::optional<int> code = save_system::WriteIntoDevice(missing, "text");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(save_system::ProblemOf(*code), Problem::FileNotFound);
    EXPECT_FALSE(fs::exists(missing));

#if !defined(_WIN32)
    // A named pipe: what a reader gets is the text; with nobody reading, it fails at once
    // (ENXIO) instead of waiting.
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(save_system::WriteIntoDevice(pipe, "text"), ENXIO);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(save_system::WriteIntoDevice(pipe, "text"), std::nullopt);
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 4);
    EXPECT_EQ(std::string(got), "text");
    ::close(reader);
    EXPECT_EQ(save_system::PlaceAt(pipe), Place::Device);  // still the pipe
#endif
}

}  // namespace
