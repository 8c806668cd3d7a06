// A small program (not of the suite) with what a desktop run must get through as a user does: open, save and
// printer dialogs, a PDF file as the printer, a window under a maximised one, presses whose work takes the
// release, a box that reacts to each key, a box whose lines break as Japanese breaks, a stop button that shows
// only while work runs, a grid's chosen cell, a frame window's maximised child, a program start, a click guard on a timer, option buttons that take
// double clicks, windows with and without a minimise box, and a backdrop behind the others.
#include "platform/ui/app.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace platform::ui;

struct CasesState;

class frmcase : public Form {
  public:
    frmcase(App& app, CasesState& st);
    Label lblmsg{*this, "lblmsg"};
    CommandButton cmdsave{*this, "cmdsave"};
    CommandButton cmdopen{*this, "cmdopen"};
    CommandButton cmdreplace{*this, "cmdreplace"};
    CommandButton cmdhello{*this, "cmdhello"};
    CommandButton cmdwide{*this, "cmdwide"};
    CommandButton cmdpick{*this, "cmdpick"};
    CommandButton cmdrun{*this, "cmdrun"};
    CommandButton cmdstop{*this, "cmdstop"};
    CommandButton cmdprint{*this, "cmdprint"};
    CommandButton cmdpdf{*this, "cmdpdf"};
    CommandButton cmdprintto{*this, "cmdprintto"};
    CommandButton cmdframe{*this, "cmdframe"};
    CommandButton cmdstart{*this, "cmdstart"};
    CommandButton cmdmissing{*this, "cmdmissing"};
    CommandButton cmdfixed{*this, "cmdfixed"};
    CommandButton cmdsmall{*this, "cmdsmall"};
    CommandButton cmdback{*this, "cmdback"};
    CommandButton cmdlist{*this, "cmdlist"};
    CommandButton cmdtitle{*this, "cmdtitle"};
    Label lblguard{*this, "lblguard"};
    ControlArray<OptionButton> optkind{*this, "optkind"};
    CheckBox chkall{*this, "chkall"};
    TextBox txtyear{*this, "txtyear"};
    TextBox txtnote{*this, "txtnote"};
    ListBox lstpoint{*this, "lstpoint"};
    Grid grdday{*this, "grdday"};
    Timer tmrguard{*this, "tmrguard"};
    CommonDialog CommonDialog1{*this, "CommonDialog1"};

  protected:
    void design() override {
        caption("試験").move(0, 0, 9600, 6600);
        lblmsg.caption("ようこそ").move(120, 120, 6000, 300);
        cmdsave.caption("保存...").move(120, 480, 1300, 400);
        cmdopen.caption("開く...").move(1500, 480, 1300, 400);
        cmdreplace.caption("上書き...").move(2880, 480, 1300, 400);
        cmdhello.caption("挨拶").move(6600, 480, 1500, 400);
        cmdwide.caption("全画面").move(120, 1000, 1300, 400);
        cmdpick.caption("日の選択").move(1500, 1000, 1300, 400);
        cmdrun.caption("実行").move(2880, 1000, 1300, 400);
        cmdstop.caption("中止").move(4260, 1000, 1300, 400).visible(false);
        cmdprint.caption("印刷...").move(5640, 1000, 1300, 400);
        cmdpdf.caption("PDF").move(8100, 480, 1300, 400);
        cmdprintto.caption("印刷先...").move(4260, 480, 1300, 400);
        cmdframe.caption("親窓").move(7020, 1000, 1300, 400);
        cmdstart.caption("起動").move(120, 1500, 1300, 400);
        cmdmissing.caption("無い起動").move(1500, 1500, 1300, 400);
        lblguard.caption("一度だけ").move(2880, 1560, 1300, 300);
        cmdfixed.caption("固定窓").move(120, 4000, 1300, 400);
        cmdsmall.caption("小さい窓").move(120, 4500, 1300, 400);
        cmdback.caption("背景").move(120, 5000, 1300, 400);
        cmdlist.caption("一覧").move(1500, 4500, 1300, 400);
        cmdtitle.caption("長い題").move(120, 5500, 1300, 400);
        for (int i = 0; i < 2; ++i)
            optkind.add(i).caption(i == 0 ? "気温" : "降水量").move(4260 + 1300 * i, 1540, 1200, 300);
        chkall.caption("全部").move(6860, 1540, 1200, 300);
        txtyear.move(120, 2100, 1500, 330);
        // Lines of six and a half ems of a fixed-pitch face, where Qt's own rules would part a number from
        // its name or unit.
        txtnote.multi_line(true)
            .font("ＭＳ ゴシック", 12)
            .text("観測所は44132東京です\r\n平均気温12345度\r\nデータを表示。\r\n多雨の期間（短期）")
            .move(1800, 2100, 1700, 2000);
        lstpoint.move(120, 2600, 1500, 1200);
        grdday.move(3600, 2100, 5000, 3000);
        tmrguard.interval(1000).enabled(false);
    }
    void on_load() override;

  private:
    CasesState& st_;
    bool stop_ = false, warned_ = false, guard_ = false;
    int presses_ = 0;
};

// A window that opens maximised, over every other.
class frmwide : public Form {
  public:
    explicit frmwide(App& app) : Form(app, "frmwide") {}
    Label lblwide{*this, "lblwide"};

  protected:
    void design() override {
        caption("全画面").move(0, 0, 6000, 4000).window_state(window_state::Maximized);
        lblwide.caption("画面いっぱいの窓").move(120, 120, 3000, 300);
    }
};

// A window whose design has no minimise box (frmfixed), and one with it (frmsmall).
class frmplain : public Form {
  public:
    frmplain(App& app, std::string name, std::string title, int top, bool minimise)
        : Form(app, std::move(name)), title_(std::move(title)), top_(top), minimise_(minimise) {}
    Label lbltext{*this, "lbltext"};

  protected:
    void design() override {
        caption(title_).move(7200, top_, 3600, 1800).min_button(minimise_);
        if (!minimise_)
            border_style(border::FixedSingle).max_button(false);
        lbltext.caption(title_).move(120, 120, 3000, 300);
    }

  private:
    std::string title_;
    int top_;
    bool minimise_;
};

// A full-screen backdrop, behind every other window whatever is clicked.
class frmback : public Form {
  public:
    explicit frmback(App& app) : Form(app, "frmback") {}

  protected:
    void design() override {
        caption("背景").back_color(0x00800000).border_style(border::FixedSingle).min_button(false);
        max_button(false).stays_behind(true).window_state(window_state::Maximized);
    }
};

// A choice of day that closes at the press which chooses.
class frmpick : public Form {
  public:
    frmpick(App& app, Label& report) : Form(app, "frmpick"), report_(report) {
        lstday.on_click = [this] {
            report_.caption(lstday.text());
            unload();
        };
    }
    ListBox lstday{*this, "lstday"};

  protected:
    void design() override {
        caption("日").move(0, 0, 2400, 1800).border_style(border::FixedDialog);
        lstday.move(120, 120, 2000, 1400);
    }
    void on_load() override {
        for (int d = 1; d <= 3; ++d)
            lstday.add_item(std::to_string(d) + "日");
        center_on_screen();
    }

  private:
    Label& report_;
};

// A frame window with a menu bar, where a maximised child's buttons go.
class frmframe : public Form {
  public:
    explicit frmframe(App& app) : Form(app, "frmframe") { make_mdi_frame(); }
    Menu mnuwindow{*this, "mnuwindow"};

  protected:
    void design() override {
        caption("親窓").move(600, 600, 7200, 5400);
        mnuwindow.caption("ウィンドウ");
    }
};

class frmchild : public Form {
  public:
    frmchild(App& app, Form& frame) : Form(app, "frmchild") { make_mdi_child(frame); }
    Label lblchild{*this, "lblchild"};
    // The child's menus stand in the frame's menu bar in place of the frame's own while it is active.
    Menu mnuchild{*this, "mnuchild"};
    Menu mnunote{*this, "mnunote"};
    Menu mnulist{*this, "mnulist"};
    Menu mnucascade{*this, "mnucascade"};
    Menu mnutile{*this, "mnutile"};

  protected:
    void design() override {
        caption("子窓").window_state(window_state::Maximized);
        lblchild.caption("最大化された子窓").move(120, 120, 3000, 300);
        mnuchild.caption("子窓の操作");
        mnunote.caption("小窓を開く").under(mnuchild);
        mnulist.caption("一覧を開く").under(mnuchild);
        mnucascade.caption("重ねて表示").under(mnuchild);
        mnutile.caption("並べて表示").under(mnuchild);
    }
};

// A second child that its load maximises, with a table that fills it and is filled anew from its menu.
class frmlist : public Form {
  public:
    frmlist(App& app, Form& frame) : Form(app, "frmlist") { make_mdi_child(frame); }
    Grid grdlist{*this, "grdlist"};
    Menu mnulistmenu{*this, "mnulistmenu"};
    Menu mnurefill{*this, "mnurefill"};
    Menu mnulistcascade{*this, "mnulistcascade"};
    Menu mnulisttile{*this, "mnulisttile"};

    void fill() {
        grdlist.rows(61).cols(12).fixed_rows(1).fixed_cols(1);
        for (int r = 1; r <= 60; ++r)
            grdlist.text_matrix(r, 0, std::to_string(r));
    }

  protected:
    void design() override {
        caption("一覧").move(0, 0, 6000, 3600);
        grdlist.move(0, 0, 5800, 3000);
        mnulistmenu.caption("一覧の操作");
        mnurefill.caption("読み直し").under(mnulistmenu);
        mnulistcascade.caption("重ねて表示").under(mnulistmenu);
        mnulisttile.caption("並べて表示").under(mnulistmenu);
    }
    void on_load() override {
        window_state(window_state::Maximized);
        fill();
    }
    void on_resize() override { grdlist.move(0, 0, scale_width(), scale_height()); }
};

// A small fixed child without a maximise box, shown in front of the maximised one.
class frmnote : public Form {
  public:
    frmnote(App& app, Form& frame) : Form(app, "frmnote") { make_mdi_child(frame); }
    Label lblnote{*this, "lblnote"};

  protected:
    void design() override {
        caption("小窓").move(0, 0, 3600, 1800).border_style(border::FixedSingle).max_button(false);
        lblnote.caption("小窓").move(120, 120, 2000, 300);
    }
    void on_load() override { center_on_screen(); }
};

struct CasesState {
    explicit CasesState(App& app)
        : main(app, *this), wide(app), pick(app, main.lblmsg), frame(app), child(app, frame), note(app, frame),
          list(app, frame), fixed(app, "frmfixed", "固定窓", 600, false),
          small(app, "frmsmall", "小さい窓", 3000, true), back(app) {
        child.mnunote.on_click = [this] { note.show(); };
        child.mnulist.on_click = [this] { list.show(); };
        child.mnucascade.on_click = [this] { frame.arrange(0); };
        child.mnutile.on_click = [this] { frame.arrange(1); };
        list.mnurefill.on_click = [this] { list.fill(); };
        list.mnulistcascade.on_click = [this] { frame.arrange(0); };
        list.mnulisttile.on_click = [this] { frame.arrange(1); };
    }
    frmcase main;
    frmwide wide;
    frmpick pick;
    frmframe frame;
    frmchild child;
    frmnote note;
    frmlist list;
    frmplain fixed;
    frmplain small;
    frmback back;
};

frmcase::frmcase(App& app, CasesState& st) : Form(app, "frmcase"), st_(st) {
    cmdsave.on_click = [this] {
        CommonDialog1.filter("テキスト (*.txt)|*.txt|すべて (*.*)|*.*");
        CommonDialog1.file_name("");
        CommonDialog1.show_save();
        lblmsg.caption(CommonDialog1.cancelled() ? "取消" : "保存 " + CommonDialog1.file_title());
    };
    cmdreplace.on_click = [this] {
        CommonDialog1.filter("すべて (*.*)|*.*");
        CommonDialog1.file_name("");
        CommonDialog1.flags(0x2); // ask before a file that exists is answered
        CommonDialog1.show_save();
        CommonDialog1.flags(0);
        lblmsg.caption(CommonDialog1.cancelled() ? "取消" : "保存 " + CommonDialog1.file_title());
    };
    cmdopen.on_click = [this] {
        CommonDialog1.filter("テキスト (*.txt)|*.txt|すべて (*.*)|*.*");
        CommonDialog1.file_name("");
        CommonDialog1.init_dir(this->app().path());
        CommonDialog1.flags(0x1000); // the file must exist
        CommonDialog1.show_open();
        CommonDialog1.flags(0);
        lblmsg.caption(CommonDialog1.cancelled() ? "取消" : "開く " + CommonDialog1.file_title());
    };
    cmdhello.on_click = [this] { lblmsg.caption("こんにちは"); };
    cmdwide.on_click = [this] { st_.wide.show(); };
    cmdpick.on_click = [this] { st_.pick.show(); };
    cmdfixed.on_click = [this] { st_.fixed.show(); };
    cmdsmall.on_click = [this] { st_.small.show(); };
    cmdback.on_click = [this] { st_.back.show(); };
    cmdlist.on_click = [this] { st_.list.show(); };
    cmdtitle.on_click = [this] { this->app().msgbox("済み", 0, "高層気象観測データの表示"); };
    cmdrun.on_click = [this] {
        stop_ = false;
        cmdstop.visible(true);
        for (int i = 0; i < 200 && !stop_; ++i)
            this->app().do_events();
        cmdstop.visible(false);
        lblmsg.caption(stop_ ? "中止しました" : "完了");
    };
    cmdstop.on_click = [this] { stop_ = true; };
    cmdprint.on_click = [this] {
        CommonDialog1.copies(1);
        CommonDialog1.show_printer();
        if (!CommonDialog1.cancelled())
            lblmsg.caption("部数 " + std::to_string(CommonDialog1.copies()));
    };
    // The print dialog over a file named beforehand (in an input box, from the program's folder): the dialog
    // asks before a file that exists and refuses one it cannot write.
    cmdprintto.on_click = [this] {
        std::filesystem::path file(this->app().inputbox("印刷先のファイル"));
        if (file.empty())
            return;
        this->app().set_print_file(file.is_absolute() ? file.string()
                                                      : (std::filesystem::path(this->app().path()) / file).string());
        CommonDialog1.copies(1);
        CommonDialog1.show_printer();
        lblmsg.caption(CommonDialog1.cancelled() ? "取消" : "印刷先 " + file.filename().string());
    };
    // The program's own choice of printer: a PDF file, named in a save dialog, where there is no queue.
    cmdpdf.on_click = [this] {
        if (this->app().printers().empty()) {
            FileDialogRequest r;
            r.save = true;
            r.title = App::kPdfFilePrinter;
            r.filter = "PDF ファイル (*.pdf)|*.pdf";
            r.default_ext = "pdf";
            r.file_name = "印刷.pdf";
            FileDialogAnswer a = this->app().backend().file_dialog(r);
            if (a.cancelled)
                return;
            this->app().set_print_file(a.file_name);
        }
        auto& p = this->app().printer();
        p.print("試験の印刷");
        p.end_doc();
        lblmsg.caption("印刷しました");
    };
    cmdframe.on_click = [this] {
        st_.frame.show();
        st_.child.show();
    };
    cmdstart.on_click = [this] {
        int err = this->app().start_program({"/bin/sh", "-c", "true"});
        lblmsg.caption(err ? "起動できません" : "起動しました");
    };
    cmdmissing.on_click = [this] {
        int err = this->app().start_program({this->app().path() + "/none/missing"});
        lblmsg.caption(err ? "起動できません " + std::to_string(err) : "起動しました");
    };
    // A second press within the guard's second does nothing.
    lblguard.on_click = [this] {
        if (guard_)
            return;
        guard_ = true;
        tmrguard.enabled(true);
        lblmsg.caption("押下 " + std::to_string(++presses_));
    };
    tmrguard.on_timer = [this] {
        guard_ = false;
        tmrguard.enabled(false);
    };
    optkind.on_click = [this](int i) { lblmsg.caption("種類 " + std::to_string(i)); };
    optkind.on_dblclick = [this](int i) { lblmsg.caption("決定 " + std::to_string(i)); };
    chkall.on_dblclick = [this] { lblmsg.caption("全部決定"); };
    // The first digit of a year is no year on the disc yet: the box says so once.
    txtyear.on_change = [this] {
        if (warned_ || txtyear.text().empty())
            return;
        warned_ = true;
        this->app().msgbox("指定した年のデータはありません", 48);
    };
    lstpoint.on_click = [this] {
        this->app().msgbox(lstpoint.text() + "は選べません", 48);
        lblmsg.caption("選択 " + lstpoint.text());
    };
    grdday.on_dblclick = [this] { lblmsg.caption("行 " + std::to_string(grdday.row())); };
}

void frmcase::on_load() {
    for (const char* p : {"札幌", "東京", "那覇"})
        lstpoint.add_item(p);
    grdday.rows(41).cols(2);
    for (int r = 1; r <= 40; ++r)
        grdday.text_matrix(r, 0, std::to_string(r) + "日");
    center_on_screen();
}

class CasesProgram : public Program {
  public:
    explicit CasesProgram(App& app) : st_(app) {}
    void start() override { st_.main.show(); }

  private:
    CasesState st_;
};

} // namespace

void register_cases() {
    register_program(ProgramInfo{"cases", "試験",
                                 [](App& app) { return std::make_unique<CasesProgram>(app); },
                                 SUITE_SOURCE_DIR "/platform/qt/tests/cases/files"});
}
