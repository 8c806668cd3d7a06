#pragma once
// zaviderezu, the upper-air extremes viewer: the first-rank values of every standard pressure level by month
// from the newest yearly rank file, and the ten ranks of one month. The program object holds the module-level
// state that the windows pass the user's choice through, and owns the windows.
#include "apps/zaviderezu/month_rank_window.h"
#include "apps/zaviderezu/rank_file.h"
#include "apps/zaviderezu/rank_window.h"
#include "apps/zaviderezu/start_window.h"
#include "platform/ui/app.h"
#include "shared/windows/backdrop_window.h"
#include "shared/windows/commentary_window.h"
#include "shared/windows/path_dialog.h"
#include "shared/windows/splash_window.h"

#include <array>
#include <string>

namespace zaviderezu {

inline constexpr const char* kTitle = "高層気象観測極値";
inline constexpr const char* kSettingsFile = "ruror_zurude.txt";
inline constexpr const char* kCommentaryFile = "ruror_zivirur.txt";
inline constexpr const char* kRankFolder = "upperair\\sonde\\data\\rank\\";
inline constexpr int kFirstYear = 1995, kLastYear = 2020;

// The module-level variables of the program.
struct State {
    std::string data_path;
    std::string work_path;
    std::array<int, kLastYear - kFirstYear + 1> year_flags{};
    std::string rank_file_name;
    int sel_chiten_index = 0;
    std::string sel_chiten_name;
    std::string sel_hour = "21h";
    int komoku_code = 1;
    std::string komoku_name;
    int sel_month = 0;
    RankTable rank;
};

class Zaviderezu : public platform::ui::Program {
  public:
    explicit Zaviderezu(platform::ui::App& app);
    void start() override;

    // The data root's rank folder joined to a file name.
    std::string rank_path(const std::string& file_name) const;

    platform::ui::App& app;
    State st;
    shared::BackdropWindow Form2;
    shared::SplashWindow Form1; // three pictures side by side
    shared::CommentaryWindow Form3;
    shared::PathDialog Form6;
    StartWindow frmedit;
    RankWindow Form4;
    MonthRankWindow Form5;
};

} // namespace zaviderezu

void register_zaviderezu();
