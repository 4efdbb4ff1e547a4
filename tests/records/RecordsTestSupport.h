/*
 * Provides small file helpers for the records tests and a busy pointer that counts its calls.
 * readAll returns a file's bytes, writeAll and writeText replace a file's whole content, and
 * CountingBusyPointer tallies each busy and idle call while tracking which one came last.
 */
#pragma once

#include "TemporaryFolder.h"

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/BusyPointer.h"

namespace quorvane::testing_support {

using TempDir = quorvane::testing::TemporaryFolder;

// A file that cannot be opened reads as an empty vector, because the iterators start at end of
// stream.
inline std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// trunc drops the old content, so writing 1024 bytes over a longer file leaves exactly 1024 bytes.
inline void writeAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Counts the hourglass calls, so a test can see that every wait is framed and ends idle.
class CountingBusyPointer : public BusyPointer {
public:
    // busy and idle count the calls, and showing holds the last state, so a framed wait leaves
    // busy == idle and showing false.
    void showBusy() override {
        ++busy;
        showing = true;
    }
    void showIdle() override {
        ++idle;
        showing = false;
    }
    int busy = 0;
    int idle = 0;
    bool showing = false;
};

}  // namespace quorvane::testing_support
