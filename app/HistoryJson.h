#pragma once
// A pixel's history as JSON for scripts that make teaching material: the
// clear, every fragment in drawing order, and the pixel's final colour and
// depth.

#include "PixelHistory.h"

#include <QByteArray>

namespace kalv {

// One line of compact JSON:
// {"clear":{...},"final":{...},"fragments":[{"depth":..,"facing":"front",
//  "object":"Torus rot","result":"written","stored":..}],"pixel":[x,y]}
// The pixel is given as the command line counts it (origin top left, y
// down), for a frame `height` pixels high. Object names are the scene's own
// German names whatever the interface language, so scripts can rely on them.
QByteArray PixelHistoryJson(const PixelHistory& history, int height);

}  // namespace kalv
