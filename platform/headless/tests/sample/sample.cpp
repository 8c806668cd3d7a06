// A small program (not of the suite) that uses every control kind, a modal dialog, a message box and a print,
// so that the window model and the driver can be checked end to end.
#include "platform/ui/app.h"

#include <cstdlib>
#include <memory>

namespace {

using namespace platform::ui;

struct SampleState;

class frmdialog : public Form {
  public:
    frmdialog(App& app, SampleState& st);
    TextBox txtname{*this, "txtname"};
    CommandButton cmdok{*this, "cmdok"};
    CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override {
        caption("名前の入力").move(0, 0, 4200, 1800).border_style(border::FixedDialog);
        txtname.move(240, 240, 3600, 360);
        cmdok.caption("OK").move(240, 840, 1200, 420);
        cmdcancel.caption("キャンセル").move(1560, 840, 1200, 420);
    }
    void on_load() override { center_on_screen(); }

  private:
    SampleState& st_;
};

class frmmain : public Form {
  public:
    frmmain(App& app, SampleState& st);
    Label lblmsg{*this, "lblmsg"};
    CommandButton cmdname{*this, "cmdname"};
    CommandButton cmdprint{*this, "cmdprint"};
    CommandButton cmdlong{*this, "cmdlong"};
    CommandButton cmdstop{*this, "cmdstop"};
    CommandButton cmdsearch{*this, "cmdsearch"};
    CommandButton cmdend{*this, "cmdend"};
    CommandButton cmdmemo{*this, "cmdmemo"};
    ControlArray<OptionButton> optkind{*this, "optkind"};
    CheckBox chkbold{*this, "chkbold"};
    ListBox lstyear{*this, "lstyear"};
    ComboBox cmbmonth{*this, "cmbmonth"};
    Frame fraarea{*this, "fraarea"};
    ControlArray<Label> lblchiten{*this, "lblchiten"};
    Label lblpin{*this, "lblpin"};
    Label lblcover{*this, "lblcover"};
    PictureBox picmap{*this, "picmap"};
    Image imgphoto{*this, "imgphoto"};
    Shape shpband{*this, "shpband"};
    Line linsep{*this, "linsep"};
    Timer tmrguard{*this, "tmrguard"};
    DriveListBox drvlist{*this, "drvlist"};
    DirListBox dirlist{*this, "dirlist"};
    FileListBox fillist{*this, "fillist"};
    HScrollBar hsbzoom{*this, "hsbzoom"};
    ProgressBar prgwork{*this, "prgwork"};
    TabStrip tabpage{*this, "tabpage"};
    ListView lvwresult{*this, "lvwresult"};
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    Menu mnufile{*this, "mnufile"};
    Menu mnu_clip{*this, "mnu_clip"};
    Menu mnu_sep{*this, "mnu_sep"};
    Menu mnu_close{*this, "mnu_close"};
    Menu mnu_table{*this, "mnu_table"};
    Menu mnupop{*this, "mnupop"};
    Menu mnupop_a{*this, "mnupop_a"};
    CommonDialog CommonDialog1{*this, "CommonDialog1"};
    TextBox txtnote{*this, "txtnote"};

  protected:
    void design() override {
        caption("見本").move(0, 0, 9600, 7200);
        lblmsg.caption("ようこそ").move(120, 120, 6000, 300);
        cmdname.caption("名前...").move(120, 480, 1500, 400);
        cmdprint.caption("印刷").move(1740, 480, 1500, 400);
        cmdlong.caption("長い処理").move(3360, 480, 1500, 400);
        cmdstop.caption("中止").move(4980, 480, 1500, 400).enabled(false);
        cmdend.caption("終了").move(6600, 480, 1500, 400).style(1).back_color(rgb(192, 192, 192));
        cmdmemo.caption("メモ").move(8220, 480, 1200, 400);
        for (int i = 0; i < 3; ++i)
            optkind.add(i).caption(i == 0 ? "地上" : i == 1 ? "地域" : "高層").move(120 + 1200 * i, 1000, 1100, 300);
        chkbold.caption("太字").move(3840, 1000, 1000, 300);
        lstyear.move(120, 1400, 1500, 1200);
        cmbmonth.move(1740, 1400, 1500, 300).style(2);
        fraarea.caption("地点").move(3360, 1400, 2400, 1200);
        lblchiten.add(401).caption("稚内").move(120, 300, 600, 240).in(fraarea);
        lblchiten.add(662).caption("東京").move(120, 600, 600, 240).in(fraarea);
        lblchiten.add(991).caption("南鳥島").move(3000, 600, 600, 240).in(fraarea); // off the frame
        // A label that another one covers: a click aimed at it lands on the cover.
        lblpin.caption("父島").move(1200, 300, 600, 240).in(fraarea);
        lblcover.caption("※").move(1320, 240, 480, 360).in(fraarea);
        picmap.move(5880, 1400, 1500, 1200);
        imgphoto.move(7500, 1400, 1500, 1200).stretch(true);
        shpband.move(120, 2700, 3000, 120).fill_style(0).fill_color(rgb(255, 128, 0));
        linsep.line(120, 2900, 9000, 2900);
        tmrguard.interval(1000).enabled(false);
        drvlist.move(120, 3000, 1500, 300);
        dirlist.move(1740, 3000, 1500, 900);
        fillist.move(3360, 3000, 1500, 900).pattern("*.txt");
        hsbzoom.move(4980, 3000, 1500, 240).min(1).max(10);
        prgwork.move(4980, 3300, 1500, 240);
        tabpage.move(6600, 3000, 2400, 900);
        lvwresult.move(120, 4000, 4000, 1200);
        MSFlexGrid1.move(4200, 4000, 5000, 2000);
        mnufile.caption("ファイル(&F)");
        mnu_clip.caption("クリップボード").under(mnufile);
        mnu_sep.caption("-").under(mnufile);
        mnu_close.caption("閉じる").under(mnufile);
        mnu_table.caption("表").under(mnufile);
        mnupop.caption("ポップ").visible(false);
        mnupop_a.caption("ポップ項目").under(mnupop);
        txtnote.move(120, 5300, 3000, 600).multi_line(true);
        cmdsearch.caption("検索").move(120, 6000, 1500, 400);
    }
    void on_load() override;

  private:
    SampleState& st_;
    bool stop_ = false;
    bool responce_ = true;
    bool bold_clicked_ = false;
};

// A modeless note that opens over the main window's end button.
class frmmemo : public Form {
  public:
    frmmemo(App& app, Form& over) : Form(app, "frmmemo"), over_(over) {}
    Label lblmemo{*this, "lblmemo"};

  protected:
    void design() override {
        caption("メモ").move(0, 0, 3000, 1200).border_style(border::FixedToolWindow);
        lblmemo.caption("終了ボタンの上に開きます").move(120, 120, 2760, 300);
    }
    void on_load() override { move(over_.left() + 6000, over_.top() + 300); }

  private:
    Form& over_;
};

// A table larger than its window, with fixed rows and a fixed column, a long list and a long text: what the
// wheel and the scroll bars move. Beside them a table in a large font whose rows are partly sized by the
// program, a multi-select list, rows in a frame that a scroll bar moves, and a menu bar with a drop-down and
// a command of its own.
class frmtable : public Form {
  public:
    explicit frmtable(App& app) : Form(app, "frmtable") {}
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    ListBox lstitems{*this, "lstitems"};
    TextBox txtlines{*this, "txtlines"};
    Label lblscroll{*this, "lblscroll"};
    Grid MSFlexGrid2{*this, "MSFlexGrid2"};
    ListBox lstmonths{*this, "lstmonths"};
    Frame frarows{*this, "frarows"};
    ControlArray<Label> lblrow{*this, "lblrow"};
    VScrollBar vsbrows{*this, "vsbrows"};
    Menu mnuview{*this, "mnuview"};
    Menu mnuview_top{*this, "mnuview_top"};
    Menu mnuview_notes{*this, "mnuview_notes"};
    Form* notes = nullptr;
    Menu mnurun{*this, "mnurun"};

  protected:
    void design() override {
        caption("表").move(0, 0, 9000, 9000);
        MSFlexGrid1.move(120, 120, 6000, 4000);
        lstitems.move(6300, 120, 2400, 2000);
        txtlines.move(6300, 2300, 2400, 1800).multi_line(true).scroll_bars(2);
        lblscroll.move(120, 4300, 6000, 300);
        MSFlexGrid2.move(120, 4700, 4000, 1800).font("ＭＳ 明朝", 13.5);
        lstmonths.move(4300, 4700, 1800, 1800).multi_select(2);
        frarows.move(6300, 4700, 2400, 1800).caption("行");
        for (int i = 0; i < 5; ++i)
            lblrow.add(i).in(frarows).move(120, 240 + i * 300, 1800, 255);
        vsbrows.in(frarows).move(2040, 240, 255, 1440);
        mnuview.caption("表示(&V)");
        mnuview_top.caption("先頭へ").under(mnuview);
        mnuview_notes.caption("解説").under(mnuview);
        mnurun.caption("実行(&R)");
    }
    void on_load() override {
        MSFlexGrid1.rows(60).cols(20).fixed_rows(2).fixed_cols(1);
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 20; ++c)
                MSFlexGrid1.text_matrix(r, c, r < 2 || c < 1 ? std::to_string(r) + ":" + std::to_string(c)
                                                             : std::to_string(r * 100 + c));
        MSFlexGrid1.on_scroll = [this] {
            lblscroll.caption("上 " + std::to_string(MSFlexGrid1.top_row()) + " 左 " +
                              std::to_string(MSFlexGrid1.left_col()));
        };
        MSFlexGrid1.on_click = [this] {
            lblscroll.caption("行 " + std::to_string(MSFlexGrid1.mouse_row()) + " 列 " +
                              std::to_string(MSFlexGrid1.mouse_col()));
        };
        std::string text;
        for (int i = 1; i <= 50; ++i) {
            lstitems.add_item("項目 " + std::to_string(i));
            text += "行 " + std::to_string(i) + "\r\n";
        }
        txtlines.text(text);
        // The first rows sized by the program, the rest left to the grid: every row as high as the font asks.
        MSFlexGrid2.rows(12).cols(3).fixed_rows(1).fixed_cols(1);
        for (int r = 0; r < 6; ++r)
            MSFlexGrid2.row_height(r, 300);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 3; ++c)
                MSFlexGrid2.text_matrix(r, c,
                                        r == 0   ? "見出し"
                                        : c == 0 ? std::to_string(r) + "日"
                                                 : "北北西 12.5");
        for (int m = 3; m <= 14; ++m)
            lstmonths.add_item(std::to_string((m - 1) % 12 + 1) + "月");
        lstmonths.on_click = [this] {
            std::string picked;
            for (int i = 0; i < lstmonths.list_count(); ++i)
                if (lstmonths.selected(i))
                    picked += (picked.empty() ? "" : " ") + lstmonths.list(i);
            lblscroll.caption("選択 " + picked + " 先頭 " + std::to_string(lstmonths.top_index()));
        };
        vsbrows.min(0).max(20).small_change(1).large_change(5);
        auto show_rows = [this] {
            for (int i = 0; i < 5; ++i)
                lblrow(i).caption("行 " + std::to_string(vsbrows.value() + i + 1));
            lblscroll.caption("行 " + std::to_string(vsbrows.value() + 1) + " から");
        };
        show_rows();
        vsbrows.on_change = show_rows;
        vsbrows.on_scroll = show_rows;
        mnuview_top.on_click = [this] { MSFlexGrid1.top_row(2).left_col(1); };
        mnuview_notes.on_click = [this] {
            if (notes)
                notes->show();
        };
        mnurun.on_click = [this] { lblscroll.caption("実行"); };
        center_on_screen();
    }
};

// Values in columns sized for them, a list whose height holds some four and a half of its lines, a long
// locked text with its caret a few lines down, and a button that asks about the table's selection while it
// shows.
class frmnotes : public Form {
  public:
    explicit frmnotes(App& app) : Form(app, "frmnotes") {}
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    ListBox lstnames{*this, "lstnames"};
    TextBox txtnote{*this, "txtnote"};
    CommandButton cmdsel{*this, "cmdsel"};

  protected:
    void design() override {
        caption("解説").move(0, 0, 8400, 6600);
        font("ＭＳ 明朝", 13.5);
        MSFlexGrid1.move(120, 120, 5600, 3000);
        lstnames.move(5880, 120, 2400, 1110).font("ＭＳ Ｐゴシック", 9);
        cmdsel.caption("範囲").move(5880, 2700, 1500, 420).font("ＭＳ Ｐゴシック", 9);
        txtnote.move(120, 3300, 7980, 2400).multi_line(true).scroll_bars(3).locked(true);
        txtnote.font("ＭＳ ゴシック", 11.25);
    }
    void on_load() override {
        // Hourly values as a table of the month shows them: five characters in a column of 700 twips.
        MSFlexGrid1.rows(12).cols(9).fixed_rows(1).fixed_cols(1);
        MSFlexGrid1.col_width(0, 600);
        for (int c = 1; c < 9; ++c) {
            MSFlexGrid1.col_width(c, 700);
            MSFlexGrid1.text_matrix(0, c, std::to_string(c + 8));
        }
        const char* values[] = {"0.33#", "1.25 ", "0.08 ", "2.71)", "0.00 ", "1.96 ", "3.04]", "0.47 "};
        for (int r = 1; r < 12; ++r) {
            MSFlexGrid1.text_matrix(r, 0, std::to_string(r));
            for (int c = 1; c < 9; ++c) {
                MSFlexGrid1.row(r).col(c).cell_alignment(grid_align::RightCenter);
                MSFlexGrid1.text(values[(r + c) % 8]);
            }
        }
        MSFlexGrid1.row(1).col(1);
        for (const char* n :
             {"台風", "温帯低気圧", "前線", "梅雨前線", "冬型の気圧配置", "寒気の流入", "高気圧"})
            lstnames.add_item(n);
        std::string text = "見本の解説\r\n\r\n";
        for (int i = 1; i <= 40; ++i)
            text += "第" + std::to_string(i) + "行　説明の本文です。\r\n";
        txtnote.text(text);
        // At the start of the sixth line, on the box's first page: as many characters before it as the lines
        // before it count, their line breaks two each.
        int caret = 0;
        for (unsigned char ch : text.substr(0, text.find("第5行")))
            caret += (ch & 0xC0) != 0x80;
        txtnote.sel_start(caret);
        cmdsel.on_click = [this] {
            this->app().msgbox(
                "行 " + std::to_string(MSFlexGrid1.row()) + "-" + std::to_string(MSFlexGrid1.row_sel()) +
                " 列 " + std::to_string(MSFlexGrid1.col()) + "-" + std::to_string(MSFlexGrid1.col_sel()));
        };
        center_on_screen();
    }
};

struct SampleState {
    explicit SampleState(App& app)
        : main(app, *this), dialog(app, *this), memo(app, main), table(app), notes(app) {}
    frmmain main;
    frmdialog dialog;
    frmmemo memo;
    frmtable table;
    frmnotes notes;
    void link() { table.notes = &notes; }
    std::string name;
    bool cancelled = true;
};

frmdialog::frmdialog(App& app, SampleState& st) : Form(app, "frmdialog"), st_(st) {
    cmdok.on_click = [this] {
        st_.name = txtname.text();
        st_.cancelled = false;
        unload();
    };
    cmdcancel.on_click = [this] {
        st_.cancelled = true;
        hide();
    };
    txtname.on_key_press = [](int& k) {
        if (k >= '0' && k <= '9')
            k = 0; // no digits in a name
    };
}

frmmain::frmmain(App& app, SampleState& st) : Form(app, "frmmain"), st_(st) {
    cmdname.on_click = [this] {
        st_.dialog.show_modal();
        lblmsg.caption(st_.cancelled ? "取消" : "こんにちは " + st_.name);
    };
    drvlist.on_change = [this] { lblmsg.caption(drvlist.drive()); };
    cmdprint.on_click = [this] {
        if (this->app().msgbox("「Ａ４縦」用紙 1 枚  印刷されます。印刷を続けますか？", mb::YesNo + mb::Question, "印刷") !=
            mb::IDYES)
            return;
        auto& p = this->app().printer();
        p.font_name("ＭＳ 明朝");
        p.font_size(10.5);
        p.current_x(1134);
        p.current_y(1134);
        p.print(lblmsg.caption());
        p.line(1134, 1600, 10000, 1600);
        p.new_page();
        p.end_doc();
        lblmsg.caption("プリント出力しました。");
    };
    cmdlong.on_click = [this] {
        stop_ = false;
        cmdstop.enabled(true);
        for (int i = 0; i <= 100 && !stop_; ++i) {
            prgwork.value(i);
            this->app().do_events();
        }
        cmdstop.enabled(false);
        lblmsg.caption(stop_ ? "中止しました" : "完了");
    };
    cmdstop.on_click = [this] { stop_ = true; };
    // Asks first, then searches with the stop button in its loop.
    cmdsearch.on_click = [this] {
        if (this->app().msgbox("検索しますか", 36, "検索") != 6)
            return;
        cmdlong.on_click();
    };
    cmdend.on_click = [this] { this->app().end(); };
    cmdmemo.on_click = [this] { st_.memo.show(); };
    optkind.on_click = [this](int i) { lblmsg.caption("種類 " + std::to_string(i)); };
    chkbold.on_click = [this] {
        bold_clicked_ = true;
        lblmsg.font_bold(chkbold.value() == 1);
    };
    lstyear.on_click = [this] {
        lblmsg.caption(lstyear.text() + "年");
        // Another year: the earlier choice of month no longer holds.
        cmbmonth.list_index(-1);
    };
    cmbmonth.on_click = [this] { lblmsg.caption(lstyear.text() + "年" + cmbmonth.text() + "月"); };
    lblchiten.on_click = [this](int i) {
        if (!responce_)
            return;
        responce_ = false;
        tmrguard.enabled(true);
        lblmsg.caption("地点 " + std::to_string(47000 + i));
    };
    tmrguard.on_timer = [this] {
        responce_ = true;
        tmrguard.enabled(false);
    };
    MSFlexGrid1.on_click = [this] {
        // A fault planted for the monkey's own test, with SAMPLE_PLANTED_CRASH set: a grid click once the
        // bold box has been clicked writes through a null pointer.
        if (bold_clicked_ && std::getenv("SAMPLE_PLANTED_CRASH")) {
            int* volatile nowhere = nullptr;
            *nowhere = 1;
        }
        lblmsg.caption("行 " + std::to_string(MSFlexGrid1.mouse_row()) + " 列 " + std::to_string(MSFlexGrid1.mouse_col()));
    };
    mnu_clip.on_click = [this] {
        this->app().clipboard_clear();
        this->app().clipboard_set_text(MSFlexGrid1.text_matrix(0, 1) + "\t" + MSFlexGrid1.text_matrix(1, 1));
        this->app().msgbox("クリップボードに出力しました");
    };
    mnu_close.on_click = [this] { unload(); };
    mnu_table.on_click = [this] { st_.table.show(); };
    mnupop_a.on_click = [this] { lblmsg.caption("ポップ項目"); };
    picmap.on_mouse_down = [this](int button, int, double, double) {
        if (button == 2)
            popup_menu(mnupop);
    };
    hsbzoom.on_change = [this] { lblmsg.caption("拡大 " + std::to_string(hsbzoom.value())); };
}

void frmmain::on_load() {
    drvlist.list_drives();
    for (int y = 1995; y <= 1997; ++y)
        lstyear.add_item(std::to_string(y));
    for (int m = 1; m <= 12; ++m)
        cmbmonth.add_item(std::to_string(m));
    tabpage.add_item("表");
    tabpage.add_item("グラフ");
    lvwresult.add_column("番号", 800);
    lvwresult.add_column("名前", 1600);
    for (auto [n, name] : {std::pair{"3", "東京"}, {"1", "稚内"}, {"2", "札幌"}}) {
        int i = lvwresult.add_item(n);
        lvwresult.sub_item(i, 1, name);
    }
    MSFlexGrid1.rows(4).cols(3);
    MSFlexGrid1.row(0);
    MSFlexGrid1.col(1);
    MSFlexGrid1.text("気温");
    MSFlexGrid1.col(2);
    MSFlexGrid1.text("降水量");
    for (int r = 1; r < 4; ++r) {
        MSFlexGrid1.row(r);
        MSFlexGrid1.col(0);
        MSFlexGrid1.text(std::to_string(r) + "日");
        MSFlexGrid1.col(1);
        MSFlexGrid1.text(std::to_string(10 + r) + ".5");
    }
    center_on_screen();
}

class SampleProgram : public Program {
  public:
    explicit SampleProgram(App& app) : st_(app) { st_.link(); }
    void start() override { st_.main.show(); }

  private:
    SampleState st_;
};

} // namespace

void register_sample() {
    register_program(ProgramInfo{"sample", "見本", [](App& app) { return std::make_unique<SampleProgram>(app); },
                                 SUITE_SOURCE_DIR "/platform/headless/tests/sample/files"});
}
