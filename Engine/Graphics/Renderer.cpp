/*
 * Records draws as batches of transformed vertices and submits them when their pass ends. Each
 * open pass has its own target, clips, tilt and buffers; draws go to the innermost one and are
 * dropped when there is none. A batch is a run in the pass's vertex and index arrays, and grows
 * while material, z-order and clip stay the same. At the end textures are prepared, batches sorted
 * and small pictures redirected to a shared page before anything is drawn. An inner pass submits
 * before the one around it, whose draws can therefore use its texture.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Backend/Gpu.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/CallList.h"
#include "Engine/Graphics/Premultiply.h"
#include "Engine/Graphics/SharedPage.h"

namespace engine {
namespace {

constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

gpu::Box intersection(const gpu::Box& a, const gpu::Box& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet give an empty box rather than a negative size, so a clip that
    // excludes everything stays a clip.
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

gpu::Box wholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); };
    const int left = round(rect.minX()), bottom = round(rect.minY());
    // Rounds the edges and not the size, so that neighbours meet without a gap: 10.4 to 20.6
    // becomes 10 to 21, and a box that starts at 20.6 starts at 21 too.
    return {left, bottom, round(rect.maxX()) - left, round(rect.maxY()) - bottom};
}

/// Whether they stay so close to the picture that the border around it on the shared page is all they can reach.
bool staysOn(const Texture& texture, std::span<const gpu::Vertex> vertices) {
    // A quarter of a pixel beyond each side is allowed: for a picture 32 pixels wide, u may run
    // from about -0.008 to 1.008.
    const float reachU = 0.5f + 0.25f / texture.pixelWidth(), reachV = 0.5f + 0.25f / texture.pixelHeight();
    return std::ranges::all_of(vertices, [&](const gpu::Vertex& vertex) {
        return std::abs(vertex.u - 0.5f) <= reachU && std::abs(vertex.v - 0.5f) <= reachV;
    });
}

SharedPage& sharedPage() {
    static auto& page = *new SharedPage;  // Outlives the game's singletons.
    return page;
}

}  // namespace

// One pass from `begin` to `end`, used again afterwards for its buffers. Vertices are stored
// already transformed and tilted, so a later change of tilt does not touch them.
class Renderer::Pass {
public:
    void begin(const RenderTarget& target) {
        target_ = target;
        heldTarget_ = target.texture;
        globalZ_ = 0;
        tilt_.reset();
        clips_.clear();
    }

    Size size() const { return target_.size; }
    void setGlobalZ(float z) { globalZ_ = z; }

    void setTilt(float degrees, float pivotY) {
        const float radians = toRadians(degrees);
        tilt_ = Tilt{std::sin(radians), std::cos(radians), pivotY};
    }
    void clearTilt() { tilt_.reset(); }

    void pushClip(const Rect& area) {
        const Rect& view = target_.viewport;
        // Clips are kept in target pixels: with 200 pixels for 100 units, 10 to 30 becomes 20 to
        // 60.
        const float scaleX = view.size.width / size().width, scaleY = view.size.height / size().height;
        const gpu::Box box =
            wholePixels({view.origin.x + area.origin.x * scaleX, view.origin.y + area.origin.y * scaleY,
                         area.size.width * scaleX, area.size.height * scaleY});
        // Each entry already includes those below it, so the last one alone is the clip in force.
        clips_.push_back(clips_.empty() ? box : intersection(box, clips_.back()));
    }
    void popClip() {
        if (!clips_.empty()) clips_.pop_back();
    }

    /// Returns the index of the first vertex. Their triangles must follow before the next call.
    uint32_t addVertices(const Material& material, const Affine& transform, std::span<const Vertex> vertices) {
        // Must come before the vertices are added, since a new batch notes the array's size as its
        // start.
        Batch& batch = batchFor(material);
        const uint32_t first = vertices_.size();
        for (const Vertex& vertex : vertices) {
            const Vec2 at = transform.apply(vertex.position);
            vertices_.push_back({at.x, at.y, 1, vertex.uv.x, vertex.uv.y, premultiplied(vertex.color)});
            if (tilt_) lean(vertices_.back());
            if (vertex.color.a < 255) batch.translucent = true;
        }
        batch.vertexCount += vertices.size();
        return first;
    }

    template <typename Indices>
    void addTriangles(uint32_t firstVertex, const Indices& indices) {
        // Turns indices into this mesh into indices into the whole pass: 2 becomes 6 when the mesh
        // starts at 4.
        for (uint32_t index : indices) indices_.push_back(firstVertex + index);
        batches_.back().indexCount += std::size(indices);
    }

    /// Returns the number of draw calls.
    int end() {
        const int calls = submit();
        calls_.clear();
        batches_.clear();
        vertices_.clear();
        indices_.clear();
        heldTarget_ = nullptr;
        return calls;
    }

private:
    struct Tilt {
        float sine, cosine, pivotY;
    };

    struct Batch {
        Material material;
        // The material has only a bare pointer; this keeps the texture alive until the pass is
        // submitted, even if its node dies first.
        Ref<Texture> heldTexture;
        float globalZ;
        std::optional<gpu::Box> clip;
        size_t firstVertex;
        size_t firstIndex;
        size_t vertexCount = 0;
        size_t indexCount = 0;
        bool translucent = false;
        bool wantsSharedPage = false;
    };

    Batch& batchFor(const Material& material) {
        const auto clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
        // Only the last batch can be joined, as adding to an earlier one would change what lies on
        // top: pictures A, B, A make three batches.
        const Batch* last = batches_.empty() ? nullptr : &batches_.back();
        if (!last || last->material != material || last->globalZ != globalZ_ || last->clip != clip) {
            batches_.push_back({material, material.texture, globalZ_, clip, vertices_.size(), indices_.size()});
        }
        return batches_.back();
    }

    /// The eye looks straight at the middle of the target.
    void lean(gpu::Vertex& vertex) const {
        const float height = vertex.y - tilt_->pivotY;
        // Above 1 is farther from the eye and below 1 nearer; on the pivot line it stays 1.
        vertex.w = 1 - height * tilt_->sine / (kTiltEyeDistance * size().height);
        // Makes the division by w shrink towards the middle: in a target 100 wide, x 80 with w 2
        // becomes 130, and 130 / 2 = 65 lies half as far from 50.
        vertex.x += (vertex.w - 1) * size().width / 2;
        vertex.y = tilt_->pivotY + height * tilt_->cosine + (vertex.w - 1) * size().height / 2;
    }

    std::span<gpu::Vertex> verticesOf(const Batch& batch) {
        return std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
    }

    void prepareTextures() {
        std::vector<Texture*> all, shared;
        for (Batch& batch : batches_) {
            Texture* texture = batch.heldTexture;
            if (!texture) continue;
            all.push_back(texture);
            // Repeating would run into neighbouring pictures on the page. The coordinates are
            // tested here, before `moveToSharedPage` rewrites them.
            batch.wantsSharedPage = texture->isSmall() && !batch.material.repeatX && !batch.material.repeatY &&
                                    staysOn(*texture, verticesOf(batch));
            if (batch.wantsSharedPage) shared.push_back(texture);
        }
        Texture::decodeAll(all);
        sharedPage().admit(shared);
    }

    /// Points the batch's vertices at its picture's place on the shared page, if it has one.
    bool moveToSharedPage(const Batch& batch) {
        // Even a picture that asked may have no place. This must run only once per batch, as it
        // overwrites the coordinates: in a place that starts at 0.25 and is 0.125 wide, u 0.5
        // becomes 0.3125.
        const auto place = batch.wantsSharedPage ? sharedPage().placeOf(*batch.heldTexture) : std::nullopt;
        if (!place) return false;
        for (gpu::Vertex& vertex : verticesOf(batch)) {
            vertex.u = place->origin.x + vertex.u * place->size.width;
            vertex.v = place->origin.y + vertex.v * place->size.height;
        }
        return true;
    }

    static gpu::DrawState stateOf(const Batch& batch, bool onSharedPage) {
        const Material& material = batch.material;
        Texture* texture = material.texture;
        gpu::DrawState state{.blend = material.blend,
                             .gray = material.gray,
                             .smooth = !texture || texture->isSmooth(),
                             .clip = batch.clip};
        if (onSharedPage) {
            state.texture = sharedPage().handle();
            return state;
        }
        state.texture = texture ? texture->handle() : 0;
        state.repeatX = material.repeatX;
        state.repeatY = material.repeatY;
        // Not blending what hides everything below it lets a software renderer skip all that.
        const bool hides = material.blend == kBlendNormal && !batch.translucent && (!texture || texture->isOpaque());
        // With every alpha at 255, normal blending would write the source unchanged, so replacing
        // gives the same picture.
        if (hides) state.blend = kBlendReplace;
        return state;
    }

    void addCall(const Batch& batch) {
        const gpu::DrawState state = stateOf(batch, moveToSharedPage(batch));
        calls_.add(state, verticesOf(batch), std::span(indices_).subspan(batch.firstIndex, batch.indexCount));
    }

    int submit() {
        // A pass that changes nothing, such as one that captures a hidden node, spares the driver a change of target.
        if (batches_.empty() && !target_.clear) return 0;
        // Making a texture disturbs the target, so all are made first.
        prepareTextures();
        // A stable sort keeps the drawing order among equal z-orders. Only the batches move; their
        // places in the arrays stay valid.
        std::ranges::stable_sort(batches_, {}, &Batch::globalZ);
        for (const Batch& batch : batches_) addCall(batch);
        const auto clear = target_.clear ? std::optional(premultiplied(*target_.clear)) : std::nullopt;
        const unsigned texture = heldTarget_ ? heldTarget_->handle() : 0;
        if (!gpu::setTarget(texture, wholePixels(target_.viewport), size(), clear)) return 0;
        // Handed over only now, since adding the calls may have changed texture coordinates.
        gpu::setVertices(vertices_);
        return calls_.draw();
    }

    RenderTarget target_;
    Ref<Texture> heldTarget_;
    float globalZ_ = 0;
    std::optional<Tilt> tilt_;
    std::vector<gpu::Box> clips_;
    std::vector<Batch> batches_;
    CallList calls_;
    std::vector<gpu::Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::instance() {
    static Renderer& renderer = *new Renderer;  // Outlives the game's singletons.
    return renderer;
}

void Renderer::beginPass(const RenderTarget& target) {
    // Grows only when passes nest deeper than ever before; otherwise a finished one is used again.
    if (depth_ == passes_.size()) passes_.push_back(std::make_unique<Pass>());
    passes_[depth_++]->begin(target);
}

void Renderer::endPass() {
    if (!pass()) return log::error("a render pass was ended that had not begun");
    drawCalls_ = passes_[--depth_]->end();
    totalDrawCalls_ += drawCalls_;
    ++totalPasses_;
}

bool Renderer::placeAhead(const Texture& texture) {
    return texture.isSmall() && texture.isDecoded() && sharedPage().admitIfRoom(texture);
}

bool Renderer::isOnSharedPage(const Texture& texture) const {
    return sharedPage().placeOf(texture).has_value();
}

Size Renderer::targetSize() const {
    return pass() ? pass()->size() : Size{};
}

void Renderer::drawQuad(const Material& material, const Affine& transform, const Rect& area, const Rect& uv,
                        Color color) {
    // A premultiplied colour with alpha 0 adds nothing, and this factor then keeps all of the
    // target. Other blends may still change it, so they go on.
    if (color.a == 0 && material.blend.destination == BlendFactor::OneMinusSourceAlpha) return;
    const Vec2 far{area.origin.x + area.size.width, area.origin.y + area.size.height};
    const Vec2 farUv{uv.origin.x + uv.size.width, uv.origin.y + uv.size.height};
    const Vertex corners[] = {{area.origin, uv.origin, color},
                              {{far.x, area.origin.y}, {farUv.x, uv.origin.y}, color},
                              {far, farUv, color},
                              {{area.origin.x, far.y}, {uv.origin.x, farUv.y}, color}};
    drawQuads(material, transform, corners);
}

void Renderer::drawQuads(const Material& material, const Affine& transform, std::span<const Vertex> vertices) {
    if (!pass() || vertices.size() < 4) return;
    const uint32_t first = pass()->addVertices(material, transform, vertices);
    // A remainder of fewer than four vertices makes no quad: six give one.
    for (uint32_t quad = 0; quad < vertices.size() / 4; ++quad) pass()->addTriangles(first + 4 * quad, kQuadIndices);
}

void Renderer::drawTriangles(const Material& material, const Affine& transform, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices) {
    if (!pass() || indices.empty()) return;
    // An index past the mesh's own vertices would reach those of other draws once it is shifted.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        return log::error("a mesh's indices do not fit its %zu vertices", vertices.size());
    }
    pass()->addTriangles(pass()->addVertices(material, transform, vertices), indices);
}

void Renderer::fillRect(const Affine& transform, const Rect& area, Color color, Blend blend) {
    drawQuad({.blend = blend}, transform, area, {}, color);
}

void Renderer::setGlobalZ(float z) {
    if (pass()) pass()->setGlobalZ(z);
}

void Renderer::pushClip(const Affine& transform, const Rect& area) {
    // The tilt is applied to vertices alone, so a clip stays level while one is set.
    if (pass()) pass()->pushClip(transform.apply(area));
}

void Renderer::popClip() {
    if (pass()) pass()->popClip();
}

void Renderer::setTilt(float degrees, float pivotY) {
    if (pass()) pass()->setTilt(degrees, pivotY);
}

void Renderer::clearTilt() {
    if (pass()) pass()->clearTilt();
}

}  // namespace engine
