/*
 * Defines the 1024-byte record and helpers that read and write 16-bit integers and fixed-size byte
 * arrays at given offsets in it. Integers are little-endian regardless of the host's byte order.
 * Callers must keep the offset plus the length read or written within the 1024 bytes.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvane {

// One 1024-byte record of a Records file or a saved game file.
inline constexpr std::size_t kRecordLength = 1024;
using RecordBytes = std::array<std::uint8_t, kRecordLength>;

// 16-bit signed little-endian integers, whatever the machine's byte order.
inline std::int16_t getInt16(const RecordBytes& bytes, std::size_t offset) {
    // Bytes FE FF read as 0xFFFE, which as a signed value is -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

inline void putInt16(RecordBytes& bytes, std::size_t offset, std::int16_t value) {
    // -2 becomes 0xFFFE, stored as FE then FF.
    auto u = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(u & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

template <std::size_t N>
void getBytes(const RecordBytes& bytes, std::size_t offset, std::array<std::uint8_t, N>& out) {
    std::memcpy(out.data(), bytes.data() + offset, N);
}

template <std::size_t N>
void putBytes(RecordBytes& bytes, std::size_t offset, const std::array<std::uint8_t, N>& in) {
    std::memcpy(bytes.data() + offset, in.data(), N);
}

template <std::size_t N>
void getInt16s(const RecordBytes& bytes, std::size_t offset, std::array<std::int16_t, N>& out) {
    // Element i lies at offset + 2 * i: three values at offset 10 use bytes 10 to 15.
    for (std::size_t i = 0; i < N; ++i)
        out[i] = getInt16(bytes, offset + 2 * i);
}

template <std::size_t N>
void putInt16s(RecordBytes& bytes, std::size_t offset, const std::array<std::int16_t, N>& in) {
    for (std::size_t i = 0; i < N; ++i)
        putInt16(bytes, offset + 2 * i, in[i]);
}

}  // namespace quorvane
