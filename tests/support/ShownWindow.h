#pragma once
// A fixture with the real main window shown on the work area, exposed and
// with its GL context, as a user meets it after start-up.

#include "DrawingSurface.h"
#include "TForm1.h"
#include "FrameLoop.h"
#include "Panes.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace kalv::test {

class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.ShowOnWorkArea();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Surface()->isExposed(); }, 5000));
        ASSERT_TRUE(form.Frames().HasContext()) << form.Frames().ContextError().toStdString();
    }

    // Until the window's layout is done (a pane or the status bar came or
    // went): the drawing area keeps its size and the surface has it.
    void Relayout()
    {
        QSize last(-1, -1);
        for (int i = 0; i < 100; ++i) {
            QApplication::processEvents();
            const QSize now = form.DrawingArea->size();
            if (now == last && form.Surface()->size() == now)
                return;
            last = now;
            QTest::qWait(5);
        }
    }

    // A pane open beside the scene for the whole test: the tools' panes
    // then join its column and leave the drawing area as it is, so that a
    // pixel found before a pane opens is still the same scene point after.
    void KeepPaneColumn()
    {
        auto* keeper = new QLabel(QStringLiteral("Platzhalter"));
        keeper->setAccessibleName(QStringLiteral("Platzhalter"));
        form.Panes().Add(keeper, nullptr, QStringLiteral("Platzhalter"));
        keeper->show();
        Relayout();
    }

    TForm1 form;
};

}  // namespace kalv::test
