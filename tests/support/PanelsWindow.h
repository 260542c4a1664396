#pragma once
// The shown main window at a projector's size with every tool panel open.

#include "HistoryPanel.h"
#include "LookInside.h"
#include "ShownWindow.h"
#include "StatePanel.h"

#include <QAction>

namespace kalv::test {

class PanelsWindow : public ShownWindow {
protected:
    // The window at an outer size, as a projector's screen gives it.
    void Resize(QSize outer)
    {
        form.setWindowState(Qt::WindowNoState);
        form.setGeometry(QRect(QPoint(0, 0), outer));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == outer; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Surface()->size() == form.DrawingArea->size(); }, 5000));
    }

    // Every tool with a panel on, and a history taken at the scene's centre.
    void OpenAllPanels()
    {
        LookInside& tools = form.LookInside();
        tools.DepthViewItem->setChecked(true);
        tools.StateItem->setChecked(true);
        tools.Probe(QPointF(form.DrawingArea->width() / 2.0, form.DrawingArea->height() / 2.0));
        form.FormPaint();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools.StateView()->isVisible() && tools.HistoryView()->isVisible(); },
                                    5000));
        form.FormPaint();  // the panels placed with the legend of the last frame
        QTest::qWait(50);
    }
};

}  // namespace kalv::test
