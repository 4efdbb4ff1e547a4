#pragma once

// What the fuzz targets share: a scratch folder on a memory file system where one exists (so the
// flushes of the file layer cost nothing), files written from the fuzzer's bytes, and dialogs that
// cancel every question without a word.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/Dialogs.h"

namespace quorvane::fuzzing {

// The folder of this process, "quorvane-fuzz-" and its process id, on /dev/shm when there is one. The
// fuzzer ends without running exit handlers, so each process first removes the folders of processes
// that are gone.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const std::filesystem::path base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string prefix = "quorvane-fuzz-";
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ignored);
        }
        const std::filesystem::path mine = base / (prefix + std::to_string(getpid()));
        std::filesystem::create_directories(mine, ignored);
        return mine.string();
    }();
    return folder;
}

inline std::string ScratchFile(const std::string& name) {
    return ScratchFolder() + "/" + name;
}

inline void WriteScratchFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) abort();
    std::fclose(f);
}

// A broken promise of the code under test: a crash the fuzzer reports with its input.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

class CancellingDialogs : public Dialogs {
public:
    DialogAnswer message(const std::string&, const std::string&, DialogButtons buttons, DialogIcon) override {
        switch (buttons) {
            case DialogButtons::Ok:
                return DialogAnswer::Ok;
            case DialogButtons::YesNo:
                return DialogAnswer::No;
            default:
                return DialogAnswer::Cancel;
        }
    }
    std::optional<std::string> openFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&,
                                       int) override {
        return std::nullopt;
    }
};

}  // namespace quorvane::fuzzing
