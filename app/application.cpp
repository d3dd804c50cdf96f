#include "app/application.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include "app/decimal_separator.h"
#include "app/deferred_icon_style.h"

namespace app {
namespace {

// The windows are laid out for "MS Sans Serif" 8 pt; on Linux the nearest
// fonts with Cyrillic glyphs stand in for it.
constexpr auto kWindowsFont = "MS Sans Serif";

// The application icon, kept as raw pixels: decoding a PNG would load every
// image format plugin at start-up.
QIcon LoadIcon() {
    constexpr int kSide = 32;
    const QByteArray pixels = QResource(QStringLiteral(":/icons/tl494-32.rgba")).uncompressedData();
    if (pixels.size() != kSide * kSide * 4) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kSide, kSide,
                       QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));  // the pixmap holds its own copy
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    QFont::insertSubstitutions(QString::fromLatin1(kWindowsFont),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    setFont(QFont(QString::fromLatin1(kWindowsFont), 8));  // menus and message boxes too
    // The windows are laid out in fixed pixels for captions that sit on the
    // frame of their group boxes, as Qt's classic "Windows" style draws them.
    setStyle(new DeferredIconStyle);
    setWindowIcon(LoadIcon());
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        RefreshDecimalSeparator();
    }
    return QApplication::event(event);
}

}  // namespace app
