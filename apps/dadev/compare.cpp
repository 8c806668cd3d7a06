#include "apps/dadev/compare.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/normals/normals_record.h"

#include <cmath>
#include <cstdlib>

namespace dadev {

namespace text = platform::text;
namespace nr = shared::normals;

MonthNormals::MonthNormals() {
    for (auto& s : cell)
        s.fill(kNoNormal);
}

template <std::size_t N>
MonthNormals read_month_normals(const std::vector<std::string>& lines, int month,
                                const std::array<SlotCode, N>& slots) {
    MonthNormals out;
    if (month < 1 || month > 12)
        return out;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (text::mid_view(line, 1, 2) != "11")
            continue;
        double station = text::val(text::mid_view(line, 6, 3));
        if (!(station >= 401 && station <= 991))
            continue;
        int code = static_cast<int>(text::val(text::mid_view(line, 10, 4)));
        int slot = 0;
        for (const auto& s : slots)
            if (s.code == code)
                slot = s.slot;
        if (slot == 0)
            continue;
        std::string_view flag = text::mid_view(line, nr::flag_column(month), 1);
        std::int32_t& c = out.cell[std::size_t(slot)][std::size_t(static_cast<int>(station) - 401)];
        if (flag == "8") {
            double v = std::nearbyint(text::val(text::mid_view(line, nr::value_column(month), 6)));
            c = std::fabs(v) < 1e9 ? static_cast<std::int32_t>(v) : kNoNormal;
        } else if (flag == "0") {
            c = kNoNormal;
        } else if (flag == "6") {
            c = kDashNormal;
        }
    }
    return out;
}

template MonthNormals read_month_normals(const std::vector<std::string>&, int,
                                         const std::array<SlotCode, 5>&);
template MonthNormals read_month_normals(const std::vector<std::string>&, int,
                                         const std::array<SlotCode, 2>&);

MonthNormals read_month_normals_file(const std::string& windows_path, int month, bool snow) {
    auto file = nr::read_normals_lines(windows_path);
    if (!file)
        return MonthNormals{};
    MonthNormals out = snow ? read_month_normals(file->lines, month, kSnowSlots)
                            : read_month_normals(file->lines, month, kMonthlySlots);
    if (!file->damage.empty())
        out.damaged = shared::damaged_file_line(windows_path, file->damage);
    return out;
}

int compare_remark(std::int32_t e) {
    return std::abs(e % 10);
}

namespace {
bool no_normal(std::int32_t n) {
    return n == kNoNormal || n == kDashNormal;
}
bool comparable(std::int32_t e, std::int32_t n, bool has_record) {
    int r = compare_remark(e);
    return has_record && !no_normal(n) && r != 1 && r != 2;
}
std::string ratio(std::int32_t e, std::int32_t n) {
    float r = static_cast<float>(static_cast<double>(e / 10) / 10.0 / (n / 10.0) * 100.0);
    return text::format_number(r, "##0");
}
} // namespace

std::string difference_tenths(std::int32_t e, std::int32_t n, bool has_record) {
    if (!comparable(e, n, has_record))
        return {};
    float d = static_cast<float>((e / 10) / 10.0 - n / 10.0);
    return text::format_number(d, "##0.0");
}

std::string difference_whole(std::int32_t e, std::int32_t n, bool has_record) {
    if (!comparable(e, n, has_record))
        return {};
    float d = static_cast<float>((e / 10) - n);
    return text::format_number(d, "##0");
}

std::string precipitation_ratio(std::int32_t e, std::int32_t n, bool has_record) {
    int r = compare_remark(e);
    if (!has_record || no_normal(n) || n == 0 || !(r == 5 || r == 8 || r == 9))
        return {};
    return ratio(e, n);
}

std::string sunshine_ratio(std::int32_t e, std::int32_t n, bool has_record) {
    if (!comparable(e, n, has_record) || n == 0)
        return {};
    return ratio(e, n);
}

std::string snow_ratio(std::int32_t e, std::int32_t n, bool has_record) {
    if (!has_record || no_normal(n) || n == 0)
        return {};
    return text::format_number(static_cast<double>(e / 10) / n * 100.0, "###");
}

std::string snow_mark(std::int32_t f, int year, int month) {
    if (f == 999999)
        return "＃";
    if (f < 199000 || f > 999998)
        return "　";
    return year * 100 + month >= f ? "＊" : "　";
}

namespace {
constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}
std::array<PlotClass, 6> tenths_classes(const std::string& u) {
    return {{{rgb(128, 0, 160), "       ", "-2.0" + u},
             {rgb(64, 64, 255), "-1.9" + u, "-1.0" + u},
             {rgb(144, 144, 255), "-0.9" + u, "-0.1" + u},
             {rgb(255, 255, 80), " 0.0" + u, "+0.9" + u},
             {rgb(255, 128, 0), "+1.0" + u, "+1.9" + u},
             {rgb(255, 0, 0), "+2.0" + u, "   "}}};
}
} // namespace

const std::array<PlotClass, 6>& plot_classes(PlotKind kind) {
    static const std::string u = "％ ";
    static const std::array<PlotClass, 6> pressure = tenths_classes("hPa");
    static const std::array<PlotClass, 6> temperature = tenths_classes("℃ ");
    static const std::array<PlotClass, 6> humidity{{{rgb(255, 255, 0), "       ", " -11" + u},
                                                    {rgb(255, 192, 128), " -10" + u, " -6" + u},
                                                    {rgb(255, 255, 192), "  -5" + u, " -1" + u},
                                                    {rgb(128, 238, 128), "   0" + u, "  +5" + u},
                                                    {rgb(0, 208, 0), "  +6" + u, " +10" + u},
                                                    {rgb(0, 128, 0), " +11" + u, "   "}}};
    static const std::array<PlotClass, 6> precipitation{{{rgb(192, 64, 0), "       ", "  39" + u},
                                                         {rgb(255, 192, 128), "  40" + u, "  69" + u},
                                                         {rgb(255, 255, 128), "  70" + u, "  99" + u},
                                                         {rgb(144, 144, 255), " 100" + u, " 119" + u},
                                                         {rgb(80, 80, 255), " 120" + u, " 169" + u},
                                                         {rgb(128, 0, 160), " 170" + u, "   "}}};
    static const std::array<PlotClass, 6> sunshine{{{rgb(64, 64, 64), "       ", "  59" + u},
                                                    {rgb(160, 160, 160), "  60" + u, "  79" + u},
                                                    {rgb(255, 255, 255), "  80" + u, "  99" + u},
                                                    {rgb(255, 221, 128), " 100" + u, " 119" + u},
                                                    {rgb(255, 255, 0), " 120" + u, " 139" + u},
                                                    {rgb(255, 128, 0), " 140" + u, "   "}}};
    static const std::array<PlotClass, 6> snow{{{rgb(255, 128, 0), "       ", "  39" + u},
                                                {rgb(255, 255, 80), "  40" + u, "  69" + u},
                                                {rgb(255, 255, 255), "  70" + u, "  99" + u},
                                                {rgb(176, 176, 255), " 100" + u, " 119" + u},
                                                {rgb(80, 80, 255), " 120" + u, " 169" + u},
                                                {rgb(0, 0, 255), " 170" + u, "   "}}};
    switch (kind) {
    case PlotKind::pressure:
        return pressure;
    case PlotKind::temperature:
        return temperature;
    case PlotKind::humidity:
        return humidity;
    case PlotKind::precipitation:
        return precipitation;
    case PlotKind::sunshine:
        return sunshine;
    case PlotKind::snow:
        return snow;
    }
    return snow;
}

int plot_class(PlotKind kind, double v) {
    // The upper bounds of classes 1 to 5; the cells hold one decimal (pressure, temperature) or whole
    // numbers.
    std::array<double, 5> upper{};
    switch (kind) {
    case PlotKind::pressure:
    case PlotKind::temperature:
        upper = {-2.0, -1.0, -0.1, 0.9, 1.9};
        break;
    case PlotKind::humidity:
        upper = {-11, -6, -1, 5, 10};
        break;
    case PlotKind::precipitation:
    case PlotKind::snow:
        upper = {39, 69, 99, 119, 169};
        break;
    case PlotKind::sunshine:
        upper = {59, 79, 99, 119, 139};
        break;
    }
    // Half a step above each bound, so that a value read back from its one-decimal text falls where it shows.
    double half = kind == PlotKind::pressure || kind == PlotKind::temperature ? 0.05 : 0.5;
    for (int k = 0; k < 5; ++k)
        if (v < upper[std::size_t(k)] + half)
            return k + 1;
    return 6;
}

} // namespace dadev
