/*
 * Draws triangles into a texture or the window with OpenGL ES 2. A caller picks a target, hands
 * over vertices and then draws any number of index lists from them. The current target, its size,
 * the programs and the textures waiting for deletion sit in one shared State. Functions that may
 * come first go through ready, which makes sure of a context and carries out those deletions.
 */
#include "Engine/Backend/Gpu.h"

#include <GLES2/gl2.h>

#include <string_view>

#include "Engine/Backend/Display.h"
#include "Engine/Base/Log.h"

namespace engine::gpu {
namespace {

// link binds these numbers in every program, so the pointers from setVertices stay valid when the
// shader changes.
enum Attribute : GLuint { kPosition, kUv, kColor };
enum Shader { kPlain, kTextured, kGray, kShaderCount };

// The third coordinate is the vertex's w. After the division by it, a position becomes x / w *
// scale - 1: on a target 200 wide, x = 100 with w = 2 gives (100 * 0.01 - 2) / 2 = -0.5, a quarter
// of the way across. Passing w on also makes the texture coordinates follow the perspective.
constexpr const char* kVertexShader = R"(
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec2 scale;
    varying vec2 at;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position.xy * scale - position.z, 0.0, position.z);
        at = uv;
        tint = color;
    })";

constexpr const char* kFragmentHead = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;)";

// In the order of Shader. The gray weights add up to 1, so a premultiplied colour never becomes
// brighter than its alpha.
constexpr const char* kFragmentBodies[kShaderCount] = {
    "void main() { gl_FragColor = tint; }",
    "void main() { gl_FragColor = texture2D(picture, at) * tint; }",
    R"(void main() {
        vec4 color = texture2D(picture, at) * tint;
        gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
    })",
};

// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};

// A name of 0 means that the program has not been linked yet.
struct Program {
    GLuint name = 0;
    GLint scale = -1;
};

struct State {
    Program programs[kShaderCount];
    GLuint framebuffer = 0;
    GLuint target = 0;  ///< The texture drawn into, or 0 for the window.
    Size targetSize;
    std::vector<GLuint> deadTextures;
};

/// Never destroyed, because textures die as late as the process does.
State& state() {
    static State& instance = *new State;
    return instance;
}

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on as long as the program it is attached to.
    glDeleteShader(shader);
}

Program link(Shader shader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, kFragmentBodies[shader]});
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The program keeps its name even then, so use does not link it again and the error is logged
    // once per shader.
    if (!linked) log::error("the graphics driver refused shader %d", shader);
    return {program, glGetUniformLocation(program, "scale")};
}

void use(Shader shader) {
    Program& program = state().programs[shader];
    if (!program.name) program = link(shader);
    glUseProgram(program.name);
    // The scale belongs to each program and the target may have changed since its last use, so it
    // is set every time.
    glUniform2f(program.scale, 2 / state().targetSize.width, 2 / state().targetSize.height);
}

bool ready() {
    if (!display::ensureContext()) return false;
    std::vector<GLuint>& dead = state().deadTextures;
    // Deleting needs a context, which is certain from here on.
    if (!dead.empty()) glDeleteTextures(dead.size(), dead.data());
    dead.clear();
    return true;
}

/// Mesa's software renderer goes on treating a texture as being drawn into after the pass that drew into it has
/// ended, until it reuses that pass's memory. Meanwhile each draw that shows the texture makes it stop and finish
/// what came before: on the drawing board, 2 to 3 ms of every frame. Waiting for the pass at its end lets it reuse
/// the memory at once.
bool keepsEndedTargetsBusy() {
    // Asked once, and only with a context, since the driver's name cannot be read without one.
    static const bool isSoftware = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
    }();
    return isSoftware;
}

void bindTarget(GLuint texture) {
    // Waits only when drawing moves from a texture to another target; leaving the window or
    // staying on the same texture costs nothing.
    if (state().target && state().target != texture && keepsEndedTargetsBusy()) glFinish();
    state().target = texture;
    if (!state().framebuffer) glGenFramebuffers(1, &state().framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? state().framebuffer : 0);
    // One framebuffer serves all textures; the new one takes the place of the last.
    if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void clearTarget(Color color) {
    // A clear obeys the scissor, so a clip left by an earlier draw would keep part of the target
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void bindTexture(const DrawState& draw) {
    glBindTexture(GL_TEXTURE_2D, draw.texture);
    // In ES 2 these settings belong to the texture, so two draws of one texture can differ only if
    // they are set each time. The default minifying filter expects mipmaps, which are not made
    // here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, draw.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, draw.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, draw.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, draw.repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void setBlend(Blend blend) {
    if (blend == kBlendReplace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The enum values serve as indices, so BlendFactor and the table must change together.
    glBlendFunc(kBlendFactors[static_cast<int>(blend.source)], kBlendFactors[static_cast<int>(blend.destination)]);
}

void setClip(const std::optional<Box>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip->x, clip->y, clip->width, clip->height);
}

}  // namespace

unsigned createTexture(int width, int height, const Color* pixels) {
    if (!ready()) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    bindTexture({.texture = texture});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Without pixels the new texture's content is undefined until it is cleared. Clearing leaves
    // it as the current target, so call setTarget before drawing elsewhere.
    if (!pixels) {
        bindTarget(texture);
        clearTarget(kTransparent);
    }
    return texture;
}

void updateTexture(unsigned texture, int column, int row, int width, int height, const Color* pixels) {
    if (!ready()) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void deleteTexture(unsigned texture) {
    // Makes no driver call, so it needs no context; the next ready deletes the texture.
    if (texture) state().deadTextures.push_back(texture);
}

Image readTexture(unsigned texture, int width, int height) {
    Image image(width, height);
    if (!ready()) return image;
    // ES 2 reads pixels only from a framebuffer, so the texture becomes the target and stays it
    // afterwards.
    bindTarget(texture);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

bool setTarget(unsigned texture, const Box& viewport, Size size, std::optional<Color> clear) {
    if (!ready()) return false;
    bindTarget(texture);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The units that vertices are given in, which may differ from the viewport's pixels; use turns
    // them into the scale at each draw.
    state().targetSize = size;
    if (clear) clearTarget(*clear);
    return true;
}

void setVertices(std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    for (GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    // The driver keeps these addresses and reads the vertices at each draw. The three floats are
    // x, y and w.
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].x);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].u);
    // Normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
}

// Makes no context itself, so it relies on a setTarget that gave true. Blend and clip are set anew
// each time, and nothing carries over from the draw before.
void drawTriangles(const DrawState& draw, std::span<const uint32_t> indices) {
    // Without a texture, gray has no effect.
    use(!draw.texture ? kPlain : draw.gray ? kGray : kTextured);
    if (draw.texture) bindTexture(draw);
    setBlend(draw.blend);
    setClip(draw.clip);
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, indices.data());
}

void finish() {
    if (ready()) glFinish();
}

}  // namespace engine::gpu
