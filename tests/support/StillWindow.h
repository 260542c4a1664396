#pragma once
// The shown main window with its timer stopped, so that only the frames a
// test draws are drawn; a way to show an example as it stands still, and
// the eye distance a window depth stands for, written out.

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
        form.State().RotAngle = 0.0f;
    }

    // Two frames: the second starts from the state the first leaves (6.3's
    // clear value acts from the frame after it was set).
    void Settle()
    {
        Relayout();
        form.FormPaint();
        form.FormPaint();
    }

    // The example as it stands still after its first frame.
    void Show(std::int8_t example, int value1)
    {
        form.State().ExampleId = example;
        form.Wert1->SetValue(value1);
        Settle();
    }
};

// Near 1, far 100: perspective 1 / (1 - 0.99 d), parallel 1 + 99 d.
inline double ExpectedEyeDistance(double windowDepth, bool perspective)
{
    return perspective ? 1.0 / (1.0 - 0.99 * windowDepth) : 1.0 + 99.0 * windowDepth;
}

}  // namespace kalv::test
