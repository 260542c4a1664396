#pragma once
// What another tool may ask of the tool that shows the frame in its steps:
// show it up to a step (starting to step if it was not). The calls pane's
// click on a drawing call goes through here; the tool is found by its row.

namespace kalv {

class StepChooser {
public:
    virtual void ShowStep(int step) = 0;

protected:
    ~StepChooser() = default;
};

}  // namespace kalv
