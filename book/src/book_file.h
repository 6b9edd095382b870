// The book's file as the file system sees it, before and beside SQLite: what its first bytes say,
// the owner-only folders and files the book makes, and the copy made before a schema step.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace orvane::book {

// A path in UTF-8, as SQLite opens it and as messages name it.
std::string PathText(const std::filesystem::path& path);

// What is found at a book's path before SQLite touches it.
enum class FileLook {
    Missing,
    Empty,         // zero bytes
    Database,      // a SQLite header with a page size the file's length fits
    NotADatabase,  // anything else: another kind of file, or a database cut short
    NotAFile,      // a folder, a pipe, a device: nothing SQLite could keep a book in
};
FileLook LookAt(const std::filesystem::path& path, std::error_code& error);

// Makes `folder` and whichever of its parents are missing, each readable by its owner only;
// folders that are there already are left as they are.
std::error_code MakeFolders(const std::filesystem::path& folder);

// Makes an empty file that only its owner may read or write; std::errc::file_exists when
// something is there already.
std::error_code CreateOwnerOnly(const std::filesystem::path& path);

// Gives the file `from` the name `to` unless something is there already
// (std::errc::file_exists then, and `from` stays).
std::error_code LinkNew(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies `from` to `to` (replaced when there), owner-only, flushed to the disk.
std::error_code CopyOwnerOnly(const std::filesystem::path& from, const std::filesystem::path& to);

// `path` with `suffix` added to its file name: people.sqlite-wal, people.sqlite.bak.
std::filesystem::path Beside(const std::filesystem::path& path, const char* suffix);

}  // namespace orvane::book
