#include "app/decimal_separator.h"

#include <QLocale>
#include <QString>

#include "calc/calc.h"

namespace app {

QByteArray NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

char DecimalSeparatorOf(const QByteArray& localeName) {
    // language[_territory][.codeset][@modifier]; Qt's own locale data knows
    // the number formats, whatever locales the C library has installed.
    QByteArray name = localeName;
    if (const auto at = name.indexOf('@'); at >= 0) {
        name.truncate(at);
    }
    if (const auto dot = name.indexOf('.'); dot >= 0) {
        name.truncate(dot);
    }
    if (name.isEmpty()) {
        return '.';
    }
    // "C", "POSIX" and names Qt does not know give its C locale.
    const QLocale locale(QString::fromLatin1(name));
    if (locale.language() == QLocale::C) {
        return '.';
    }
    const QString symbol = locale.decimalPoint();
    if (symbol.size() != 1 || symbol.at(0).unicode() >= 0x80) {
        return '.';
    }
    return static_cast<char>(symbol.at(0).unicode());
}

void RefreshDecimalSeparator() {
    calc::NumberFormatSettings::setDecimalSeparator(DecimalSeparatorOf(NumericLocaleName()));
}

}  // namespace app
