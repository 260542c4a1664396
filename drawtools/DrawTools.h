#pragma once
// Reusable fixed-function drawing routines: bitmap text, coordinate axes,
// box and roof solids and the church. They take plain numbers, never touch
// the matrix stack, and save/restore only the few states noted per routine.

#include "FrameCalls.h"
#include "ObjectMarker.h"

#include <GL/gl.h>

#include <array>
#include <string>
#include <string_view>

namespace kalv {

// Where a glyph block's glyphs ink and how far they advance, in pixels,
// relative to the pen on the baseline (y up, as glBitmap counts).
struct GlyphMetrics {
    struct Glyph {
        float advance = 0.0f;
        float inkLeft = 0.0f, inkRight = 0.0f;    // empty box (0, 0) for a blank
        float inkBottom = 0.0f, inkTop = 0.0f;
    };
    std::array<Glyph, 256> glyphs{};
    int pixelHeight = 0;   // the em height the block was built with
    float ascent = 0.0f;   // highest ink of any glyph above the baseline
    float descent = 0.0f;  // deepest ink of any glyph below it, as a positive number
};

// List bases of the two glyph blocks built at start-up; 0 means "not built".
// Marker: set only while a tool takes the frame apart object by object.
// Calls: set only while the frame's calls are recorded or edited.
// TextScale: the blocks' size over the designed one ("Textgröße"); above 1
// the scene texts are laid out by the blocks' metrics (TextBlock).
struct FontBases {
    GLuint FontBase15 = 0;
    GLuint FontBase20 = 0;
    ObjectMarker* Marker = nullptr;
    CallLayer* Calls = nullptr;
    double TextScale = 1.0;
    const GlyphMetrics* Metrics15 = nullptr;
    const GlyphMetrics* Metrics20 = nullptr;
    // The scene is drawn smaller than its text (a picture beside panes that
    // keeps the full view): the lines are laid out at every text size, so
    // that none runs out of the picture.
    bool LayOutAlways = false;
};

// Builds 256 display lists from listBase on: list listBase + c draws the
// Windows-1252 character c as a 1-bit bitmap at the raster position and
// advances the raster position by the glyph's advance width. pixelHeight is
// the character (em) height. Needs a current context. Returns the glyphs'
// metrics.
GlyphMetrics BuildBitmapFont(GLuint listBase, const std::string& faceName, int pixelHeight);

// Builds a fresh 256-list block (glGenLists) and fills it; returns its base,
// or 0 when the context could not allocate the lists. metrics, when given,
// receives the glyphs' metrics.
GLuint CreateBitmapFont(const std::string& faceName, int pixelHeight, GlyphMetrics* metrics = nullptr);

// Draws Windows-1252 bytes at (x, y) of the plane z = 0 of the current
// coordinate system, in the current colour, with lighting and blending held
// off around the glyphs. The list base is left set.
void DrawText2D(GLuint listBase, std::string_view text, double x, double y, FrameGL gl = FrameGL(nullptr));

// The three positive half-axes from the origin: x red, y green, z blue.
void DrawAxes(float xLength, float yLength, float zLength, float lineWidth, FrameGL gl = FrameGL(nullptr));

// An axis-aligned box on the footprint centred at (x, y), rising from z to
// z + h; every face its own primitive of `mode`, wound counter-clockwise
// seen from outside.
void DrawBox(GLenum mode, float x, float y, float z, float w, float d, float h, FrameGL gl = FrameGL(nullptr));

// A roof prism on the same footprint whose ridge is shortened by a at the
// x0 end and b at the x1 end and shifted by r along y.
void DrawRoof(GLenum mode, float x, float y, float z, float w, float d, float h,
              float a, float b, float r, FrameGL gl = FrameGL(nullptr));

// The church of the culling example, turned upright on the caller's matrix;
// marker, when given, hears the names of its parts.
void DrawChurch(GLenum mode, ObjectMarker* marker = nullptr, FrameGL gl = FrameGL(nullptr));

}  // namespace kalv
