#include "apps/profilograph/settings.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/statements.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"

#include <cmath>
#include <optional>

namespace profilograph {

namespace files = platform::files;
namespace text = platform::text;

namespace {

constexpr const char* kComments[14] = {
    "# データ種別　1:qc×・bm×　2:qc○・bm×　3:qc×・bm○　4:qc○・bm○",
    "# コンピュータ種別1:ﾏｲｺﾝﾋﾟｭｰﾀ2:ﾈｯﾄﾜｰｸｺﾝﾋﾟｭｰﾀ",
    "# 同フォルダ名",
    "# 表示期間 1:1日分 2:6時間分",
    // clang-format off
    "# 描画種類 0:なし 1:鉛直流 2:受信強度 3:品質情報 4:スペクトル幅 5:風速 6:風速(東西成分) 7:風速(南北成分) 8:鉛直シアー(m/sec/m) 9:鉛直シアー(kt/1000ft)",
    // clang-format on
    "# 描画精細 0:タイルイメージ 1:等値線イメージ",
    "# 風ベクトル 1:ベクトル 2:矢羽根 3:なし",
    "# 風ベクトル成分 1:水平風 2:東西成分(→) 3:南北成分(→) 4:東西成分(←) 5:南北成分(←)",
    "# 風ベクトル基準値",
    "# 不良値表示 1:しない 2:する",
    "# カラー 1:カラー 2:白黒",
    "# 時間軸 1:左から右 2:逆",
    "# 高度軸単位 1:km 2:ft",
    "# 凡例位置　1:左 2:右",
};

std::array<std::int16_t*, 14> numbers(DisplaySettings& s) {
    return {&s.DataKind,   &s.ComputerKind, nullptr,          &s.Period,    &s.FillElement,
            &s.FillMode,   &s.WindMark,     &s.WindComponent, &s.RefVector, &s.BadDataShow,
            &s.ColourMode, &s.TimeAxis,     &s.HeightUnit,    &s.LegendPos};
}

// A number item read into a 16-bit variable: a value out of its range fails, as the old input statement's
// overflow did.
std::optional<std::int16_t> input_int16(text::InputReader& in) {
    auto v = in.input_number();
    if (!v)
        return std::nullopt;
    return text::to_integer<std::int16_t>(std::round(*v));
}

std::optional<text::InputReader> open_text(const std::string& path) {
    auto bytes = files::read_file(path, files::kSettingsReadBound);
    if (!bytes)
        return std::nullopt;
    return text::InputReader(text::cp932_to_utf8(*bytes), text::InputReader::LineEnds::any);
}

} // namespace

void read_env_table(const std::string& path, DisplaySettings& s) {
    auto in = open_text(path);
    if (!in)
        return;
    auto targets = numbers(s);
    for (int i = 0; i < 14; ++i) {
        if (i >= 12 && in->eof())
            break;
        if (!in->line_input())
            break;
        if (i == 2) {
            auto folder = in->line_input();
            if (!folder)
                break;
            s.DataFolder = *folder;
            continue;
        }
        auto v = input_int16(*in);
        if (!v)
            break;
        *targets[static_cast<std::size_t>(i)] = *v;
    }
    if (s.RefVector <= 0)
        s.RefVector = kDefaultRefVector;
}

std::string env_table_text(const DisplaySettings& s) {
    DisplaySettings copy = s;
    auto targets = numbers(copy);
    std::string out;
    for (int i = 0; i < 14; ++i) {
        out += kComments[i];
        out += "\r\n";
        out += i == 2 ? s.DataFolder : std::to_string(*targets[static_cast<std::size_t>(i)]);
        out += "\r\n";
    }
    return out;
}

files::FileError write_env_table(const std::string& path, const DisplaySettings& s) {
    return files::write_file_atomic(path, text::utf8_to_cp932_lossy(env_table_text(s)));
}

std::vector<int> read_last_date(const std::string& path) {
    std::vector<int> v;
    auto in = open_text(path);
    if (!in)
        return v;
    while (v.size() < 5) {
        auto n = input_int16(*in);
        if (!n)
            break;
        v.push_back(*n);
    }
    return v;
}

std::string last_date_text(int year, int month, int day, int hour, int station) {
    std::string out;
    out += text::format_number(year, "0000") + "\r\n";
    for (int n : {month, day, hour, station})
        out += text::format_number(n, "00") + "\r\n";
    return out;
}

files::FileError write_last_date(const std::string& path, int year, int month, int day, int hour,
                                 int station) {
    return files::write_file_atomic(path, last_date_text(year, month, day, hour, station));
}

std::string station_index_path(const std::string& folder, int year, int month) {
    std::string ym = text::format_number(year, "0000") + text::format_number(month, "00");
    return folder + "\\" + ym + "\\stn_idx" + ym + ".csv";
}

IndexRead read_station_index(const std::string& path, StationIndex& x) {
    x.StnCount = 0;
    auto bytes = files::read_file(path, 1 << 20);
    // Bytes of no text are no index, whatever numbers the reader would make of them.
    if (!bytes || shared::no_text(*bytes))
        return IndexRead::unreadable;
    text::InputReader in(text::cp932_to_utf8(*bytes), text::InputReader::LineEnds::any);
    for (int i = 0; i < 2 && !in.eof(); ++i)
        if (!in.line_input())
            return IndexRead::unreadable;
    int n = 0;
    while (!in.eof()) {
        if (n == kMaxStations) {
            x.StnCount = static_cast<std::int16_t>(n);
            return IndexRead::too_many;
        }
        const std::size_t i = static_cast<std::size_t>(n + 1);
        std::array<std::int16_t*, 5> fields{&x.StnPrefix[i], &x.StnNo[i], &x.StnLat[i], &x.StnLon[i],
                                            &x.StnAlt[i]};
        for (auto* f : fields) {
            auto v = input_int16(in);
            if (!v)
                return IndexRead::unreadable;
            *f = *v;
        }
        auto note = in.input_text();
        auto name = note ? in.input_text() : note;
        if (!note || !name)
            return IndexRead::unreadable;
        x.StnNote[i] = *note;
        x.StnName[i] = *name;
        ++n;
    }
    x.StnCount = static_cast<std::int16_t>(n);
    return IndexRead::ok;
}

} // namespace profilograph
