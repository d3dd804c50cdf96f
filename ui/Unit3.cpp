#include "ui/Unit3.h"

#include "app/dispatch.h"

TForm3::TForm3(QWidget* parent) : FittedDialog(parent) {
    ui.setupUi(this);
    app::ConnectHandler(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm3::Button1Click() { reject(); }
