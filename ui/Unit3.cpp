#include "ui/Unit3.h"

#include "app/dispatch.h"
#include "ui/fit_labels.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    FitLabelsToText(this);
    app::ConnectHandler(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm3::Button1Click() { reject(); }
