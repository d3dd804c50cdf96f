// The Help window: what the program is for and how to reach its author.
#pragma once

#include <memory>

#include "ui/layout_dialog.h"

namespace Ui {
class TForm4;
}

class TForm4 : public LayoutDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

private:
    void Label4Click();
    void Button1Click();

    std::unique_ptr<Ui::TForm4> ui;
};
