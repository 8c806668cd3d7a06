/*
 * Builds one form holding a wide range of the toolkit's controls, and the small program that shows
 * it. A caller first has write_map_picture() save a plain one-colour PNG, whose path goes into a
 * string shared by the whole process. The form's design() reads that path for its image control
 * and sets captions, places and marker colours, while on_load() fills in the lists, tabs, table
 * and grid and draws on the picture box. all_kinds_program() hands back the description whose
 * factory builds the program around the form.
 */
#pragma once
// A window with a control of every kind, in colours a test can find in a picture of it.
#include "platform/ui/app.h"

#include <QColor>
#include <QImage>

#include <memory>
#include <string>

namespace platform::qt::testing {

using namespace platform::ui;

// Each of these four marks one thing in the window: the grid's fixed cells, cmdcolour, shpband and
// the map picture. They differ from one another and from the white and red of picgraph, so a new
// colour here should stay distinct too.
constexpr Color kFixedColour = rgb(0, 128, 255);
constexpr Color kButtonColour = rgb(255, 0, 255);
constexpr Color kBandColour = rgb(255, 128, 0);
constexpr Color kMapColour = rgb(0, 160, 0);

// Where the map picture is written; the window loads it at every load.
inline std::string& map_picture() {
    // A static inside an inline function is one object for the whole program, so a path set from
    // one source file is seen by every other that includes this header.
    static std::string path;
    return path;
}
inline bool write_map_picture(const std::string& path) {
    QImage img(120, 90, QImage::Format_RGB32);
    img.fill(QColor(red_of(kMapColour), green_of(kMapColour), blue_of(kMapColour)));
    // The path is recorded whatever save() returns, so the result is what tells whether the
    // picture was written.
    map_picture() = path;
    // PNG is lossless, so the pixels read back are exactly kMapColour.
    return img.save(QString::fromStdString(path), "PNG");
}

class AllKinds : public Form {
  public:
    explicit AllKinds(App& app) : Form(app, "frmall") {}

    // The station labels come before the map in the list, and still lie above it.
    ControlArray<Label> lblchiten{*this, "lblchiten"};
    // Members are built in the order written, so moving this above lblchiten would lose the case
    // those two set up.
    Image imgmap{*this, "imgmap"};
    Label lbltitle{*this, "lbltitle"};
    CommandButton cmdgo{*this, "cmdgo"};
    CommandButton cmdcolour{*this, "cmdcolour"};
    ControlArray<OptionButton> optkind{*this, "optkind"};
    CheckBox chkbold{*this, "chkbold"};
    TextBox txtname{*this, "txtname"};
    TextBox txtnote{*this, "txtnote"};
    ListBox lstyear{*this, "lstyear"};
    ComboBox cmbmonth{*this, "cmbmonth"};
    Frame fraarea{*this, "fraarea"};
    Label lblin{*this, "lblin"};
    PictureBox picgraph{*this, "picgraph"};
    Label lblonpic{*this, "lblonpic"};
    Shape shpband{*this, "shpband"};
    Line linsep{*this, "linsep"};
    Timer tmrtick{*this, "tmrtick"};
    HScrollBar hsbzoom{*this, "hsbzoom"};
    VScrollBar vsbpage{*this, "vsbpage"};
    ProgressBar prgwork{*this, "prgwork"};
    TabStrip tabpage{*this, "tabpage"};
    ListView lvwresult{*this, "lvwresult"};
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    DriveListBox drvlist{*this, "drvlist"};
    DirListBox dirlist{*this, "dirlist"};
    FileListBox fillist{*this, "fillist"};
    CommonDialog CommonDialog1{*this, "CommonDialog1"};
    Menu mnufile{*this, "mnufile"};
    Menu mnu_copy{*this, "mnu_copy"};
    Menu mnu_sep{*this, "mnu_sep"};
    Menu mnu_hidden{*this, "mnu_hidden"};
    Menu mnu_check{*this, "mnu_check"};
    ControlArray<Menu> mnurecent{*this, "mnurecent"};
    Menu mnupop{*this, "mnupop"};
    Menu mnupop_a{*this, "mnupop_a"};

    // Counted up by the two handlers below and not reset here, so a reader compares values from
    // before and after an action.
    int background_clicks = 0, background_dblclicks = 0;

  protected:
    void on_click() override { ++background_clicks; }
    void on_dblclick() override { ++background_dblclicks; }
    void design() override {
        caption("全種類").move(0, 0, 12000, 9000);
        lbltitle.caption("気象観測データ").move(120, 120, 3000, 300).font("ＭＳ Ｐゴシック", 12, true);
        cmdgo.caption("実行").move(120, 480, 1200, 420);
        cmdcolour.caption("色").move(1440, 480, 1200, 420).style(1).back_color(kButtonColour);
        // The step of 1200 against a width of 1100 leaves a gap of 100: the buttons start at 2760
        // and 3960.
        for (int i = 0; i < 2; ++i)
            optkind.add(i).caption(i == 0 ? "地上" : "高層").move(2760 + 1200 * i, 480, 1100, 300);
        chkbold.caption("太字").move(5160, 480, 1000, 300);
        txtname.move(120, 1020, 2400, 300);
        txtnote.move(2640, 1020, 2400, 600).multi_line(true);
        lstyear.move(120, 1440, 1500, 1200);
        cmbmonth.move(1740, 1440, 1500, 300).style(2);
        fraarea.caption("地点").move(5160, 1020, 2400, 1200);
        lblin.caption("枠の中").move(120, 360, 1200, 240).in(fraarea);
        // The path is read when design() runs, so write_map_picture() has to come first. The size
        // 1800 by 1350 has the 4:3 shape of the 120 by 90 picture, so stretching does not distort
        // it.
        imgmap.move(7800, 120, 1800, 1350).stretch(true).picture(map_picture());
        // Spans 8400 to 9000 across and 600 to 840 down, wholly inside imgmap's 7800 to 9600 and
        // 120 to 1470, so its white text has the map's colour around it.
        lblchiten.add(662)
            .caption("東京")
            .move(8400, 600, 600, 240)
            .back_style(0)
            .fore_color(rgb(255, 255, 255))
            .alignment(align::Center);
        picgraph.move(7800, 1560, 1800, 1200).back_color(rgb(255, 255, 255)).border_style(1);
        lblonpic.caption("図").move(120, 120, 600, 240).in(picgraph).back_style(0);
        shpband.move(120, 2760, 3000, 180).fill_style(0).fill_color(kBandColour);
        linsep.line(120, 3060, 9000, 3060);
        tmrtick.interval(0);
        hsbzoom.move(120, 3240, 1800, 240).min(1).max(10);
        vsbpage.move(2040, 3240, 240, 1200).max(20);
        prgwork.move(2400, 3240, 1800, 240);
        tabpage.move(4320, 3240, 2400, 900);
        lvwresult.move(120, 4560, 4000, 1500);
        MSFlexGrid1.move(4320, 4560, 5000, 2400);
        MSFlexGrid1.back_color_fixed(kFixedColour);
        drvlist.move(120, 6240, 1500, 300);
        dirlist.move(1740, 6240, 1500, 900);
        fillist.move(3360, 6240, 900, 900);
        mnufile.caption("ファイル(&F)");
        mnu_copy.caption("コピー(&C)").under(mnufile);
        mnu_sep.caption("-").under(mnufile);
        mnu_hidden.caption("隠し").under(mnufile).visible(false);
        mnu_check.caption("表示").under(mnufile).checked(true);
        mnurecent.add(0).caption("最近 1").under(mnufile);
        // Only the parent is hidden; its item below keeps its own visibility.
        mnupop.caption("ポップ").visible(false);
        mnupop_a.caption("ポップ項目").under(mnupop);
    }
    void on_load() override {
        for (int y = 1995; y <= 1997; ++y)
            lstyear.add_item(std::to_string(y));
        for (int m = 1; m <= 12; ++m)
            cmbmonth.add_item(std::to_string(m));
        tabpage.add_item("表");
        tabpage.add_item("グラフ");
        lvwresult.add_column("番号", 800);
        lvwresult.add_column("名前", 1600);
        // The index add_item returns ties the name to the same row as its number.
        int i = lvwresult.add_item("1");
        lvwresult.sub_item(i, 1, "稚内");
        // The size is set before any text: with 5 rows and 4 columns, the cells (0, 1), (1, 0) and
        // (1, 1) written below all exist.
        MSFlexGrid1.rows(5).cols(4);
        MSFlexGrid1.text_matrix(0, 1, "気温");
        MSFlexGrid1.text_matrix(1, 0, "1日");
        MSFlexGrid1.text_matrix(1, 1, "11.5");
        prgwork.value(50);
        picgraph.surface().box(300, 300, 900, 600, true, rgb(255, 0, 0));
    }
};

// Holds the form by value, so the window object lives exactly as long as the program; building it
// shows nothing until start() runs.
class AllKindsProgram : public Program {
  public:
    explicit AllKindsProgram(App& app) : form(app) {}
    void start() override { form.show(); }
    AllKinds form;
};

// Only returns the description and registers nothing. Each call of the factory makes a new program
// with its own form, so the click counts start from zero again.
inline ProgramInfo all_kinds_program() {
    return ProgramInfo{"allkinds", "全種類", [](App& app) { return std::make_unique<AllKindsProgram>(app); },
                       ""};
}

} // namespace platform::qt::testing
