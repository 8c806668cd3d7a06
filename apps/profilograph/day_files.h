#pragma once
// The wind-profiler day files of one station and day (the measured values, the quality-control words and the
// per-beam values) and the day arrays they are read into: 24 hour slots of six ten-minute steps of up to 100
// levels each, 9999 where nothing was read.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace profilograph {

inline constexpr int kSlotCount = 24;
inline constexpr int kStepCount = 6;
inline constexpr int kLevelMax = 100;
inline constexpr int kCategoryCount = 8;
inline constexpr std::int16_t kMissing = 9999;

// Where the level records start, after the 16-byte header and the 24 x 6 count table.
inline constexpr std::uint64_t kRecordsOffset = 304;
inline constexpr std::size_t kWprRecordSize = 12;
inline constexpr std::size_t kQcRecordSize = 4;
inline constexpr std::size_t kBmRecordSize = 32;

template <class T>
using LevelArray = std::array<std::array<std::array<T, kLevelMax + 1>, kStepCount + 1>, kSlotCount>;

struct ProfileDay {
    ProfileDay();

    // Element 23 is the chosen date; element 24 of the dates is the day buttons' scratch and of SlotHour the
    // end hour taken from the hour list.
    std::array<std::int16_t, kSlotCount + 1> SlotYear{}, SlotMonth{}, SlotDay{}, SlotHour{};
    std::int16_t ReadFirstSlot = 0;
    std::int16_t ShownStation = 0; // station list position (1-based) of the data in memory
    std::array<std::array<std::int16_t, kStepCount + 1>, kSlotCount> LevelCount{};
    LevelArray<std::int16_t> LevelHeight, LevelFlag, WindDir, WindSpeed, VertSpeed, SnRatio, SpecWidth;
    std::array<std::array<std::array<std::array<std::int8_t, kCategoryCount + 1>, kLevelMax + 1>, kStepCount + 1>,
               kSlotCount>
        QcClass{};

    // Empties the slots first..23 for a new read.
    void reset_slots(int first);
};

// A date by the calendar: one given as year, month and day out of range is carried over, as the toolkit's
// date arithmetic does (month 13 is January of the next year, day 0 the last day of the month before).
struct Date {
    int year = 0, month = 0, day = 0;
};
Date add_days(Date d, int days);
int days_in_month(int year, int month);

// The hour slots for the end hour x (1..24) of the chosen date: slot k is hour x + k - 24 of the chosen date, or
// hour x + k of the day before.
void set_hour_slots(ProfileDay& p, Date chosen, int end_hour);

// The categories 1..8 of a QC flag word; a negative word marks nothing.
void qc_classes(std::int16_t word, std::array<std::int8_t, kCategoryCount + 1>& out);

// The spectral width of a beam record from the values of its beam groups 2..5 (255: no value).
std::int16_t spectral_width(const std::array<std::uint8_t, 5>& groups);

// The three file names of a day and station under the data folder, as the programs write paths.
std::string day_file_path(const std::string& folder, const char* prefix, Date day, int station_no);

struct ReadRequest {
    std::string folder;
    int period = 1; // 1 one day, 2 six hours
    Date chosen;
    int end_hour = 24;
    int station_position = 1; // list index + 1
    int station_no = 0;
};

enum class ReadResult { done, no_folder };

// Reads the day files of the period into p. Sets data_kind (1 no companion, 2 qc only, 3 bm only, 4 both) and
// forces bad_data_show to 1 without a qc file. progress gets 1, 2 and 3 after each phase and 0 at the end.
// Files that are there but cannot be read are read as missing ones and added to `unreadable`, to be named.
ReadResult data_read(ProfileDay& p, const ReadRequest& r, std::int16_t& data_kind, std::int16_t& bad_data_show,
                     const std::function<void(int)>& progress = {}, std::vector<std::string>* unreadable = nullptr);

} // namespace profilograph
