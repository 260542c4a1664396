#pragma once
// The fixed-function lighting the examples rely on, evaluated on the CPU:
// light 1 alone (white ambient, diffuse and specular, directional from the
// viewer), the default global ambient of 0.2, two-sided lighting and an
// infinite viewer. Tests compare read-back colours with it, so a changed
// light, material or normal shows as a wrong colour, not only a wrong hue.

#include "Headless.h"

#include <array>

namespace kalv::test {

using Vec3 = std::array<double, 3>;

struct Material {
    Vec3 ambient{};
    Vec3 diffuse{};
    Vec3 specular{};
    double shininess = 0.0;
};

// Builds a material from the RGB of the scenes' colour constants.
Material MaterialOf(const float (&ambientAndDiffuse)[3], const float (&specular)[3], double shininess);

// The colour GL stores for a surface whose normal in eye coordinates is
// eyeNormal (unit length, pointing to the side that is lit: for a back face
// under two-sided lighting, the negated normal), rounded as an 8-bit buffer
// stores it.
Rgb LitColour(const Material& material, const Vec3& eyeNormal);

// Largest channel difference between two colours.
int ChannelDistance(const Rgb& a, const Rgb& b);

}  // namespace kalv::test
