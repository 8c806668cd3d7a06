/*
 * Pins down how BinaryReader and BinaryWriter treat numbers, text fields and numbered records, in
 * memory and from a file. Several tests build their bytes with the writer and read them back, so
 * both sides must agree on widths and byte order; literal bytes in others keep a shared mistake
 * from passing. A short read gives zeros and sets an error that later good reads do not reset, so
 * a test calls clear_error() before it provokes the next failure. Seeks and reads share one
 * position, which makes the order of calls inside a test matter.
 */
#include "platform/files/binary.h"

#include "platform/files/io.h"
#include "platform/files/tests/temp_tree.h"

#include <gtest/gtest.h>

namespace platform::files {
namespace {

using testing::TempTree;

// Takes ints so that bytes such as 0xff need no cast at the call, and zero bytes are kept, where a
// plain string literal would end at the first one.
std::string bytes_of(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST(BinaryReader, IntegersInBothByteOrders) {
    struct Case {
        std::string bytes;
        ByteOrder order;
        // 64 bits hold both -1 and 0xffffffff, so signed and unsigned results compare without
        // wrapping.
        std::int64_t i16, u16, i32, u32; // the first 2 or 4 bytes read each way
    };
    const Case cases[] = {
        {bytes_of({0x34, 0x12, 0x00, 0x00}), ByteOrder::little, 0x1234, 0x1234, 0x1234, 0x1234},
        {bytes_of({0x12, 0x34, 0x00, 0x00}), ByteOrder::big, 0x1234, 0x1234, 0x12340000, 0x12340000},
        {bytes_of({0xff, 0xff, 0xff, 0xff}), ByteOrder::little, -1, 0xffff, -1, 0xffffffff},
        {bytes_of({0x00, 0x80, 0x00, 0x80}), ByteOrder::little, -32768, 0x8000, -2147450880, 0x80008000},
        {bytes_of({0x80, 0x00, 0x00, 0x01}), ByteOrder::big, -32768, 0x8000, -2147483647, 0x80000001},
        {bytes_of({0x0f, 0x27, 0x00, 0x00}), ByteOrder::little, 9999, 9999, 9999, 9999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        BinaryReader reader(c.bytes, c.order);
        EXPECT_EQ(reader.i16(), c.i16);
        // Each read moves the position, so every width starts again from byte 0.
        reader.seek(0);
        EXPECT_EQ(reader.u16(), c.u16);
        reader.seek(0);
        EXPECT_EQ(reader.i32(), c.i32);
        reader.seek(0);
        EXPECT_EQ(reader.u32(), c.u32);
        EXPECT_FALSE(reader.failed());
        // The last read was four bytes wide and the data is four bytes long: ending exactly at the
        // end is no failure.
        EXPECT_TRUE(reader.at_end());
    }
}

TEST(BinaryReader, FloatingPointAndOrderOverriddenPerRead) {
    BinaryWriter writer(ByteOrder::big);
    writer.put_f32(-12.5f);
    writer.put_f64(1013.25);
    writer.put_f32(3.0f, ByteOrder::little);
    writer.put_i16(-2, ByteOrder::little);
    writer.put_i8(-3);
    // -12.5 is -1.5625 * 2^3: sign 1, exponent 127 + 3 = 130, fraction .5625, which gives c1 48 00
    // 00. Checking the raw bytes proves the order on disc, which a round trip alone would not.
    EXPECT_EQ(writer.bytes().substr(0, 4), bytes_of({0xc1, 0x48, 0x00, 0x00}));

    BinaryReader reader(writer.bytes(), ByteOrder::big);
    EXPECT_EQ(reader.f32(), -12.5f);
    EXPECT_EQ(reader.f64(), 1013.25);
    // The order given here holds for this one read; the reads before it use the reader's own
    // big-endian order.
    EXPECT_EQ(reader.f32(ByteOrder::little), 3.0f);
    EXPECT_EQ(reader.i16(ByteOrder::little), -2);
    EXPECT_EQ(reader.i8(), -3);
    EXPECT_FALSE(reader.failed());
}

TEST(BinaryReader, ShortReadsGiveZeroAndAreReported) {
    BinaryReader reader(bytes_of({0x01, 0x02, 0x03}));
    EXPECT_EQ(reader.i32(), 0) << "half a number is not read as one";
    EXPECT_EQ(reader.error(), FileError::input_past_end);
    // The position moves by the four bytes asked for, not the three that exist, so the fields
    // after a short one keep their offsets.
    EXPECT_EQ(reader.position(), 4u);

    // The failure stays until cleared, even when later reads are whole.
    reader.seek(0);
    EXPECT_EQ(reader.u16(), 0x0201);
    EXPECT_EQ(reader.error(), FileError::input_past_end);
    reader.clear_error();

    reader.seek(1);
    // Raw bytes differ from numbers when cut short: the two bytes that exist are kept and the rest
    // is zero-filled to the length asked for.
    EXPECT_EQ(reader.bytes(4), bytes_of({0x02, 0x03, 0x00, 0x00}));
    EXPECT_EQ(reader.error(), FileError::input_past_end);
    reader.clear_error();

    // Seeking far past the end is allowed; the read that follows gives zero.
    reader.seek(1000);
    EXPECT_EQ(reader.f64(), 0.0);
    EXPECT_TRUE(reader.failed());

    BinaryReader empty(std::string{});
    EXPECT_EQ(empty.u8(), 0);
    EXPECT_EQ(empty.error(), FileError::input_past_end);
}

TEST(BinaryReader, RecordsNumberedFromOne) {
    // Three 4-byte records and half of a fourth.
    BinaryReader reader(std::string("AAAABBBBCCCCDD"));
    // 14 bytes / 4 = 3.5, and the half record counts, so the result is 4.
    EXPECT_EQ(reader.record_count(4), 4u);
    EXPECT_EQ(reader.record_bytes(1, 4), "AAAA");
    EXPECT_EQ(reader.record_bytes(3, 4), "CCCC");
    // Record 3 starts at (3 - 1) * 4 = 8, and reading it leaves the position at its end, 12.
    EXPECT_EQ(reader.position(), 12u);
    EXPECT_FALSE(reader.failed());

    // The explicit length keeps the two zero bytes in the expected string. Record 4 starts at 12
    // and has only DD left.
    EXPECT_EQ(reader.record_bytes(4, 4), std::string("DD\0\0", 4));
    EXPECT_EQ(reader.error(), FileError::input_past_end);
    reader.clear_error();

    EXPECT_EQ(reader.record_bytes(9, 4), std::string(4, '\0'));
    EXPECT_EQ(reader.error(), FileError::input_past_end);
    reader.clear_error();

    EXPECT_EQ(reader.record_bytes(0, 4), std::string(4, '\0'));
    // Zero has an error of its own, apart from a number that is merely too large, because
    // numbering starts at 1.
    EXPECT_EQ(reader.error(), FileError::bad_record_number);
    reader.clear_error();

    // A record number from a file can be anything: no overflow into a wrong record.
    EXPECT_EQ(reader.record_bytes(0xffffffffffffffffull, 4), std::string(4, '\0'));
    EXPECT_EQ(reader.error(), FileError::input_past_end);
}

TEST(BinaryReader, RecordAsAReaderOfItsOwn) {
    BinaryWriter writer(ByteOrder::big);
    for (int station : {47401, 47402, 47403}) {
        // 47401 does not fit in 16 signed bits, whose maximum is 32767; the remainder 7401 does.
        // With the six-byte field a record is 8 bytes long.
        writer.put_i16(static_cast<std::int16_t>(station % 10000));
        writer.put_field("ｱ", 6); // raw bytes, blank-padded
    }
    BinaryReader file(writer.take(), ByteOrder::big);
    auto second = file.record(2, 8);
    EXPECT_FALSE(second.failed());
    EXPECT_EQ(second.length(), 8u);
    // No order is passed, so this also shows that the record's reader takes over the big-endian
    // order of the file.
    EXPECT_EQ(second.i16(), 7402);
    // The character takes three bytes in UTF-8, so the field of six is filled with three blanks:
    // widths count bytes, not characters.
    EXPECT_EQ(second.bytes(6), "\xef\xbd\xb1   ");

    auto missing = file.record(5, 8);
    EXPECT_EQ(missing.error(), FileError::input_past_end);
    EXPECT_EQ(missing.i16(), 0);
    // The failure is reported on the parent as well as on the record's reader, so a caller can
    // check either.
    EXPECT_EQ(file.error(), FileError::input_past_end);
}

// Record 22 starts at 21 * 3072 = 64512 and ends before 67584, with 65536 between. The in-memory
// reader over the same bytes is the reference.
TEST(BinaryReader, FileReadsMatchMemoryReadsAcrossTheReadWindow) {
    // 40 records of 3072 bytes: record 22 straddles the 64 KiB window of the file reader.
    TempTree tree;
    BinaryWriter writer(ByteOrder::big);
    for (int record = 1; record <= 40; ++record) {
        writer.seek_record(record, 3072);
        // 768 words of 4 bytes fill the 3072-byte record, and each value names its record and
        // word, so a block read from the wrong offset shows up.
        for (int word = 0; word < 768; ++word)
            writer.put_i32(record * 10000 + word);
    }
    const std::string bytes = writer.take();
    const auto path = tree.write("SG1995.DAT", bytes);

    // The name on disc is in capitals; opening it in lower case must still find it.
    auto opened = BinaryReader::open(tree.path("sg1995.dat"), ByteOrder::big);
    ASSERT_TRUE(opened.ok());
    BinaryReader& file = *opened;
    BinaryReader memory(bytes, ByteOrder::big);
    EXPECT_EQ(file.length(), bytes.size());
    EXPECT_EQ(file.record_count(3072), 40u);

    // The order jumps forwards and backwards, so a window left from an earlier record must not be
    // used for the next.
    for (std::uint64_t record : {22u, 1u, 40u, 21u, 23u}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(file.record_bytes(record, 3072), memory.record_bytes(record, 3072));
    }
    file.seek(65534); // one value across the window's edge
    memory.seek(65534);
    EXPECT_EQ(file.i32(), memory.i32());
    file.seek(0);
    EXPECT_EQ(file.bytes(bytes.size()), bytes) << "a read longer than the window";
    EXPECT_FALSE(file.failed());
    // Two bytes remain where four are wanted, so the file reader must give zero just as the
    // in-memory one does.
    file.seek(bytes.size() - 2);
    EXPECT_EQ(file.i32(), 0);
    EXPECT_EQ(file.error(), FileError::input_past_end);
}

TEST(BinaryReader, OpeningAMissingFileIsAnError) {
    TempTree tree;
    EXPECT_EQ(BinaryReader::open(tree.path("none.dat")).error(), FileError::file_not_found);
    // The backslash separates folders here, so it is the folder that is missing, which is a
    // different error from a missing file.
    EXPECT_EQ(BinaryReader::open(tree.path("none\\x.dat")).error(), FileError::path_not_found);
}

TEST(BinaryWriter, FieldsGapsAndOverwrites) {
    BinaryWriter writer;
    // Seven bytes are cut to four, two are padded with blanks, and the empty field takes the given
    // fill byte: 4 + 4 + 2 = 10 bytes.
    writer.put_field("ABCDEFG", 4);
    writer.put_field("xy", 4);
    writer.put_field("", 2, '\0');
    EXPECT_EQ(writer.bytes(), std::string("ABCDxy  \0\0", 10));

    // Positions 10 and 11 are skipped, and the write at 12 must leave them as zeros.
    writer.seek(12);
    writer.put_u8(0x7f);
    EXPECT_EQ(writer.bytes().substr(10), std::string("\0\0\x7f", 3));

    writer.seek(1);
    // 0x42 and 0x41, B and A, replace bytes 1 and 2 in place, so ABCD becomes ABAD and the size
    // stays 13.
    writer.put_u16(0x4241, ByteOrder::big);
    EXPECT_EQ(writer.bytes().substr(0, 4), "ABAD");
    EXPECT_EQ(writer.size(), 13u);

    EXPECT_FALSE(writer.seek_record(0, 8));
    // Record 3 starts at 2 * 8 = 16, beyond the 13 bytes written: a seek past the end is accepted,
    // only record 0 is refused.
    EXPECT_TRUE(writer.seek_record(3, 8));
    EXPECT_EQ(writer.position(), 16u);
}

} // namespace
} // namespace platform::files
