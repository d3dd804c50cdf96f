// The About window: version, release date and developer.
#pragma once

#include "ui/fit_labels.h"

#include "ui_Unit3.h"

class TForm3 : public FittedDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    const Ui::TForm3& controls() const { return ui; }

public slots:
    void Button1Click();

private:
    Ui::TForm3 ui;
};
