// The frames stepping draws are checked for GL errors as the live frame is:
// none in the examples' steps, and an error raised inside an object told
// once, with the object and the example, however often the steps draw it.
// Linked with the table of examples that has a faulty row.

#include "FaultyExampleTable.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "Scenes.h"
#include "StillWindow.h"

#include <string>
#include <vector>

namespace kalv {
namespace {

class SteppedFrameErrorsTest : public test::StillWindow {
protected:
    const std::vector<std::string>& Reports() const { return form.Frames().GLErrors().Reports(); }

    // Every step from the clear to the whole frame, and back to the clear.
    void WalkTheSteps()
    {
        FrameStepping& stepping = form.Stepping();
        stepping.Start();
        ASSERT_TRUE(stepping.Active());
        while (stepping.Step() + 1 < static_cast<int>(stepping.Steps().size()))
            QTest::keyClick(form.Surface(), Qt::Key_Right);
        while (stepping.Step() > 0)
            QTest::keyClick(form.Surface(), Qt::Key_Left);
        stepping.Leave();
    }
};

TEST_F(SteppedFrameErrorsTest, TheExamplesStepsRaiseNone)
{
    ASSERT_TRUE(kCheckGLErrors) << "this build does not check for GL errors";
    for (const std::int8_t example : {kExample61, kExample62, kExample63, kExample64, kExample65})
        for (const int value1 : {0, 1}) {
            SCOPED_TRACE(ExampleNumber(example) + std::string(" Value1 ") + std::to_string(value1));
            Show(example, value1);
            WalkTheSteps();
        }
    for (const std::string& report : Reports())
        ADD_FAILURE() << report;
}

TEST_F(SteppedFrameErrorsTest, AnErrorInsideAStepsObjectIsToldOnceWithTheObject)
{
    ASSERT_TRUE(kCheckGLErrors) << "this build does not check for GL errors";
    Show(test::kFaultyBall, 0);
    const std::string kind = "GL error invalid enumerant (0x500) ";
    const std::string example = " (example id " + std::to_string(test::kFaultyBall) + ")";
    // The live frame's own check finds it first.
    ASSERT_EQ(Reports(), std::vector<std::string>{kind + "after the title and example" + example});

    WalkTheSteps();
    WalkTheSteps();
    int ball = 0;
    Show(test::kFaultyBall, 0);
    form.Stepping().Start();
    for (const FrameStep& step : form.Stepping().Steps())
        if (step.object == test::kFaultyBallName)
            ball = step.index;
    ASSERT_GT(ball, 0);
    const std::vector<std::string> expected{
        kind + "after the title and example" + example,
        kind + "while recording the frame" + example,
        kind + "in a stepped frame, in object " + std::to_string(ball) + " (" + test::kFaultyBallName + ")" + example,
        // The step's ring replays the recording once more.
        kind + "after kalv::FrameStepping::AfterFrame",
    };
    EXPECT_EQ(Reports(), expected);
}

}  // namespace
}  // namespace kalv
