/*
 * Stored register numbers go through the text functions and the results are compared with the
 * exact cell texts, trailing blank included. A stored number holds the value in its upper digits
 * and a remark in the last one, so 125 is 12 with remark 5 and reads "1.2)". The month's stores
 * are filled from register bytes built in memory, so no data folder is needed.
 */
#include "apps/youso/element_table.h"
#include "shared/fixtures/sd_register_writer.h"

#include <gtest/gtest.h>

namespace sd = shared::sd;

// The same remark reads differently by entry: 4 gives "]" after a time of entry 5 but an empty
// text in entry 23. Pressure counts tenths from 800, so 2132 is 1013.2 and -1700 is 630.0.
TEST(DayTexts, EntriesOfTheDailyItems) {
    struct Case {
        int entry;
        int stored;
        const char* want;
    } cases[] = {
        {1, 21328, "1013.2 "}, {1, -17008, "630.0 "}, {3, -38, "-0.3 "},   {4, 3125, "31.2)"},
        {5, 14308, "1430 "},   {5, 14304, "1430]"},   {5, 9308, "0930 "},  {9, 658, "65 "},
        {12, 6, "― "},         {21, 58, "2.5 "},      {21, 8, "0.0 "},     {16, 168, "N "},
        {16, 165, "N)"},       {16, 8, " -  "},       {16, 178, "― "},     {16, 164, ""},
        {19, -18, "― "},       {23, 23507, "前2350"}, {23, 109, "翌0010"}, {23, 14304, ""},
        {23, 14305, "1430)"},  {25, 14306, "― "},     {13, 1, "× "},       {2, 0, ""},
        {14, 3199, "31.9*"},   {24, 58, "2.5 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(youso::day_entry_text(c.entry, static_cast<std::int16_t>(c.stored)), c.want)
            << "entry " << c.entry << " stored " << c.stored;
}

// A text's place is 25 * (day - 1) + entry, with the day counted by position in the file.
TEST(DayTexts, MadeByPositionAndLaterDaysKeepTheirTexts) {
    std::array<std::string, 781> texts;
    texts[25 * 30 + 1] = "earlier";
    shared::fixtures::SdRegisterWriter w;
    w.empty_days(30);
    w.day(1).day_byte(9).daily(9, 2132, 8); // the day byte does not matter here
    w.day(30).daily(13, 55, 5);
    youso::make_day_texts(sd::RegisterFile::from_bytes(w.bytes()), texts);
    EXPECT_EQ(texts[1], "1013.2 ");
    EXPECT_EQ(texts[25 * 29 + 3], "5.5)");
    EXPECT_EQ(texts[25 * 30 + 1], "earlier");
}

TEST(HourlyTexts, ValuesOfEachElement) {
    struct Case {
        int code;
        int stored;
        const char* want;
    } cases[] = {
        {1, -17008, "630.0 "},
        {22, 21328, "1013.2 "},
        {2, -538, "-5.3 "},
        {2, 125, "1.2)"},
        {2, 124, "1.2#"},
        {3, 58, "0.5 "},
        {4, 658, "65 "},
        {6, 18, "0.1 "},
        {7, 1238, "1.23 "},
        {8, 58, "2.5 "},
        {8, 6, "― "},
        {9, 1208, "120 "},
        {5, 358, "3.5 "},
        {2, 0, ""},
        {2, 7, ""},
        {2, 123, ""},
        {2, 9, "0.0*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(youso::hourly_text(c.code, static_cast<std::int16_t>(c.stored)), c.want)
            << "code " << c.code << " stored " << c.stored;
}

// Unlike the daily texts, hourly values are filed under the record's own day byte.
TEST(HourlyTexts, DirectionsAndTheStoreByTheRecordsDay) {
    EXPECT_EQ(youso::direction_text(sd::decode_item(168)), "N ");
    EXPECT_EQ(youso::direction_text(sd::decode_item(165)), "N)");
    EXPECT_EQ(youso::direction_text(sd::decode_item(178)), "― ");
    EXPECT_EQ(youso::direction_text(sd::decode_item(8)), " -  ");
    EXPECT_EQ(youso::direction_text(sd::decode_item(11)), "× ");
    EXPECT_EQ(youso::direction_text(sd::decode_item(-18)), "― ");

    shared::fixtures::SdRegisterWriter w;
    w.empty_days(3);
    w.day(1).day_byte(2).hourly(5, 5, 11, 8); // filed under day 2
    w.day(2).day_byte(0).hourly(5, 5, 22, 8); // no day of the month: dropped
    w.day(3).day_byte(200).hourly(5, 5, 33, 8);
    youso::HourlyStore store;
    store.read(sd::RegisterFile::from_bytes(w.bytes()));
    // The store keeps value and remark together: 11 with remark 8 is 118.
    EXPECT_EQ(store.at(2, 5, 5), 118);
    EXPECT_EQ(store.at(1, 5, 5), 0);
    EXPECT_EQ(store.at(3, 5, 5), 0);
}

// Slots an element does not use keep their old entries, so e[2] is still 15 after element 1.
TEST(DayEntry, SlotsByElementAndSnowDepthKeepsThem) {
    std::array<int, 8> e{};
    youso::set_day_entry(5, e);
    EXPECT_EQ(e, (std::array<int, 8>{0, 14, 15, 16, 17, 18, 19, 20}));
    youso::set_day_entry(1, e);
    EXPECT_EQ(e[1], 1);
    EXPECT_EQ(e[2], 15);
    youso::set_day_entry(9, e);
    EXPECT_EQ(e[1], 1);
}
