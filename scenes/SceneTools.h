#pragma once
// Small helpers the example files share.

#include "Colors.h"
#include "DrawTools.h"
#include "ViewState.h"

#include <string>
#include <string_view>

namespace kalv {

// The user's turn, then glRotatef about RotAxis; a zero axis ("keine
// Bewegung") leaves the matrix untouched instead of relying on the driver to
// guard the normalisation.
void RotateByState(const ViewState& state, FrameGL gl = FrameGL(nullptr));

// Turns what follows by `turn` about the current origin, in eye
// coordinates: whatever rotation the model-view matrix already holds (the
// oblique camera of 6.4 and 6.5), a turn about y is a turn about the
// screen's vertical. The identity is skipped, so an undragged frame is
// bit for bit the frame without this step.
void ApplyUserTurn(const float turn[4], FrameGL gl = FrameGL(nullptr));

void Material(GLenum face, GLenum pname, const Vec4& value, FrameGL gl = FrameGL(nullptr));

// UTF-8 source text as the Windows-1252 bytes the glyph lists expect.
std::string Text(std::string_view utf8);

// A scene text (marked QT_TRANSLATE_NOOP("Scenes", ...)) in the language
// installed, as Windows-1252 bytes. Looked up at every frame, so a change of
// language shows in the next frame.
std::string Translated(const char* source);

// side: appended to the tori's names ("Torus rot links") where a frame has two pairs.
void DrawTori(ObjectMarker* marker = nullptr, std::string_view side = {}, FrameGL gl = FrameGL(nullptr));
void DrawExample61(const ViewState& state, const FontBases& fonts);
void DrawExample62(const ViewState& state, const FontBases& fonts);
void DrawExample63(const ViewState& state, const FontBases& fonts);
void DrawExample64(const ViewState& state, const FontBases& fonts);
void DrawExample65(const ViewState& state, const FontBases& fonts);

}  // namespace kalv
