#pragma once
// The shown main window at a projector's size with every tool panel open.

#include "HistoryPanel.h"
#include "DepthTool.h"
#include "HistoryTool.h"
#include "StateTool.h"
#include "Panes.h"
#include "ShownWindow.h"
#include "StatePanel.h"

#include <QAction>
#include <QDockWidget>

#include <string>

namespace kalv::test {

class PanelsWindow : public ShownWindow {
protected:
    static std::string Geometry(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }

    // The window at an outer size, as a projector's screen gives it.
    void Resize(QSize outer)
    {
        form.setWindowState(Qt::WindowNoState);
        form.setGeometry(QRect(QPoint(0, 0), outer));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == outer; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Surface()->size() == form.DrawingArea->size(); }, 5000));
    }

    // The drawing area in the window's coordinates, where the panes lie.
    QRect AreaInWindow() const
    {
        return QRect(form.DrawingArea->mapTo(&form, QPoint(0, 0)), form.DrawingArea->size());
    }

    // The pane holding a tool's content is open beside the drawing area, inside the window.
    void ExpectPaneBeside(QWidget* content) const
    {
        QDockWidget* pane = form.Panes().PaneOf(content);
        ASSERT_NE(pane, nullptr);
        SCOPED_TRACE(pane->windowTitle().toStdString());
        EXPECT_TRUE(pane->isVisible());
        EXPECT_TRUE(content->isVisible());
        EXPECT_FALSE(pane->isFloating());
        EXPECT_FALSE(pane->geometry().intersects(AreaInWindow())) << Geometry(pane->geometry());
        EXPECT_TRUE(form.rect().contains(pane->geometry())) << Geometry(pane->geometry()) << " in " << Geometry(form.rect());
    }

    // Every tool with a panel on, and a history taken at the scene's centre.
    void OpenAllPanels()
    {
        TForm1& tools = form;
        tools.Depth().DepthViewItem->setChecked(true);
        tools.GLState().StateItem->setChecked(true);
        tools.History().Probe(QPointF(form.DrawingArea->width() / 2.0, form.DrawingArea->height() / 2.0));
        form.FormPaint();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools.GLState().StateView()->isVisible() && tools.History().HistoryView()->isVisible(); },
                                    5000));
        form.FormPaint();  // the panels placed with the legend of the last frame
        QTest::qWait(50);
    }
};

}  // namespace kalv::test
