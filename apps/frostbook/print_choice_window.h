#pragma once
// Form4, the choice of the stations or mountains that go onto a sheet: it lists the columns or rows of the
// table on show, counts the choice against the sheet's room, and on "選択完了" marks the choice, closes and
// prints it with one of its own sheet procedures.
// Not the shared print choice (shared/windows/print_choice.h): it counts down the room left instead of
// showing the picks and the sheets they take, and its controls, names and captions are its own.
#include "platform/ui/form.h"

#include <string>
#include <vector>

namespace platform::ui {
class Grid;
}

namespace frostbook {

class Frostbook;
struct ColumnSheet;
struct RowSheet;

// The sheet the table on show prints to, by display kind and element.
enum class PrintKind { none, dates, intervals, mountains, earliest, year };
PrintKind print_kind(int display_kind, int komoku_code);
// The most entries the sheet of a kind holds (0 for none).
int print_limit(PrintKind k);

class PrintChoiceWindow : public platform::ui::Form {
  public:
    PrintChoiceWindow(platform::ui::App& app, Frostbook& p);

    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label lblcount{*this, "lblcount"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};
    platform::ui::CommandButton cmdcancell{*this, "cmdcancell"};

    void fsi_4chiten_print();
    void fsi_8chiten_print();
    void yama_7chiten_print();
    void fsi_kyoku_print();
    void fsi_nen_print();

    // Kept after the window closes: the sheet procedures run after the unload and read them. The marks cover
    // every column or row of the grid they were set for.
    int list_count = 0;
    std::vector<int> print_col_sel, print_row_sel;

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstchiten_Click();
    void cmdgo_Click();
    // The grid of the table on show: Form6's for the first snow cap, else Form5's.
    platform::ui::Grid& table_grid();
    std::vector<int> chosen(const std::vector<int>& marks, int first, int last) const;
    void column_print(const ColumnSheet& d);
    void row_print(const RowSheet& d);

    Frostbook& p_;
};

} // namespace frostbook
