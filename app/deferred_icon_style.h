#pragma once

#include <QProxyStyle>

namespace app {

// The application's style: Qt's classic "Windows" style, except that the
// icon of a tool bar's or menu bar's overflow button is made only when it is
// first drawn. That icon is a picture file, and reading it loads Qt's image
// format plugins (and libjpeg) at start-up, for a button the calculator's
// menu bar shows only when its one menu does not fit.
class DeferredIconStyle : public QProxyStyle {
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace app
