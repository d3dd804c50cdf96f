#include "ui/Unit4.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/dispatch.h"
#include "author_contacts.h"
#include "ui_Unit4.h"

namespace {

// The outer top-left corner on the screen where the window first opens.
constexpr QPoint kScreenPosition(210, 246);

}  // namespace

TForm4::TForm4(QWidget* parent)
    : LayoutDialog(kScreenPosition, parent), ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
    ui->Label2->setText(ui->Label2->text() + QString::fromUtf8(contacts::kAuthorIcq));
    ui->Label4->setText(QString::fromUtf8(contacts::kAuthorEmail));
    KeepColorReadable(ui->Label4);  // the navy mail link
    FocusOnOpening(ui->Button1);
    app::ConnectHandler(ui->Label4, &LinkLabel::clicked, this, [this] { Label4Click(); });
    app::ConnectHandler(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm4::~TForm4() = default;

void TForm4::Label4Click() {
    // The address is only ever the built-in setting (checked to be one plain
    // address when the program is built), passed as a URL, never through a
    // command line; whether a mail program takes it is not checked.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromUtf8(contacts::kAuthorEmail));
    QDesktopServices::openUrl(mail);
}

void TForm4::Button1Click() { reject(); }
