// The Help window: what the program is for and how to reach its author.
#pragma once

#include "ui/fit_labels.h"

#include "ui_Unit4.h"

class TForm4 : public FittedDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    const Ui::TForm4& controls() const { return ui; }

public slots:
    void Label4Click();
    void Button1Click();

private:
    Ui::TForm4 ui;
};
