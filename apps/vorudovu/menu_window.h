#pragma once
// FrmEdit, the menu that stays open for the whole run: the start-up (title window, settings, probe of the
// rank file), the display forms, the area map with its sampled search and station list, the element and item
// lists, and the display start.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/area_map.h"

#include <string>

namespace vorudovu {

class Vorudovu;

class MenuWindow : public platform::ui::Form {
  public:
    MenuWindow(platform::ui::App& app, Vorudovu& p);

    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lbldrive{*this, "lbldrive"};
    platform::ui::Label lblpath{*this, "lblpath"};
    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::CommandButton cmdchiten{*this, "cmdchiten"};
    platform::ui::CommandButton cmdyoso{*this, "cmdyoso"};
    platform::ui::CommandButton cmdkyokuchi{*this, "cmdkyokuchi"};
    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::ListBox lstyoso{*this, "lstyoso"};
    platform::ui::Label lblkomoku{*this, "lblkomoku"};
    platform::ui::ListBox lstkomoku{*this, "lstkomoku"};
    platform::ui::CommandButton cmdexplanation{*this, "cmdexplanation"};
    platform::ui::CommandButton cmdstart{*this, "cmdstart"};
    platform::ui::CommandButton cmdzurude{*this, "cmdzurude"};
    platform::ui::CommandButton cmdend{*this, "cmdend"};
    shared::AreaMap map{*this, "Label1"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Label lblchuui{*this, "lblchuui"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};

    void rankdata_read();
    // The path dialog's set: probes the new root; true when the rank file is there.
    bool path_saved();

  protected:
    void design() override;
    void on_load() override;

  private:
    bool probe() const;
    // Why the rank file, there, cannot be read (empty where it reads or is not there at all).
    std::string unreadable() const;
    std::string missing_text() const;
    // The menu's text for a rank file that is not found, or is there but cannot be read.
    void tell_not_found();
    void hide_choices();
    void display_form(int kind);
    void Label1_Click(int code);
    void lstyoso_Click();
    void lstkomoku_Click();
    void cmdstart_Click();
    Vorudovu& p_;
};

inline constexpr const char* kNote =
    "【注意】統計期間の最後の年に番号が変わった地点は新旧２つの番号が表示されます。";

} // namespace vorudovu
