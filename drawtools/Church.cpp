#include "Colors.h"
#include "DrawTools.h"

namespace kalv {
namespace {

constexpr float L = 15.0f;   // nave length (x)
constexpr float B = 6.0f;    // nave width (y)
constexpr float H = 6.0f;    // nave wall height
constexpr float D = 5.0f;    // nave roof height
constexpr float T = 2.0f;    // tower size parameter
constexpr float TH = 8.0f;   // tower height
constexpr float SH = 4.0f;   // spire height parameter

void UseColour(FrameGL gl, const Vec4& colour)
{
    gl.Color3fv(colour.data());
    gl.Materialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour.data());
}

}  // namespace

void DrawChurch(GLenum mode, ObjectMarker* marker, FrameGL gl)
{
    // Modelled with z up; turn it upright on the caller's matrix.
    gl.Rotatef(-90.0f, 1.0f, 0.0f, 0.0f);

    const float towerX = -(L - T) * 0.5f;
    const float towerY = (B - T) * 0.5f;
    const float towerSide = T + 0.5f;

    UseColour(gl, WallGrey);
    {
        MarkedObject part(marker, "Kirche: Schiff");
        DrawBox(mode, 0, 0, 0, L, B, H, gl);
    }
    {
        MarkedObject part(marker, "Kirche: Türme");
        DrawBox(mode, towerX, -towerY, 0, towerSide, towerSide, TH, gl);
        DrawBox(mode, towerX, towerY, 0, towerSide, towerSide, TH, gl);
    }

    UseColour(gl, RoofRed);
    {
        MarkedObject part(marker, "Kirche: Dach");
        DrawRoof(mode, 0, 0, H, L, B, D, 3, 3, 0, gl);
    }
    {
        MarkedObject part(marker, "Kirche: Turmspitzen");
        const float inset = 0.5f * T + 0.25f;  // half the tower side: a pyramid
        DrawRoof(mode, towerX, -towerY, TH, towerSide, towerSide, TH + SH, inset, inset, 0, gl);
        DrawRoof(mode, towerX, towerY, TH, towerSide, towerSide, TH + SH, inset, inset, 0, gl);
    }
}

}  // namespace kalv
