#pragma once

#include "platform/views/ButtonSkin.hpp"

// The framework's standard button skin with its measured sizes multiplied by the size factor.
class DPIButtonSkin : public platform::ButtonSkin {
protected:
    void measure() override;
};
