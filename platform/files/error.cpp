#include "platform/files/error.h"

#include <cerrno>

namespace platform::files {

std::string_view error_text(FileError error) {
    switch (error) {
    case FileError::none:
        return "";
    case FileError::too_large:
        return "Out of memory";
    case FileError::bad_file_name_or_number:
        return "Bad file name or number";
    case FileError::file_not_found:
        return "File not found";
    case FileError::file_already_open:
        return "File already open";
    case FileError::device_io:
        return "Device I/O error";
    case FileError::file_exists:
        return "File already exists";
    case FileError::disk_full:
        return "Disk full";
    case FileError::input_past_end:
        return "Input past end of file";
    case FileError::bad_record_number:
        return "Bad record number";
    case FileError::bad_file_name:
        return "Bad file name";
    case FileError::too_many_files:
        return "Too many files";
    case FileError::device_unavailable:
        return "Device unavailable";
    case FileError::permission_denied:
        return "Permission denied";
    case FileError::disk_not_ready:
        return "Disk not ready";
    case FileError::rename_across_drives:
        return "Can't rename with different drive";
    case FileError::path_file_access:
        return "Path/File access error";
    case FileError::path_not_found:
        return "Path not found";
    }
    return "Device I/O error";
}

namespace {
thread_local int last_errno = 0;
} // namespace

int last_system_error() {
    return last_errno;
}

void clear_system_error() {
    last_errno = 0;
}

FileError failed_with(int errno_value, FileError error) {
    last_errno = errno_value;
    return error;
}

namespace {
std::string_view system_error_text_of(int errno_value) {
    // The suite speaks Japanese whatever the environment names (LANG unset, C.UTF-8), so the reason of a
    // failed file operation does too: the system's own Japanese texts, for every reason a file operation meets,
    // save that a folder is a "フォルダー" there as in every other word the suite says of one.
    switch (errno_value) {
    case EPERM:
    case EACCES:
        return "許可がありません";
    case ENOENT:
        return "そのようなファイルやフォルダーはありません";
    case EINTR:
        return "システムコールが中断されました";
    case EIO:
        return "入力/出力エラーです";
    case ENXIO:
        return "そのようなデバイスやアドレスはありません";
    case EBADF:
        return "不正なファイル記述子です";
    case EAGAIN:
        return "リソースが一時的に利用できません";
    case ENOMEM:
        return "メモリを割り当てできません";
    case EFAULT:
        return "不正なアドレスです";
    case EBUSY:
        return "デバイスもしくはリソースがビジー状態です";
    case EEXIST:
        return "ファイルが存在します";
    case EXDEV:
        return "無効なクロスデバイスリンクです";
    case ENODEV:
        return "そのようなデバイスはありません";
    case ENOTDIR:
        return "フォルダーではありません";
    case EISDIR:
        return "フォルダーです";
    case EINVAL:
        return "無効な引数です";
    case ENFILE:
        return "システム内でオープンされているファイルが多すぎます";
    case EMFILE:
        return "オープンされているファイルが多すぎます";
    case ETXTBSY:
        return "テキストファイルが使用中です";
    case EFBIG:
        return "ファイルが大きすぎます";
    case ENOSPC:
        return "デバイスに空き領域がありません";
    case ESPIPE:
        return "不正なシークです";
    case EROFS:
        return "読み込み専用ファイルシステムです";
    case EMLINK:
        return "リンクが多すぎます";
    case EPIPE:
        return "パイプが切断されました";
    case ENAMETOOLONG:
        return "ファイル名が長すぎます";
    case ENOLCK:
        return "ロックが利用できません";
    case ENOSYS:
        return "関数は実装されていません";
    case ENOTEMPTY:
        return "フォルダーが空ではありません";
    case ELOOP:
        return "シンボリックリンクの階層が多すぎます";
    case EOVERFLOW:
        return "定義されたデータ型に対して値が大きすぎます";
    case EILSEQ:
        return "無効な、または不完全なマルチバイト文字またはワイド文字です";
    case EOPNOTSUPP:
        return "サポートされていない操作です";
    case ETIMEDOUT:
        return "接続がタイムアウトしました";
    case ESTALE:
        return "古いファイルハンドルです";
    case EDQUOT:
        return "ディスク使用量制限を超過しました";
    case ENOMEDIUM:
        return "メディアが見つかりません";
    case EMEDIUMTYPE:
        return "間違ったメディアの種類です";
    default:
        return {};
    }
}
} // namespace

std::string system_error_text(int errno_value) {
    if (std::string_view known = system_error_text_of(errno_value); !known.empty())
        return std::string(known);
    // A reason no file operation is known to meet: its number, which the system's manuals list.
    return "システムのエラー " + std::to_string(errno_value);
}

FileError from_errno(int errno_value, FileError missing) {
    if (errno_value != 0)
        last_errno = errno_value;
    switch (errno_value) {
    case 0:
        return FileError::none;
    case ENOENT:
        return missing;
    case ENOTDIR:
    case ELOOP:
        return FileError::path_not_found;
    case EACCES:
    case EPERM:
    case EBUSY:
    case ETXTBSY:
        return FileError::permission_denied;
    case EROFS:
    case EISDIR:
    case ENOTEMPTY:
        return FileError::path_file_access;
    case EEXIST:
        return FileError::file_exists;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return FileError::disk_full;
    case EMFILE:
    case ENFILE:
        return FileError::too_many_files;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return FileError::bad_file_name_or_number;
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV:
        return FileError::disk_not_ready;
    case EXDEV:
        return FileError::rename_across_drives;
    default:
        return FileError::device_io;
    }
}

} // namespace platform::files
