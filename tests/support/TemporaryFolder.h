#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace quorvane::testing {

// A fresh folder for one test under the system's temporary folder, removed with everything in it
// afterwards, read-only files and folders a test made among them.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "quorvane") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // A path inside the folder (nothing is made).
    std::string file(const std::string& relative) const {
        return (std::filesystem::path(path_) / relative).string();
    }
    // A path inside the folder whose parent folders are made.
    std::string fileInNewFolders(const std::string& relative) const {
        const std::filesystem::path p = std::filesystem::path(path_) / relative;
        std::error_code ignored;
        std::filesystem::create_directories(p.parent_path(), ignored);
        return p.string();
    }
    // A folder inside this one, made if needed.
    std::string subfolder(const std::string& relative) const {
        const std::filesystem::path p = std::filesystem::path(path_) / relative;
        std::error_code ignored;
        std::filesystem::create_directories(p, ignored);
        return p.string();
    }

private:
    std::string path_;
};

}  // namespace quorvane::testing
