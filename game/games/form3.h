#pragma once
// The battle screen.
#include "../../platform/forms/form.h"

namespace zorgant {

class Program;

class Form3 : public forms::Form {
public:
    explicit Form3(forms::Application& app);

protected:
    void Form_Load() override;

private:
    Program& program() const;
};

}  // namespace zorgant
