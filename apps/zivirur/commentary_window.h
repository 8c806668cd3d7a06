#pragma once
// The commentary viewer's window: the explanation of the normals suite, read-only.
#include "platform/ui/app.h"

namespace zivirur {

using namespace platform::ui;

class CommentaryWindow : public Form {
  public:
    explicit CommentaryWindow(App& app);

    Shape Shape1{*this, "Shape1"};
    Label Label1{*this, "Label1"};
    TextBox Text1{*this, "Text1"};
    Menu mnu_close{*this, "mnu_close"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_close_Click();
};

} // namespace zivirur
