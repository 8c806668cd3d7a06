#pragma once
// phenology, the phenological normals viewer: the normals of 98 stations and 120 phenomena, read once at
// start-up, shown by station or by phenomenon, the class division of departures from normal, and the prints
// of all three tables.
#include "apps/phenology/phenology_file.h"
#include "platform/ui/app.h"
#include "platform/ui/form.h"
#include "shared/windows/backdrop_window.h"

namespace phenology {

inline constexpr const char* kTitle = "生物季節観測平年値";

class Phenology;

// frmMenu: the start-up. Its folder route (drive, folder and file lists) is complete but the start-up always
// takes the environment file's route.
class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Phenology& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::DriveListBox Drive1{*this, "Drive1"};
    platform::ui::DirListBox Dir1{*this, "Dir1"};
    platform::ui::FileListBox File1{*this, "File1"};
    platform::ui::CommandButton cmdDatayomi{*this, "cmdDatayomi"};
    platform::ui::CommandButton cmdExit{*this, "cmdExit"};

    // The environment file's route: true when the table is in memory.
    bool environment_route();

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdDatayomi_Click();
    bool read_table(const std::string& path);
    Phenology& p_;
};

// frmFile_in: the notice while a print draws.
class NoticeWindow : public platform::ui::Form {
  public:
    explicit NoticeWindow(platform::ui::App& app);
    platform::ui::Label Label1{*this, "Label1"};

  protected:
    void design() override;
    void on_load() override;
};

// frmTokeiHyo: by station and by phenomenon.
class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Phenology& p);
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::ComboBox Combo1{*this, "Combo1"};
    platform::ui::CommandButton Command2{*this, "Command2"};
    platform::ui::CommandButton Command5{*this, "Command5"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::TextBox Text1{*this, "Text1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Frame Frame2{*this, "Frame2"};
    platform::ui::ComboBox Combo2{*this, "Combo2"};
    platform::ui::CommandButton Command3{*this, "Command3"};
    platform::ui::CommandButton Command6{*this, "Command6"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::TextBox Text2{*this, "Text2"};
    platform::ui::Grid MSFlexGrid2{*this, "MSFlexGrid2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::CommandButton Command4{*this, "Command4"};
    platform::ui::CommandButton Command1{*this, "Command1"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void by_station();
    void by_phenomenon();
    Phenology& p_;
};

// frmKaikyu: the class division.
class ClassWindow : public platform::ui::Form {
  public:
    ClassWindow(platform::ui::App& app, Phenology& p);
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::CommandButton Command5{*this, "Command5"};
    platform::ui::CommandButton Command2{*this, "Command2"};

  protected:
    void design() override;
    void on_load() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void back();
    Phenology& p_;
};

// The three prints; each draws from the module tables.
void print_by_station(Phenology& p, int s);
void print_by_phenomenon(Phenology& p, int k);
void print_class_division(Phenology& p);

class Phenology : public platform::ui::Program {
  public:
    explicit Phenology(platform::ui::App& app);
    void start() override;

    // Start on the folder route instead of the environment file's (the start-up never does; tests do).
    static inline bool folder_route = false;

    platform::ui::App& app;
    std::string phenology_dir;
    PhenologyTable table;
    ClassTable classes;
    shared::BackdropWindow Form1;
    MenuWindow frmMenu;
    NoticeWindow frmFile_in;
    TableWindow frmTokeiHyo;
    ClassWindow frmKaikyu;
};

} // namespace phenology

void register_phenology();
