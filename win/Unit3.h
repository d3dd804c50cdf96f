// The About window: version, release date and developer.
#pragma once

#include "win/form.h"

namespace win {

class TForm3 : public Form {
public:
    TForm3();

private:
    void OnCreated() override;
    void OnCommand(const desktop::Control* control, int id, int notification) override;

    void Button1Click();
};

}  // namespace win
