#include "Lighting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalv::test {
namespace {

constexpr double kGlobalAmbient = 0.2;        // GL's default light-model ambient
constexpr Vec3 kToLight{0.0, 0.0, 1.0};       // light 1 in eye coordinates
constexpr Vec3 kHalfway{0.0, 0.0, 1.0};       // light + infinite viewer, both along +z

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

int ToByte(double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)); }

}  // namespace

Material MaterialOf(const float (&ambientAndDiffuse)[3], const float (&specular)[3], double shininess)
{
    Material m;
    for (int i = 0; i < 3; ++i) {
        m.ambient[i] = m.diffuse[i] = ambientAndDiffuse[i];
        m.specular[i] = specular[i];
    }
    m.shininess = shininess;
    return m;
}

Rgb LitColour(const Material& material, const Vec3& eyeNormal)
{
    const double diffuse = std::max(Dot(eyeNormal, kToLight), 0.0);
    // The specular term exists only for surfaces facing the light.
    const double specular = diffuse > 0.0 ? std::pow(std::max(Dot(eyeNormal, kHalfway), 0.0), material.shininess) : 0.0;
    double c[3];
    for (int i = 0; i < 3; ++i) {
        // Global ambient and the light's white ambient both scale the material's ambient.
        c[i] = (kGlobalAmbient + 1.0) * material.ambient[i] + diffuse * material.diffuse[i] +
               specular * material.specular[i];
    }
    return Rgb{ToByte(c[0]), ToByte(c[1]), ToByte(c[2])};
}

int ChannelDistance(const Rgb& a, const Rgb& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace kalv::test
