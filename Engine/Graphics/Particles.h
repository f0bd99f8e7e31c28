// A node that emits particles as a file describes (see Docs/graphics.md). It starts at once, and advances only in
// its own per-frame update: stopping that freezes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Graphics/Blend.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

struct ParticleRecipe;

class Particles : public Node {
public:
    static constexpr float kEndless = -1;

    /// Null, and logged, when the file or its picture is missing or damaged.
    static Ref<Particles> create(const std::string& file);
    ~Particles() override;

    int particleCount() const;

    /// The seconds for which it emits, or `kEndless`.
    void setDuration(float seconds) { duration_ = seconds; }
    float duration() const { return duration_; }
    /// Whether it leaves its parent once it has stopped emitting and its last particle is gone.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

    /// Null changes nothing.
    void setTexture(Ref<Texture> texture);
    Texture* texture() const { return texture_; }
    void setBlend(Blend blend) { blend_ = blend; }
    const std::string& file() const { return file_; }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Particle;

    Particles(std::string file, ParticleRecipe recipe, Ref<Texture> texture);
    void emit(float seconds);
    Particle newParticle() const;

    std::string file_;
    std::unique_ptr<const ParticleRecipe> recipe_;
    Ref<Texture> texture_;
    Blend blend_;
    std::vector<Particle> particles_;
    float duration_;
    float elapsed_ = 0;
    float owed_ = 0;  // Particles that are due but not yet born.
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
