#include "ui/Unit3.h"

#include "app/dispatch.h"
#include "tl494/version.h"
#include "ui_Unit3.h"

namespace {

// The outer top-left corner on the screen where the window first opens.
constexpr QPoint kScreenPosition(367, 377);

}  // namespace

TForm3::TForm3(QWidget* parent)
    : LayoutDialog(kScreenPosition, parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    ui->Label2->setText(ui->Label2->text() + QString::fromLatin1(tl494::kVersion));
    KeepColorReadable(ui->Label1);  // the maroon title
    app::ConnectHandler(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm3::~TForm3() = default;

void TForm3::Button1Click() { reject(); }
