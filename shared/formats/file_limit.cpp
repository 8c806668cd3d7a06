#include "shared/formats/file_limit.h"

#include "platform/files/operations.h"

namespace shared {

std::string too_large_text(std::string_view what, std::string_view path, std::uint64_t length,
                           std::uint64_t limit) {
    return std::string(what) + "が大きすぎるため読み込めません\r" + std::string(path) + "\r大きさ " +
           std::to_string(length) + " バイト（読み込めるのは " + std::to_string(limit) + " バイトまで）";
}

std::string too_large_text_if(std::string_view what, std::string_view path, std::uint64_t limit) {
    auto length = platform::files::file_length(path);
    if (!length || *length <= limit)
        return {};
    return too_large_text(what, path, *length, limit);
}

} // namespace shared
