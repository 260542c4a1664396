#pragma once
// The next frame drawn with a marker that the drawing code tells of each
// object it draws: the tools that take a frame apart draw it this way, on a
// copy of the view state (the window's own is left as it is).

#include "ObjectMarker.h"
#include "Render.h"
#include "ViewState.h"

namespace kalv {

inline void DrawMarkedFrame(ObjectMarker& marker, const ViewState& state, const FieldValues& fields,
                            ClientSize client, const FontBases& fonts)
{
    FontBases marked = fonts;
    marked.Marker = &marker;
    ViewState copy = state;
    DrawFrame(copy, fields, client, marked);
}

}  // namespace kalv
