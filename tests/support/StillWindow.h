#pragma once
// The shown main window with its timer stopped, so that only the frames a
// test draws are drawn, and a way to show an example as it stands still.

#include "ShownWindow.h"
#include "SpinEdit.h"

#include <QTimer>

#include <cstdint>

namespace kalv::test {

class StillWindow : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        if (HasFatalFailure())
            return;
        form.Timer1->stop();
    }

    // Two frames: the second starts from the state the example hands on.
    void Show(std::int8_t example, int value1)
    {
        form.State().ExampleId = example;
        form.Wert1->SetValue(value1);
        form.FormPaint();
        form.FormPaint();
    }
};

}  // namespace kalv::test
