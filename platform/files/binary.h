#pragma once
// Binary and random-access files of fixed-length records: 8/16/32-bit integers and IEEE single and double
// values in either byte order, and fixed-length byte fields (raw code page 932 bytes; decoding is the
// caller's).
//
// A read past the end never yields garbage: a number that does not lie whole in the file reads as 0, the
// bytes of a field beyond the end read as NUL, the position moves on as if the bytes had been there, and the
// reader remembers the failure (62, input past end of file; 63 for a record number below 1; 57 for a device
// error), which the caller tests.
#include "platform/files/error.h"
#include "platform/files/io.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::files {

enum class ByteOrder { little, big };

class BinaryReader {
  public:
    // Over bytes in memory.
    explicit BinaryReader(std::string bytes, ByteOrder order = ByteOrder::little);
    // Over a file, opened read-only; reads go through a window of the file, so large files are not loaded
    // whole.
    static Result<BinaryReader> open(std::string_view path, ByteOrder order = ByteOrder::little);

    BinaryReader(BinaryReader&&) noexcept = default;
    BinaryReader& operator=(BinaryReader&&) noexcept = default;

    std::uint64_t length() const { return length_; }
    std::uint64_t position() const { return position_; }
    // Any offset is allowed; reads from beyond the end fail as above.
    void seek(std::uint64_t offset) { position_ = offset; }
    void skip(std::uint64_t count) { position_ += count; }
    bool at_end() const { return position_ >= length_; }

    ByteOrder byte_order() const { return order_; }
    void set_byte_order(ByteOrder order) { order_ = order; }

    std::uint8_t u8();
    std::int8_t i8();
    std::int16_t i16() { return i16(order_); }
    std::int16_t i16(ByteOrder order);
    std::uint16_t u16() { return u16(order_); }
    std::uint16_t u16(ByteOrder order);
    std::int32_t i32() { return i32(order_); }
    std::int32_t i32(ByteOrder order);
    std::uint32_t u32() { return u32(order_); }
    std::uint32_t u32(ByteOrder order);
    float f32() { return f32(order_); }
    float f32(ByteOrder order);
    double f64() { return f64(order_); }
    double f64(ByteOrder order);

    // A fixed-length field of `count` bytes, always that long.
    std::string bytes(std::size_t count);
    // Fills dest with `count` bytes; returns how many came from the file (the rest are zero).
    std::size_t read(char* dest, std::size_t count);

    // Records numbered from 1, as the old random-access statements numbered them: record n starts at
    // (n - 1) * record_length. A partial record at the end counts as a record here and reads short.
    std::uint64_t record_count(std::size_t record_length) const;
    std::string record_bytes(std::uint64_t number, std::size_t record_length);
    // The record as a reader of its own, positioned at its start; a short or bad record leaves its failure
    // both here and in the returned reader.
    BinaryReader record(std::uint64_t number, std::size_t record_length);

    // The first failure since the last clear_error(); none while every read was whole.
    FileError error() const { return error_; }
    bool failed() const { return error_ != FileError::none; }
    void clear_error() { error_ = FileError::none; }

  private:
    BinaryReader() = default;
    std::uint64_t raw(std::size_t count, ByteOrder order);
    void fail(FileError error) {
        if (error_ == FileError::none)
            error_ = error;
    }
    std::size_t fetch(std::uint64_t offset, char* dest, std::size_t count);

    std::string memory_; // the bytes of a reader over memory
    InputFile file_;     // or the file of a reader over a file, with a window of its bytes
    std::string window_;
    std::uint64_t window_start_ = 0;
    bool from_file_ = false;
    std::uint64_t length_ = 0;
    std::uint64_t position_ = 0;
    ByteOrder order_ = ByteOrder::little;
    FileError error_ = FileError::none;
};

// Bytes of the same layouts, built in memory (for files the programs write and for test fixtures); written
// out with write_file_atomic().
class BinaryWriter {
  public:
    explicit BinaryWriter(ByteOrder order = ByteOrder::little) : order_(order) {}

    ByteOrder byte_order() const { return order_; }
    void set_byte_order(ByteOrder order) { order_ = order; }

    void put_u8(std::uint8_t value);
    void put_i8(std::int8_t value) { put_u8(static_cast<std::uint8_t>(value)); }
    void put_i16(std::int16_t value) { put_i16(value, order_); }
    void put_i16(std::int16_t value, ByteOrder order) {
        put_raw(static_cast<std::uint16_t>(value), 2, order);
    }
    void put_u16(std::uint16_t value) { put_u16(value, order_); }
    void put_u16(std::uint16_t value, ByteOrder order) { put_raw(value, 2, order); }
    void put_i32(std::int32_t value) { put_i32(value, order_); }
    void put_i32(std::int32_t value, ByteOrder order) {
        put_raw(static_cast<std::uint32_t>(value), 4, order);
    }
    void put_u32(std::uint32_t value) { put_u32(value, order_); }
    void put_u32(std::uint32_t value, ByteOrder order) { put_raw(value, 4, order); }
    void put_f32(float value) { put_f32(value, order_); }
    void put_f32(float value, ByteOrder order);
    void put_f64(double value) { put_f64(value, order_); }
    void put_f64(double value, ByteOrder order);
    void put_bytes(std::string_view bytes);
    // A fixed-length field: cut to `width` bytes or filled up with `pad` (blanks, as fixed-length strings
    // were).
    void put_field(std::string_view bytes, std::size_t width, char pad = ' ');

    std::uint64_t position() const { return position_; }
    // Writing beyond the end fills the gap with zero bytes.
    void seek(std::uint64_t offset) { position_ = offset; }
    // Record numbers from 1; false (and no move) for 0 and for an offset beyond any file.
    bool seek_record(std::uint64_t number, std::size_t record_length);

    std::uint64_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

  private:
    void put_raw(std::uint64_t value, std::size_t count, ByteOrder order);
    std::string bytes_;
    std::uint64_t position_ = 0;
    ByteOrder order_;
};

} // namespace platform::files
