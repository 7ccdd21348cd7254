/*
 * Builds GL programs from one vertex and one fragment source, with `#define` lines in front that
 * cut the fragment stage down to what a fill and a mask need. Construction compiles, links, looks
 * up the uniforms and ties the samplers to their texture units. After that, `use` selects the
 * program and uploads the values that change between batches. Uniform calls act on the current
 * program, so `glUseProgram` has to come before them.
 */
#include "platform/graphics/Shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

namespace zumbalo::platform {
namespace {

// Mask coordinates are worked out from the position, so vertices carry no data for masks.
constexpr const char* vertexSource = R"(
attribute vec2 position;
attribute vec2 cornerUv;
attribute vec4 cornerColor;
uniform mat3 toClip;
uniform mat3 toMask;
varying vec2 uv;
varying vec2 maskUv;
varying vec4 color;

void main() {
  gl_Position = vec4((toClip * vec3(position, 1.0)).xy, 0.0, 1.0);
  uv = cornerUv;
  maskUv = (toMask * vec3(position, 1.0)).xy;
  color = cornerColor;
})";

// Four samples spread over the pixel do the work of mipmaps for up to five texels a pixel. They take no memory and no
// time to make, stay sharper, and never reach as far as the next frame of a sheet.
constexpr const char* fragmentSource = R"(
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#else
#undef MINIFIED
#endif
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 picturePixels;
varying vec2 uv;
varying vec2 maskUv;
varying vec4 color;

#ifdef MINIFIED
// How far a sample lies from the middle, given the step to the next pixel. Filtering covers one texel by itself.
vec2 reach(vec2 pixelStep) {
  float texels = max(length(pixelStep * picturePixels), 1.0);
  return pixelStep * min((texels - 1.0) / 3.0, 1.25) / texels;
}
#endif

void main() {
  vec4 result = color;
#if defined(MINIFIED)
  vec2 across = reach(dFdx(uv));
  vec2 down = reach(dFdy(uv));
  result *= 0.25 * (texture2D(picture, uv - across - down) + texture2D(picture, uv + across - down) +
                    texture2D(picture, uv - across + down) + texture2D(picture, uv + across + down));
#elif defined(TEXTURED)
  result *= texture2D(picture, uv);
#endif
#ifdef MASKED
  result *= texture2D(mask, maskUv).a;
#endif
  gl_FragColor = result;
})";

// The compile status isn't read here: a stage that failed to compile makes the link fail, and
// `link` checks that. A deleted shader lives on while it is attached, so it goes when its program
// does.
void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint link(Fill fill, bool isMasked) {
  std::string switches;
  if (fill != Fill::Plain) switches += "#define TEXTURED\n";
  // Minified fills define both switches. Where the driver lacks derivatives, the source undefines
  // MINIFIED, and TEXTURED is left to take a single sample.
  if (fill == Fill::Minified) switches += "#define MINIFIED\n";
  if (isMasked) switches += "#define MASKED\n";

  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, vertexSource);
  attach(program, GL_FRAGMENT_SHADER, switches + fragmentSource);
  // Locations take effect at the link, so they must be bound before it. As they are the same in
  // each program, the renderer can point the attributes before it picks a shader.
  glBindAttribLocation(program, Shader::Position, "position");
  glBindAttribLocation(program, Shader::Uv, "cornerUv");
  glBindAttribLocation(program, Shader::Color, "cornerColor");
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_FALSE) {
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // The constructor hasn't finished, so no destructor would free the program.
    glDeleteProgram(program);
    throw std::runtime_error{std::string{"the graphics driver refused a shader: "} + reason.data()};
  }
  return program;
}

void setMatrix(GLint location, const engine::Transform& map) {
  // Column by column, as GL expects: x becomes a * x + c * y + tx, and y becomes b * x + d * y +
  // ty. ES 2 can't transpose on upload, so the order must be right here.
  const std::array columns{map.a, map.b, 0.0, map.c, map.d, 0.0, map.tx, map.ty, 1.0};
  std::array<GLfloat, columns.size()> narrowed{};
  std::ranges::copy(columns, narrowed.begin());
  glUniformMatrix3fv(location, 1, GL_FALSE, narrowed.data());
}

}  // namespace

// `program` must stay the first member, since the lookups after it use it. A uniform that a
// variant doesn't use has location -1, which GL ignores when it is set, so all variants share this
// code. The sampler units are set once because a program remembers its uniforms.
Shader::Shader(Fill fill, bool isMasked)
    : program(link(fill, isMasked)),
      toClipLocation(glGetUniformLocation(program, "toClip")),
      toMaskLocation(glGetUniformLocation(program, "toMask")),
      picturePixelsLocation(glGetUniformLocation(program, "picturePixels")) {
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "picture"), pictureUnit);
  glUniform1i(glGetUniformLocation(program, "mask"), maskUnit);
}

Shader::~Shader() { glDeleteProgram(program); }

void Shader::use(const Settings& settings) {
  glUseProgram(program);
  setMatrix(toClipLocation, settings.contentToClip);
  setMatrix(toMaskLocation, settings.contentToMask);
  glUniform2f(picturePixelsLocation, settings.picturePixels.width, settings.picturePixels.height);
}

}  // namespace zumbalo::platform
