#pragma once
// Small conversions between the window model's values and Qt's.
#include "platform/ui/types.h"

#include <QColor>
#include <QString>

#include <string>

namespace platform::qt {

inline QColor qcolor(ui::Color c) {
    return QColor(ui::red_of(c), ui::green_of(c), ui::blue_of(c));
}

inline QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string utf8(const QString& s) {
    return s.toStdString();
}

// The programs write line breaks as CR LF; Qt's texts use LF.
inline QString from_crlf(const std::string& s) {
    QString q = qstr(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}
inline std::string to_crlf(const QString& s) {
    QString q = s;
    q.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return utf8(q);
}

// A position in a box's text as the model counts it (characters, CR LF two of them) and the same position in
// the text `from_crlf` makes of it (UTF-16 units, a line break one of them).
inline int shown_position(const std::string& s, int chars) {
    int at = 0, n = 0;
    for (std::size_t i = 0; i < s.size() && n < chars;) {
        auto ch = static_cast<unsigned char>(s[i]);
        std::size_t len = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
        if (ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            // Both halves of the break stand for the one line feed: a position between them is the line's
            // end.
            i += 2;
            n += 2;
            at += n <= chars ? 1 : 0;
            continue;
        }
        i += len;
        ++n;
        at += len == 4 ? 2 : 1;
    }
    return at;
}
inline int model_position(const std::string& s, int shown) {
    int at = 0, n = 0;
    for (std::size_t i = 0; i < s.size() && at < shown;) {
        auto ch = static_cast<unsigned char>(s[i]);
        std::size_t len = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
        bool crlf = ch == '\r' && i + 1 < s.size() && s[i + 1] == '\n';
        i += crlf ? 2 : len;
        n += crlf ? 2 : 1;
        at += len == 4 ? 2 : 1;
    }
    return n;
}

} // namespace platform::qt
