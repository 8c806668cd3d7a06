#include "apps/hazardlog/edit_checks_save/edit_copy.h"
#include "shared/formats/file_limit.h"

#include "apps/hazardlog/program.h"
#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/utf8.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace hz = shared::hazard;
namespace files = platform::files;


namespace {

// The first `n` characters of a UTF-8 text, padded with blanks to `n`.
std::string fitted(const std::string& s, std::size_t n) {
    std::string out;
    std::size_t count = 0, i = 0;
    while (i < s.size() && count < n) {
        std::size_t start = i;
        platform::text::next_code_point(s, i);
        out.append(s, start, i - start);
        ++count;
    }
    out.append(n - count, ' ');
    return out;
}

// Each LF as CR LF, so that a text box shows the stored lines.
std::string display_of(const std::string& summary) {
    std::string out;
    out.reserve(summary.size() + 64);
    for (char c : summary) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return fitted(out, hz::kShortSummaryBytes);
}

hz::EventRecord record_of(const EditCopy& c) {
    hz::EventRecord r;
    r.layout = c.edit_big_endian ? hz::Layout::short_big_endian : hz::Layout::short_little_endian;
    for (std::size_t w = 1; w <= 24; ++w)
        r.header.w[w] = c.edit_header[w];
    for (std::size_t k = 1; k <= hz::kShortValueEntries; ++k) {
        auto& e = r.values[k];
        e.element_code = c.value_code[k];
        e.stored_value = c.value_data[k];
        for (std::size_t i = 0; i < 5; ++i)
            e.words[i] = c.value_words[k][i + 1];
        e.site_name = c.value_site_name[k];
    }
    r.spare_text = c.event_text;
    for (std::size_t k = 1; k <= hz::kShortDamageEntries; ++k)
        r.damage[k] = {c.damage_code[k], c.damage_value[k]};
    r.damage_source = c.damage_source;
    r.publication = c.report_publication;
    r.spare_byte = c.spare_byte;
    r.no_times_mark = c.date_omit_mark;
    return r;
}

// The re-flowed summary as the record stores it: in a big-endian record a CR LF pair as one LF and the
// full-width space as two blanks (the same two bytes, so the columns stay).
std::string stored_summary(const EditCopy& c) {
    std::string text;
    const std::string& s = c.summary_display;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (c.edit_big_endian && s[i] == '\r') {
            text += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else if (c.edit_big_endian && s.compare(i, 3, "\xE3\x80\x80") == 0) {
            text += "  ";
            i += 2;
        } else {
            text += s[i];
        }
    }
    return hz::cp932_field(text, hz::kShortSummaryBytes);
}

} // namespace

void fill_edit_copy(EditCopy& c, std::string_view bytes, EditRead what) {
    hz::EventRecord r = hz::parse_event_record(bytes, false);
    for (std::size_t w = 1; w <= 24; ++w)
        c.edit_header[w] = r.header.w[w];
    if (what != EditRead::keep_values) {
        for (std::size_t k = 1; k <= hz::kShortValueEntries; ++k) {
            const auto& e = r.values[k];
            c.value_code[k] = hz::mapped_element_code(e.element_code);
            c.value_data[k] = e.stored_value;
            for (std::size_t i = 0; i < 5; ++i)
                c.value_words[k][i + 1] = e.words[i];
            c.value_site_name[k] = e.site_name;
        }
    }
    c.event_text = r.spare_text;
    for (std::size_t k = 1; k <= hz::kShortDamageEntries; ++k) {
        c.damage_code[k] = r.damage[k].item_code;
        c.damage_value[k] = r.damage[k].item_value;
    }
    c.damage_source = r.damage_source;
    c.report_publication = r.publication;
    c.spare_byte = r.spare_byte;
    c.date_omit_mark = r.no_times_mark;
    c.summary_stored = std::string(bytes.substr(hz::kShortSummaryOffset, hz::kShortSummaryBytes));
    c.summary_text = r.summary_text;
    c.summary_display = display_of(r.summary_text);
    c.summary_reflowed = false;
    c.edit_big_endian = r.layout == hz::Layout::short_big_endian ? 1 : 0;
}

std::string edit_copy_bytes(const EditCopy& c) {
    std::string out = hz::short_record_bytes(record_of(c), c.edit_big_endian != 0);
    std::string summary = c.summary_reflowed ? stored_summary(c) : c.summary_stored;
    summary.resize(hz::kShortSummaryBytes, ' ');
    out.replace(hz::kShortSummaryOffset, hz::kShortSummaryBytes, summary);
    return out;
}

std::string backup_path_of(const std::string& path) {
    std::size_t name = path.find_last_of("/\\");
    name = name == std::string::npos ? 0 : name + 1;
    std::size_t dot = path.find('.', name);
    return (dot == std::string::npos ? path + "." : path.substr(0, dot + 1)) + "bak";
}

bool sg_data_read(ui::App& app, Module& m, EditCopy& copy, EditRead what) {
    app.mouse_pointer(ui::pointer::Hourglass);
    m.sg_not_found = 0;
    const std::string path = what == EditRead::load ? m.sg_file : copy.edit_path;
    if (what == EditRead::load)
        copy.edit_path = path;
    auto file = files::open_read(path);
    std::optional<std::string> bytes;
    if (file && file->length() == hz::kShortRecordBytes)
        if (auto all = file->read_all(hz::kShortRecordBytes); all && all->size() == hz::kShortRecordBytes)
            bytes = std::move(*all);
    app.mouse_pointer(ui::pointer::Default);
    if (!file) {
        m.sg_not_found = 1;
        tell_record_not_opened(app, path);
        return false;
    }
    if (!bytes) {
        // A long record, or anything else that is not the 3072 bytes a save writes back, is not edited.
        app.msgbox("この資料ファイルは編集できません", ui::mb::Exclamation, "注意");
        return false;
    }
    fill_edit_copy(copy, *bytes, what);
    return true;
}

void sg_data_save(ui::App& app, Module& m, EditCopy& copy, ui::Form& screen) {
    if (m.sigaimei_error_count != 0 || m.kishouchi_error_count != 0 || m.higai_error_count != 0) {
        if (app.msgbox("入力値に誤りのある可能性があります\r\r保存の前にもう一度確認しますか",
                       ui::mb::YesNo + ui::mb::Critical, "再チェック") == ui::mb::IDYES)
            return;
    }
    int answer = app.msgbox("編集作業を終了します\r\r・編集結果をファイルに保存する場合は「はい」を\r"
                            "・ファイル保存しない場合は「いいえ」を\r・編集作業を終了しない場合は「キャンセル」を\r\r"
                            "それぞれクリックしてください",
                            ui::mb::YesNoCancel + ui::mb::Exclamation + ui::mb::DefaultButton3, "再度確認");
    if (answer == ui::mb::IDNO) {
        app.mouse_pointer(ui::pointer::Default);
        screen.unload();
        return;
    }
    if (answer != ui::mb::IDYES)
        return;
    if (files::file_exists(copy.edit_path) &&
        app.msgbox("ファイルの上書きを行いますか\rする場合は＜はい＞をクリックして下さい", ui::mb::YesNo + ui::mb::Exclamation,
                   "ファイル上書き") != ui::mb::IDYES) {
        app.mouse_pointer(ui::pointer::Default);
        screen.unload();
        return;
    }
    app.mouse_pointer(ui::pointer::Hourglass);
    auto result = files::write_file_atomic_with_backup_at(copy.edit_path, edit_copy_bytes(copy),
                                                          backup_path_of(copy.edit_path));
    app.mouse_pointer(ui::pointer::Default);
    if (result != files::FileError::none) {
        app.msgbox(shared::save_failure_text("資料ファイルを保存できませんでした。資料は変更されていません。", copy.edit_path),
                   ui::mb::Exclamation, "注意");
        return;
    }
    screen.unload();
}

} // namespace hazardlog
