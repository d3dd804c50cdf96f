// Closes the message boxes that an action opens, recording what each showed,
// so that a test never hangs on a stray modal box.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Runs `action`; every modal box that appears meanwhile is recorded and closed
// with its OK (or escape) button.
inline std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action) {
    std::vector<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->isVisible()) {
                return;
            }
            seen.push_back({box->windowTitle(), box->text(), box->icon(), box->textFormat(),
                            box->standardButtons(), box->windowModality()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box->reject();
            }
        } else if (modal != nullptr) {
            modal->close();  // a stray modal window of another kind
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
