// The tori replayed from their display list draw exactly the pixels of the
// tori sent afresh: the cache may only save time, never change a picture.

#include "Animation.h"
#include "Headless.h"
#include "Scenes.h"

#include <gtest/gtest.h>

namespace kalv {
namespace {

TEST(CachedGeometry, TorusListDrawsTheSamePixelsAsTheDirectTorus)
{
    HeadlessTarget target{ClientSize{640, 480}};
    ASSERT_NE(target.Scene().TorusList, 0u);
    SceneResources direct = target.Scene();
    direct.TorusList = 0;

    struct Case {
        std::int8_t example;
        int axisItem;
        float angle;
        bool perspective;
        std::int32_t value1;
    };
    const Case cases[] = {
        {kExample62, 0, 0.0f, true, 0},    {kExample62, 1, 45.0f, true, 0},  {kExample62, 4, 137.0f, false, 0},
        {kExample63, 0, 0.0f, true, 0},    {kExample63, 2, 170.0f, true, 0}, {kExample63, 3, 75.0f, false, -40},
        {kExample63, 4, 300.0f, true, 25},
    };
    for (const Case& c : cases) {
        ViewState state;
        state.ExampleId = c.example;
        ChooseMotion(state, c.axisItem);
        state.RotAngle = c.angle;
        state.Perspective = c.perspective;
        const FieldValues fields{1, c.value1, 0, 0};
        // Twice each, so that 6.3's clear depth is in force in the compared frame.
        target.Draw(state, fields, direct);
        target.Draw(state, fields, direct);
        const QImage sentAfresh = target.Image();
        target.Draw(state, fields);
        target.Draw(state, fields);
        const QImage replayed = target.Image();
        EXPECT_TRUE(sentAfresh == replayed) << "example " << int(c.example) << ", axis item " << c.axisItem
                                            << ", angle " << c.angle << ", perspective " << c.perspective;
    }
}

}  // namespace
}  // namespace kalv
