// Switching the text size with every tool's pane open leaves GL without an
// error. Beside panes and above 100 % the scene text is laid out, its
// raster moved by empty bitmaps, and the tools' recording compiles those
// into display lists, where Mesa answers a null bitmap with
// GL_OUT_OF_MEMORY; meanwhile the glyph lists are made again.

#include "DepthTool.h"
#include "FrameLoop.h"
#include "FrameStepping.h"
#include "HistoryTool.h"
#include "HistoryPanel.h"
#include "Preferences.h"
#include "ProjectorItems.h"
#include "Scenes.h"
#include "StateTool.h"
#include "StillWindow.h"
#include "VolumeTool.h"

#include <QAction>
#include <QActionGroup>

namespace kalv {
namespace {

class TextSizeGLTest : public test::StillWindow {
protected:
    void TearDown() override { form.Preferences().SetTextPercent(100, false); }
};

TEST_F(TextSizeGLTest, TheSwitchTo200PercentWithToolsOpenLeavesNoGLError)
{
    Show(kExample62, 0);
    form.Depth().DepthViewItem->setChecked(true);
    form.GLState().StateItem->setChecked(true);
    form.Volume().Item->setChecked(true);
    QTest::mouseClick(form.Surface(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(form.Surface()->width() / 2, form.Surface()->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.History().HistoryView()->isVisible(); }, 3000));
    form.Stepping().SteppingItem->setChecked(true);
    Settle();
    ASSERT_TRUE(form.Frames().GLErrors().Reports().empty()) << form.Frames().GLErrors().Reports().front();

    for (const int percent : {200, 100, 150, 200}) {
        SCOPED_TRACE(percent);
        for (QAction* item : form.Projector().TextSizeItems->actions())
            if (item->data().toInt() == percent)
                item->trigger();
        ASSERT_EQ(form.Preferences().TextPercent(), percent);
        Settle();
        QApplication::processEvents();
    }
    for (const std::string& report : form.Frames().GLErrors().Reports())
        ADD_FAILURE() << report;
}

}  // namespace
}  // namespace kalv
