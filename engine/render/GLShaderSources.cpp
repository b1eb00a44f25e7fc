/*
 * Supplies the GLSL text for three pairs of programs: meshes, the gradient sky and quads. The mesh
 * and quad bodies are incomplete on their own and change shape with the defines put before them,
 * while the sky pair carries its own version line and has one form. In each pair the vertex stage
 * does the work that can be interpolated and hands it on through variables whose names, types and
 * guards have to agree in both stages, or the program does not link. GLScenePass sets the mesh and
 * sky uniforms by name, so renaming one here means renaming it there.
 */
#include "engine/render/GLShaderSources.h"

namespace engine::glsl {

// Compiled once per set of features a draw uses (GLMeshPrograms adds the #version line and a
// #define for each): the software rasteriser runs both sides of a branch on a uniform and pays
// on every pixel for each value passed from vertex to pixel, so a feature left out of the
// source is the only way its cost is not paid. Without the spot, ambient and sun light are
// worked out per vertex (the same on a flat face) and folded into the colour with the emission
// factor; with it, the light is worked out per pixel.
#define MESH_VARYINGS                                                      \
    "#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2) || " \
    "defined(SPOT) || defined(FRESNEL)\n"                                  \
    "#define NEEDS_POSITION\n"                                             \
    "#endif\n"                                                             \
    "#if defined(SPOT) || defined(FRESNEL)\n"                              \
    "#define NEEDS_NORMAL\n"                                               \
    "#endif\n"                                                             \
    "#if defined(MAIN_TEXTURE) || defined(MASK_TEXTURE)\n"                 \
    "#define NEEDS_UV\n"                                                   \
    "#endif\n"

// The shared prologue turns the feature defines into NEEDS_ guards, so both stages declare the
// same varyings. Without SPOT the light can be multiplied in here because the texture is only a
// further factor later: base 0.5, light 0.8 and emission factor 0.2 give 0.5. The emission colour
// has to wait for the fragment stage, where it is added after the texture. Scale and offset act
// before v is flipped, so v 0.25 with offset 0.5 becomes 0.75 and samples at 0.25.
const char* const kMeshVertexBody = MESH_VARYINGS R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;  // scale xy, offset zw
uniform vec4 uColor;
uniform vec4 uTint;
uniform vec4 uEmission;  // colour rgb, factor of the base colour a
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 vColor;  // vertex colour x material colour x tint; without SPOT, rgb x (light + emission factor)
#ifdef NEEDS_POSITION
out vec3 vWorldPos;
#endif
#ifdef NEEDS_NORMAL
out vec3 vNormal;
#endif
#ifdef NEEDS_UV
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = uNormalMatrix * aNormal;
    vec4 base = aColor * uColor * uTint;
#ifdef SPOT
    vColor = base;
#else
#ifdef LIT
    vec3 light = uAmbient + uSunColor * max(dot(normalize(normal), -uSunDir), 0.0);
#else
    vec3 light = vec3(1.0);
#endif
    vColor = vec4(base.rgb * (light + uEmission.a), base.a);
#endif
#ifdef NEEDS_POSITION
    vWorldPos = world.xyz;
#endif
#ifdef NEEDS_NORMAL
    vNormal = normal;
#endif
#ifdef NEEDS_UV
    vec2 uv = aUv * uMainTexST.xy + uMainTexST.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);  // mesh v runs up; texture rows run down
#endif
    gl_Position = uViewProj * world;
}
)";

// Fog comes last so that it also covers emission and rim; alpha stays out of it. For a spot angle
// of 60 degrees uSpotCone.x is 0.866 and y about 21, so a point 27 degrees off the axis gets about
// 0.53, smoothed to 0.54. With range 20 and distance 10 the fade is 0.5, squared 0.25. SpotReaches
// drops SPOT for meshes beyond the cone or range, which shows no jump only while this light ends
// at those same limits and the ambient and sun sum matches the vertex stage.
const char* const kMeshFragmentBody = MESH_VARYINGS R"(
in vec4 vColor;
#ifdef NEEDS_POSITION
in vec3 vWorldPos;
#endif
#ifdef NEEDS_NORMAL
in vec3 vNormal;
#endif
#ifdef NEEDS_UV
in vec2 vUv;
#endif
uniform sampler2D uMainTex;
uniform sampler2D uMaskTex;
uniform vec4 uEmission;  // colour rgb, factor of the base colour a
uniform vec4 uFresnel;   // colour rgb, power a
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSpotPos;
uniform vec3 uSpotDir;
uniform vec3 uSpotColor;
uniform vec3 uSpotCone;  // cos outer, 1 / (cos inner - cos outer), 1 / range
uniform vec3 uFogColor;
uniform vec3 uFogParams; // end, 1 / (end - start), density
uniform float uOpaqueAlpha;  // 1: opaque; 0: alpha from the colour
out vec4 fragColor;

void main() {
    vec4 base = vColor;
#ifdef MAIN_TEXTURE
    base *= texture(uMainTex, vUv);
#endif
#ifdef MASK_TEXTURE
    base *= texture(uMaskTex, vUv);
#endif
#ifdef SPOT
    vec3 n = normalize(vNormal);  // meshes are drawn with back faces culled: n faces the eye
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
    // Without a branch or a division: the rasteriser pays for both sides of a branch and a
    // division costs it several multiplies. At or past the range the fade is 0; at the spot
    // itself the direction to it is 0, so nothing is lit either.
    vec3 toSpot = uSpotPos - vWorldPos;
    float d2 = dot(toSpot, toSpot);
    float inverseD = inversesqrt(max(d2, 1e-20));
    vec3 l = toSpot * inverseD;
    float cone = clamp((dot(-l, uSpotDir) - uSpotCone.x) * uSpotCone.y, 0.0, 1.0);
    cone *= cone * (3.0 - 2.0 * cone);
    float fade = max(1.0 - d2 * inverseD * uSpotCone.z, 0.0);
    light += uSpotColor * (max(dot(n, l), 0.0) * cone * fade * fade);
    vec3 rgb = base.rgb * (light + uEmission.a);
#else
    vec3 rgb = base.rgb;
#endif
    rgb += uEmission.rgb;
#ifdef FRESNEL
    vec3 rimNormal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    rgb += uFresnel.rgb * pow(1.0 - abs(dot(rimNormal, toEye)), uFresnel.a);
#endif
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
    float fogDistance = distance(vWorldPos, uCameraPos);
#if defined(FOG_LINEAR)
    float keep = clamp((uFogParams.x - fogDistance) * uFogParams.y, 0.0, 1.0);
#elif defined(FOG_EXP)
    float keep = exp(-uFogParams.z * fogDistance);
#else
    float k = uFogParams.z * fogDistance;
    float keep = exp(-k * k);
#endif
    rgb = mix(uFogColor, rgb, keep);
#endif
    fragColor = vec4(rgb, max(base.a, uOpaqueAlpha));
}
)";

#undef MESH_VARYINGS

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), which
// cover the whole screen. With z equal to w the depth is 1, so DrawSky switches to GL_LEQUAL;
// GL_LESS would reject the sky against a depth buffer cleared to 1. vDir is left unnormalised
// because scaling it at the corners would bend the interpolated rays.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;  // of the camera's rotation only
out vec3 vDir;
void main() {
    // One triangle covering the screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The view ray through a point of the far plane is affine in the screen position, so it is
    // worked out per corner and interpolated.
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vDir = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// h is the sine of the ray's elevation. At 30 degrees up h is 0.5, and an exponent of 2 gives
// 0.25, a quarter of the way from horizon to top. DrawSky keeps the exponent at 0.01 or more, so
// the power is 0 at h = 0 and both halves meet in the horizon colour.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExponent;
out vec4 fragColor;
void main() {
    float h = clamp(vDir.y * inversesqrt(dot(vDir, vDir)), -1.0, 1.0);
    // One power for both halves: the rasteriser would work out both sides of a choice.
    vec3 rgb = mix(uHorizon, h >= 0.0 ? uTop : uBottom, pow(abs(h), uExponent));
    fragColor = vec4(rgb, 1.0);
}
)";

// Compiled with TEXTURE_FILL and GLYPH_FILL defined for the fills a run holds (GLQuadPrograms
// adds the #version line).
const char* const kQuadVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aFill;  // 0 colour, 1 texture, 2 glyph, 3 glyph outline (2, 3: uv in atlas pixels)
uniform mat4 uMvp;
uniform vec2 uAtlasScale;
out vec2 vUv;
out vec4 vColor;
flat out int vFill;
void main() {
    vFill = int(aFill + 0.5);
    vUv = vFill >= 2 ? aUv * uAtlasScale : aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// A glyph takes just its coverage from the atlas's single channel and keeps the vertex colour. A
// fill whose define is absent falls through as plain colour, so the defines must cover each fill
// in the run. For the outline, two copies of coverage 0.5 at full alpha let 0.25 through, giving
// alpha 0.75.
const char* const kQuadFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vFill;
uniform sampler2D uTexture;
uniform sampler2D uAtlas;
#ifdef OUTLINE_FILL
uniform vec2 uOutlineStep;  // how far the outline reaches round the glyph, atlas uv
const vec2 kRound[8] = vec2[8](vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1), vec2(1, 1), vec2(1, -1),
                               vec2(-1, 1), vec2(-1, -1));
#endif
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURE_FILL
    if (vFill == 1) c *= texture(uTexture, vUv);
#endif
#ifdef GLYPH_FILL
    if (vFill == 2) c.a *= texture(uAtlas, vUv).r;
#endif
#ifdef OUTLINE_FILL
    // The glyph moved round itself in eight directions, in one colour: what shows through all
    // eight copies is what shows through each, multiplied.
    if (vFill == 3) {
        float through = 1.0;
        for (int i = 0; i < 8; ++i) through *= 1.0 - c.a * texture(uAtlas, vUv + kRound[i] * uOutlineStep).r;
        c.a = 1.0 - through;
    }
#endif
    fragColor = c;
}
)";

}  // namespace engine::glsl
