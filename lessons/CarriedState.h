#pragma once
// The GL state one frame leaves to the next and the next one reads
// (docs/scene-state.md), and which of it a frame writes. What a page of a
// lesson shows depends on the pages before it only through this state, and
// each part of it only through the last page before that writes it, with a
// value from that page's own inputs (StillPicture.h says why). So of the
// pages before a page only those need drawing whose writes are not all
// written again later: drawn in order, they leave exactly the state all of
// them would. A jump to page 1000 then draws a handful of pages, not 999.
//
// Not carried, because every frame sets it before it is read or never
// changes it: the matrices, the viewport and the clear colour; the current
// colour (the axes set their own, the title sets black); the raster
// position (each text line sets it); line width and stipple (the axes
// restore them); blending (never on); light 1's colours (set once at
// start-up). The depth function, mask, range, polygon offset and front face
// are set once at start-up too, and written only by a page's lab edits: an
// added call right after the clear, whose state the frame then leaves.

#include "LessonState.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalv {

enum class Carried : std::size_t {
    ClearDepth,      // acts at the next frame's clear
    DepthTest,       // the title, the axes and texts meet it before the example sets it
    Culling,         // on or off
    CullFaceMode,
    Lighting,        // GL_LIGHTING on (off in a fresh context)
    Light1,          // GL_LIGHT1 on (off in a fresh context)
    Light1Position,  // in eye coordinates
    TwoSided,        // GL_LIGHT_MODEL_TWO_SIDE
    FrontAmbient,
    FrontDiffuse,
    FrontSpecular,
    FrontShininess,
    BackAmbient,
    BackDiffuse,
    BackSpecular,
    BackShininess,
    DepthFunc,       // the lab's alone, as the rest below
    DepthMask,
    DepthRange,
    PolygonOffset,   // GL_POLYGON_OFFSET_FILL, factor and units
    FrontFace,
    Count
};

using CarriedSet = std::bitset<static_cast<std::size_t>(Carried::Count)>;

// What a frame of the example `exampleId` with this Value1 writes of the
// carried state; nullopt for an example this table does not know (a row
// added to the example table and not here), whose page is then always drawn.
// An id that names no example writes nothing: the frame draws only its title.
std::optional<CarriedSet> WrittenBy(std::int8_t exampleId, std::int32_t value1);

// What the depth lab's edits of a frame's calls write of it, whatever the
// example: the added calls' states, and the clear depth and culling, which
// the edit sets after the clear (near and far planes: nothing carried).
CarriedSet WrittenBy(const FrameEdits& edits);

// The same for a lesson page's state, as the frame drawn for it sees it:
// the example's writes and its edits'.
std::optional<CarriedSet> WrittenBy(const LessonState& state);

// Of frames drawn in this order, each writing written[i] (nullopt: not
// known), the ones whose writes still stand after the last, in order.
// Drawing just those leaves the carried state drawing all of them leaves.
std::vector<std::size_t> PagesThatCount(const std::vector<std::optional<CarriedSet>>& written);

// The states of `before` that need drawing, in order, for what they leave:
// all of them where one edits the depth mask (the depth buffer's contents
// then carry on).
std::vector<const LessonState*> StatesThatCount(const std::vector<const LessonState*>& before);

}  // namespace kalv
