#pragma once
// A fixture with the real main window shown on the work area, exposed and
// with its GL context, as a user meets it after start-up.

#include "DrawingSurface.h"
#include "TForm1.h"
#include "FrameLoop.h"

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

    TForm1 form;
};

}  // namespace kalv::test
