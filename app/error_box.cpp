#include "app/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "app/application_title.h"

namespace app {

QString ApplicationTitle() {
    static const QString title = ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
    return title;
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowErrorBox(const QString& message) {
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, activeWindow);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (activeWindow) {
        activeWindow->activateWindow();
    }
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace app
