#pragma once
// The list window: one row per year of the series last read, the monthly and annual values with their marks,
// a "統計切断" row at every statistics break; the copy, the two text saves and the two prints.
#include "apps/seriesview/program.h"
#include "platform/ui/form.h"

#include <memory>

namespace seriesview {

// The menus that the list and the graph windows carry alike.
struct WindowMenus {
    // `with_edit`: the list window's "編集" menu, which stands after the file menu.
    explicit WindowMenus(platform::ui::Form& f, bool with_edit = false);
    platform::ui::Menu mnuFile;
    platform::ui::ControlArray<platform::ui::Menu> mnuFileSub;
    std::unique_ptr<platform::ui::Menu> edit;
    platform::ui::Menu mnuChitenVudor;
    platform::ui::ControlArray<platform::ui::Menu> mnuChitenVudorSub;
    platform::ui::Menu mnuHyoji;
    platform::ui::ControlArray<platform::ui::Menu> mnuHyojiSub;
    platform::ui::Menu mnuWindow;
    platform::ui::ControlArray<platform::ui::Menu> mnuWindowSub;
    platform::ui::Menu mnuHelp;
    platform::ui::ControlArray<platform::ui::Menu> mnuHelpSub;
    // Captions and the actions every window shares; file items 3 (close), 10 and 11 (prints), 5 and 6 (saves)
    // are the window's own.
    void design(bool list);
    void bind(Seriesview& p, platform::ui::Form& window);
};

class PrintYearsWindow : public platform::ui::Form {
  public:
    explicit PrintYearsWindow(platform::ui::App& app);
    platform::ui::ComboBox cboStart{*this, "cboStart"};
    platform::ui::Label lblStart{*this, "lblStart"};
    platform::ui::ComboBox cboEnd{*this, "cboEnd"};
    platform::ui::Label lblEnd{*this, "lblEnd"};
    platform::ui::Label lblPrinter{*this, "lblPrinter"};
    platform::ui::CommandButton cmdOK{*this, "cmdOK"};
    platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};
    int OkCancel = 0;

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdOK_Click();
};

class ListWindow : public platform::ui::Form {
  public:
    ListWindow(platform::ui::App& app, Seriesview& p);
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Grid Grid1{*this, "Grid1"};
    platform::ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    WindowMenus menus{*this, true};
    platform::ui::Menu& Menu_Edit{*menus.edit};
    platform::ui::Menu mnuCopy{*this, "mnuCopy"};
    platform::ui::Menu mnuSelectAll{*this, "mnuSelectAll"};

    void ListData();
    void CopyHL();
    void TText();
    void List_Print();
    void List_Part_Print();
    // The file texts of the two saves (UTF-8).
    std::string text_as_shown() const;
    std::string text_with_codes() const;
    // The page texts of rows first..last of the grid.
    std::vector<std::string> page_texts(int first, int last) const;

  protected:
    void design() override;
    void on_load() override;
    void on_resize() override;
    void on_query_unload(bool& cancel, int mode) override;

  private:
    void rmk_save();
    void select_all();
    void print_rows(int first, int last);
    Seriesview& p_;
};

// The year number at the start of a row label ("統計切断" gives 0).
int row_year(const std::string& label);

} // namespace seriesview
