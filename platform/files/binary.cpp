/*
 * Reads and writes binary data made of numbers in either byte order, fixed-width fields and
 * fixed-length records. A reader works on bytes in memory or on a file through a window; its typed
 * reads go through raw and read, which advance the position and note failures in the reader
 * instead of throwing. A short read gives zeros, so callers must look at the error to tell missing
 * data from real zeros. A writer builds its bytes in memory, and its position may lie anywhere,
 * even beyond the end.
 */
#include "platform/files/binary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace platform::files {

namespace {

constexpr std::size_t window_size = 64 * 1024;
constexpr std::uint64_t far_end = std::numeric_limits<std::uint64_t>::max();

std::uint64_t add_clamped(std::uint64_t a, std::uint64_t b) {
    // The test subtracts because a + b itself could wrap round. A sum that does not fit becomes
    // far_end.
    return far_end - a < b ? far_end : a + b;
}

std::uint64_t record_offset(std::uint64_t number, std::size_t record_length) {
    std::uint64_t offset = 0;
    // Records count from 1, so record 3 of length 100 starts at 200. Number 0 would wrap in number
    // - 1; callers must rule it out first. A product that does not fit gives far_end.
    if (__builtin_mul_overflow(number - 1, static_cast<std::uint64_t>(record_length), &offset))
        return far_end;
    return offset;
}

} // namespace

// --- BinaryReader
// --------------------------------------------------------------------------------------------

BinaryReader::BinaryReader(std::string bytes, ByteOrder order)
    : memory_(std::move(bytes)), length_(memory_.size()), order_(order) {}

Result<BinaryReader> BinaryReader::open(std::string_view path, ByteOrder order) {
    auto file = open_read(path);
    if (!file)
        return file.error();
    BinaryReader reader;
    // The length must be taken before the file is moved out of the result.
    reader.length_ = file->length();
    reader.file_ = std::move(*file);
    reader.from_file_ = true;
    reader.order_ = order;
    return reader;
}

std::size_t BinaryReader::fetch(std::uint64_t offset, char* dest, std::size_t count) {
    if (!from_file_) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, memory_.size() - offset));
        std::memcpy(dest, memory_.data() + offset, n);
        return n;
    }
    // A read as large as the window goes straight to the caller's buffer and leaves the window as
    // it was.
    if (count >= window_size) {
        auto got = file_.read_at(offset, dest, count);
        if (!got) {
            fail(FileError::device_io);
            return 0;
        }
        return *got;
    }
    const bool inside = offset >= window_start_ && offset + count <= window_start_ + window_.size();
    if (!inside) {
        window_.resize(window_size);
        auto got = file_.read_at(offset, window_.data(), window_size);
        if (!got) {
            // An empty window holds no offset, so the next read tries the file again and does not
            // take stale bytes for data.
            window_.clear();
            fail(FileError::device_io);
            return 0;
        }
        // Near the file's end fewer bytes arrive; the window shrinks to them so that nothing
        // beyond is handed out.
        window_.resize(*got);
        window_start_ = offset;
    }
    const std::uint64_t from = offset - window_start_;
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, window_.size() - from));
    std::memcpy(dest, window_.data() + from, n);
    return n;
}

std::size_t BinaryReader::read(char* dest, std::size_t count) {
    // Compares with what is left and does not add position and count, which could overflow. The
    // first test keeps the subtraction from wrapping when the position is past the end.
    if (!from_file_ && position_ <= length_ && count <= length_ - position_) {
        std::memcpy(dest, memory_.data() + position_, count);
        position_ += count;
        return count;
    }
    // Zeros go in first, so whatever the source cannot supply reads as zero.
    std::memset(dest, 0, count);
    std::size_t got = 0;
    if (position_ < length_)
        got = fetch(position_, dest,
                    static_cast<std::size_t>(std::min<std::uint64_t>(count, length_ - position_)));
    // The position moves by the full count even after a short read, so the fields that follow keep
    // their offsets.
    position_ = add_clamped(position_, count);
    if (got < count)
        fail(FileError::input_past_end);
    return got;
}

std::uint64_t BinaryReader::raw(std::size_t count, ByteOrder order) {
    unsigned char buffer[8];
    if (read(reinterpret_cast<char*>(buffer), count) < count)
        return 0; // half a number is no number
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The most significant byte is taken first. The bytes 01 02 give 0x0102 in big order; in
        // little order the loop starts at the last one and gives 0x0201. The count may be at most
        // 8, the buffer's size.
        const std::size_t at = order == ByteOrder::little ? count - 1 - i : i;
        value = (value << 8) | buffer[at];
    }
    return value;
}

std::uint8_t BinaryReader::u8() {
    return static_cast<std::uint8_t>(raw(1, order_));
}
std::int8_t BinaryReader::i8() {
    return static_cast<std::int8_t>(u8());
}
std::int16_t BinaryReader::i16(ByteOrder order) {
    return static_cast<std::int16_t>(u16(order));
}
std::uint16_t BinaryReader::u16(ByteOrder order) {
    return static_cast<std::uint16_t>(raw(2, order));
}
std::int32_t BinaryReader::i32(ByteOrder order) {
    return static_cast<std::int32_t>(u32(order));
}
std::uint32_t BinaryReader::u32(ByteOrder order) {
    return static_cast<std::uint32_t>(raw(4, order));
}
float BinaryReader::f32(ByteOrder order) {
    return std::bit_cast<float>(u32(order));
}
double BinaryReader::f64(ByteOrder order) {
    return std::bit_cast<double>(raw(8, order));
}

std::string BinaryReader::bytes(std::size_t count) {
    std::string field(count, '\0');
    read(field.data(), count);
    return field;
}

std::uint64_t BinaryReader::record_count(std::size_t record_length) const {
    if (record_length == 0)
        return 0;
    // A partial record at the end counts as one: 10 bytes in records of 4 make 3.
    return length_ / record_length + (length_ % record_length != 0 ? 1 : 0);
}

std::string BinaryReader::record_bytes(std::uint64_t number, std::size_t record_length) {
    if (number == 0) {
        fail(FileError::bad_record_number);
        return std::string(record_length, '\0');
    }
    seek(record_offset(number, record_length));
    return bytes(record_length);
}

BinaryReader BinaryReader::record(std::uint64_t number, std::size_t record_length) {
    // The error is cleared for the time of the read, so that the part carries only what went wrong
    // with this record. An earlier error is then put back and wins over a new one; without one,
    // the new error stays in this reader too.
    const FileError before = error_;
    error_ = FileError::none;
    BinaryReader part(record_bytes(number, record_length), order_);
    part.error_ = error_;
    if (before != FileError::none)
        error_ = before;
    return part;
}

// --- BinaryWriter
// --------------------------------------------------------------------------------------------

void BinaryWriter::put_bytes(std::string_view bytes) {
    // A position beyond the end is filled up with zeros, so the bytes in between are defined.
    if (position_ > bytes_.size())
        bytes_.resize(static_cast<std::size_t>(position_), '\0');
    const std::size_t at = static_cast<std::size_t>(position_);
    // Writing inside existing data first overwrites, then appends. With 5 bytes held and 4 written
    // at position 3, two replace the last two and two are added, which leaves the position at 7.
    const std::size_t overlap = std::min(bytes.size(), bytes_.size() - at);
    bytes_.replace(at, overlap, bytes.substr(0, overlap));
    bytes_.append(bytes.substr(overlap));
    position_ += bytes.size();
}

void BinaryWriter::put_raw(std::uint64_t value, std::size_t count, ByteOrder order) {
    char buffer[8];
    for (std::size_t i = 0; i < count; ++i) {
        // i counts from the least significant byte, which goes first in little order and last in
        // big.
        const std::size_t at = order == ByteOrder::little ? i : count - 1 - i;
        buffer[at] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    put_bytes(std::string_view(buffer, count));
}

void BinaryWriter::put_u8(std::uint8_t value) {
    put_raw(value, 1, order_);
}
void BinaryWriter::put_f32(float value, ByteOrder order) {
    put_raw(std::bit_cast<std::uint32_t>(value), 4, order);
}
void BinaryWriter::put_f64(double value, ByteOrder order) {
    put_raw(std::bit_cast<std::uint64_t>(value), 8, order);
}

void BinaryWriter::put_field(std::string_view bytes, std::size_t width, char pad) {
    // A longer value is cut to width bytes, a shorter one padded: "abc" in a width of 5 gets two
    // pad bytes. The field takes exactly width bytes either way.
    const std::string_view kept = bytes.substr(0, std::min(bytes.size(), width));
    put_bytes(kept);
    put_bytes(std::string(width - kept.size(), pad));
}

bool BinaryWriter::seek_record(std::uint64_t number, std::size_t record_length) {
    if (number == 0)
        return false;
    const std::uint64_t offset = record_offset(number, record_length);
    // An offset that does not fit is refused before the position is touched, so a failed seek
    // leaves the writer where it was.
    if (offset == far_end)
        return false;
    position_ = offset;
    return true;
}

} // namespace platform::files
