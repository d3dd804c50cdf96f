#include "app/application.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <array>

#include "app/decimal_separator.h"
#include "app/deferred_icon_style.h"
#include "app/indicator_contrast_style.h"
#include "app/modal_minimise.h"

namespace app {
namespace {

// The windows are laid out for "MS Sans Serif" 8 pt (their layouts give only
// the sizes); on Linux the first installed of these fonts with Cyrillic
// glyphs and near metrics stands in for it, else the desktop's sans serif.
// It is named directly: a family that is not installed would send fontconfig
// through every font for a fallback, a tenth of the start-up's work.
constexpr std::array kWindowsFontStandIns = {"Liberation Sans", "DejaVu Sans"};
constexpr int kWindowsFontPoints = 8;

QString WindowsFontStandIn() {
    for (const char* family : kWindowsFontStandIns) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return QStringLiteral("Sans Serif");
}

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
    setFont(QFont(WindowsFontStandIn(), kWindowsFontPoints));  // menus and message boxes too
    // The windows are laid out in fixed pixels for captions that sit on the
    // frame of their group boxes, as Qt's classic "Windows" style draws them.
    setStyle(new IndicatorContrastStyle(new DeferredIconStyle));
    setWindowIcon(LoadIcon());
    installEventFilter(new ModalMinimise(this));
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        RefreshDecimalSeparator();
    }
    return QApplication::event(event);
}

}  // namespace app
