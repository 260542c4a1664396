#pragma once
// Small helpers the example files share.

#include "Colors.h"
#include "DrawTools.h"
#include "ViewState.h"

#include <string>
#include <string_view>

namespace kalv {

// glRotatef about RotAxis; a zero axis ("keine Bewegung") leaves the matrix
// untouched instead of relying on the driver to guard the normalisation.
void RotateByState(const ViewState& state);

void Material(GLenum face, GLenum pname, const Vec4& value);

// UTF-8 source text as the Windows-1252 bytes the glyph lists expect.
std::string Text(std::string_view utf8);

// side: appended to the tori's names ("Torus rot links") where a frame has two pairs.
void DrawTori(ObjectMarker* marker = nullptr, std::string_view side = {});
void DrawExample61(const ViewState& state, const FontBases& fonts);
void DrawExample62(const ViewState& state, const FontBases& fonts);
void DrawExample63(const ViewState& state, const FontBases& fonts);
void DrawExample64(const ViewState& state, const FontBases& fonts);
void DrawExample65(const ViewState& state, const FontBases& fonts);

}  // namespace kalv
