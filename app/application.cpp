#include "app/application.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QStyle>

#include "app/decimal_separator.h"

namespace app {
namespace {

// The windows are laid out for "MS Sans Serif" 8 pt; on Linux the nearest
// fonts with Cyrillic glyphs stand in for it.
constexpr auto kWindowsFont = "MS Sans Serif";

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    QFont::insertSubstitutions(QString::fromLatin1(kWindowsFont),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    setFont(QFont(QString::fromLatin1(kWindowsFont), 8));  // menus and message boxes too
    // The windows are laid out in fixed pixels for captions that sit on the
    // frame of their group boxes, as Qt's classic "Windows" style draws them.
    setStyle(QStringLiteral("Windows"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tl494.png")));
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        RefreshDecimalSeparator();
    }
    return QApplication::event(event);
}

}  // namespace app
