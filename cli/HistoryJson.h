#pragma once
// A pixel's history as JSON for scripts that make teaching material: the
// clear, every fragment in the order GL processed it, and the pixel's final
// colour and depth.

#include "PixelHistory.h"

#include <QByteArray>

namespace kalv {

// One line of compact JSON:
// {"clear":{...},"final":{...},"fragments":[{"colour":[r,g,b],"depth":..,
//  "facing":"front","object":"Torus rot","order":1,"result":"written",
//  "step":3,"stored":..,"test":"GL_LESS"}],"pixel":[x,y]}
// "stored" is the depth stored right before the fragment, "test" the depth
// function in force or "off", "step" the frame step that drew it, "colour"
// only where the fragment was written.
// The pixel is given as the command line counts it (origin top left, y
// down), for a frame `height` pixels high. Object names are the scene's own
// German names whatever the interface language, so scripts can rely on them.
QByteArray PixelHistoryJson(const PixelHistory& history, int height);

}  // namespace kalv
