// The Help window: what the program is for, and the author's contacts with a
// mail link.
#pragma once

#include "win/form.h"

namespace win {

class TForm4 : public Form {
public:
    TForm4();

private:
    void OnCreated() override;
    void OnCommand(const desktop::Control* control, int id, int notification) override;

    void Label4Click();
    void Button1Click();
};

}  // namespace win
