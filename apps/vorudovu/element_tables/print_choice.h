#pragma once
// Form9 and Form10, the modal print choices: the stations (of the element, month-rank or all-extremes table)
// or the items (of the all-extremes table by stations) to print, with the count chosen and the sheets needed;
// "印刷実行" records the choice and starts the asking window's print.
#include "platform/ui/grid.h"
#include "shared/windows/print_choice.h"

namespace vorudovu {

class Vorudovu;

shared::PrintChoiceDesign station_choice_design(Vorudovu& p);
shared::PrintChoiceDesign item_choice_design(Vorudovu& p);

// Opens the station choice for window `caller`, listing the stations of its grid's rows below the heading
// row.
void ask_station_rows(Vorudovu& p, int caller, platform::ui::Grid& grid);

inline constexpr const char* kNoStationPicked = "印刷する地点が選択されていません。地点を選択してください。";
inline constexpr const char* kNoItemPicked = "印刷する要素が選択されていません。要素を選択してください。";

} // namespace vorudovu
