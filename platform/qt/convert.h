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

} // namespace platform::qt
