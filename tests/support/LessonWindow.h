#pragma once
// The shown window, active so that its shortcuts answer, with a folder for
// the lesson files a test writes and the lesson player at hand.

#include "LessonPanel.h"
#include "LessonPlayer.h"
#include "ShownWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace kalv::test {

class LessonWindow : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        form.activateWindow();  // the window's shortcuts answer only while it is active
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QString Write(const char* json, const char* name = "l.kalv.json")
    {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return file.fileName();
    }
    LessonPlayer& lessons() { return form.Lessons(); }
    LessonPanel& panel() { return *form.Lessons().Panel(); }
    // To the widget with the focus, as a keyboard's key goes.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QTest::keyClick(target, key, modifiers);
    }
    QTemporaryDir dir;
};

}  // namespace kalv::test
