// The About window: version, release date and developer.
#pragma once

#include <memory>

#include "ui/layout_dialog.h"

namespace Ui {
class TForm3;
}

class TForm3 : public LayoutDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

private:
    void Button1Click();

    std::unique_ptr<Ui::TForm3> ui;
};
