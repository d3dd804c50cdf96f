#include "ui/Unit4.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/dispatch.h"
#include "author_contacts.h"

TForm4::TForm4(QWidget* parent) : FittedDialog(parent) {
    ui.setupUi(this);
    ui.Label2->setText(ui.Label2->text() + QString::fromUtf8(contacts::kAuthorIcq));
    ui.Label4->setText(QString::fromUtf8(contacts::kAuthorEmail));
    app::ConnectHandler(ui.Label4, &ClickableLabel::clicked, this, [this] { Label4Click(); });
    app::ConnectHandler(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm4::Label4Click() {
    // The address is only ever the built-in setting, passed as a URL, never
    // through a command line; whether a mail program takes it is not checked.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(contacts::kAuthorEmail));
    QDesktopServices::openUrl(mail);
}

void TForm4::Button1Click() { reject(); }
