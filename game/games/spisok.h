#pragma once
// The editor's device list Spisok: the fifteen devices, each with its picture and a
// button; the one chosen becomes PickedDevice, which the device tool then lays.
#include "../../platform/forms/form.h"

namespace zorgant {

class Spisok : public forms::Form {
public:
    explicit Spisok(forms::Application& app);

    static constexpr int Devices = 15;

    forms::Label Label1{*this, "Label1"};  // "Выберите элемент:"
    forms::ControlArray<forms::PictureBox, Devices> Pribor{*this, "Pribor"};
    forms::ControlArray<forms::CommandButton, Devices> cb1{*this, "cb1"};

    void cb1_Click(int index);
};

}  // namespace zorgant
