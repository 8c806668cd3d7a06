#pragma once
// Form2, the settings menu: the display kind, the area on the map, the station, the kind of normals, the
// element group and item, and the start button that shows the chosen table. It stays open beneath the
// table windows until the program ends.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/area_map.h"

#include <string>
#include <vector>

namespace drifttable {

class Drifttable;

// A table window's load: the whole screen.
void cover_screen(platform::ui::Form& f);
// A table's grid about to be rebuilt: the hourglass up and drawing held until the cells are written, in the
// chosen font and with no cells.
void grid_start(platform::ui::App& app, platform::ui::Grid& g, const std::string& font);
// The grid's fixed cells in the chosen colour, the grid filling its window but for the captions above it.
void grid_fill_window(const platform::ui::Form& f, platform::ui::Grid& g, const std::string& color, int above);
// A station's list text split as the one-station tables show it: up to its ")" in the title, the position, a
// gap and whatever follows in the position line.
void station_labels(const std::string& title, const std::string& position, const std::string& gap,
                    platform::ui::Label& title_label, platform::ui::Label& position_label);
// The station column of an area table: the entry up to its "(", at most 20 characters.
std::string area_row_label(const std::string& entry);

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::CommandButton cmdchiten{*this, "cmdchiten"};
    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::CommandButton cmdfuken{*this, "cmdfuken"};
    platform::ui::PictureBox Picture2{*this, "Picture2"};
    shared::AreaMap map{*this};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Image Image2{*this, "Image2"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::Label lblkikan{*this, "lblkikan"};
    platform::ui::ListBox lstkikan{*this, "lstkikan"};
    platform::ui::Label lblkomoku{*this, "lblkomoku"};
    platform::ui::ListBox lstkomoku{*this, "lstkomoku"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdallend{*this, "cmdallend"};

    // What a table's "メニューに戻る" leaves on the menu: no start button and, in the area mode, no element or
    // item chosen (the station table also clears the kind).
    void table_closed(bool clear_kind);

    // The station index read at start-up; false when the program must end (the user has been told).
    bool read_index();

    std::vector<std::string> chiten_list, zahyo_list; // in index order
    std::vector<std::string> menu_chiten_list;
    int komoku_first = 0, komoku_last = 0;

  protected:
    void design() override;
    void on_load() override;

  private:
    void station_mode(bool from_picture);
    void area_mode(bool from_picture);
    void Label1_Click(int n);
    void lstchiten_Click();
    void lstkikan_Click();
    void lstkomoku_Click();
    void lstyoso_Click();
    void cmdstart_Click();
    void show_lists(bool kikan, bool komoku, bool yoso);
    void fill_kikan();
    Drifttable& p_;
};

} // namespace drifttable
