/*
 * Simulates small textured quads frame by frame and draws them from their age. The recipe stays
 * constant, while blend, duration and texture are held apart from it so that they can be set
 * later. Each update emits first, then moves all particles, drops the expired ones and only then
 * considers leaving the parent. Drawing changes nothing: it derives size, rotation and colour from
 * each particle's age.
 */
#include "Engine/Graphics/Particles.h"

#include "Engine/Base/Random.h"
#include "Engine/Graphics/ParticleRecipe.h"
#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

Color mix(Color from, Color to, float progress) {
    // Adding 0.5 before the cut to a whole number rounds to the nearest: halfway from 0 to 255 is
    // 127.5, which gives 128.
    const auto channel = [progress](int a, int b) { return static_cast<int>(a + (b - a) * progress + 0.5f); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

float ramp(float distance, float length) {
    // A length of 0 never reaches the division, so a recipe without a fade gives 1.
    return distance < length ? distance / length : 1;
}

}  // namespace

struct Particles::Particle {
    Vec2 birthplace;  // The emitter's origin at the time, in its parent's space.
    Vec2 position;    // From that origin, in the emitter's space.
    Vec2 velocity;
    float radialAcceleration, tangentialAcceleration;
    float startSize, endSize;
    float rotation, spin;
    Color tint;
    float life;
    float age = 0;

    void advance(const ParticleRecipe& recipe, float seconds) {
        const Vec2 outwards = position.normalized(), around(-outwards.y, outwards.x);
        velocity += (recipe.gravity + outwards * radialAcceleration + around * tangentialAcceleration) * seconds;
        // Dividing, not subtracting, keeps a long frame from reversing the motion: a drag of 2
        // over half a second halves the velocity.
        velocity = velocity / (1 + recipe.drag * seconds);
        position += velocity * seconds;
        age += seconds;
    }

    float width() const { return std::max(std::lerp(startSize, endSize, age / life), 0.f); }

    Color color(const ParticleRecipe& recipe) const {
        const float progress = age / life;
        const Color plain = mix(recipe.startColor, recipe.endColor, progress) * tint;
        // Fades are shares of the life, not seconds: with a fade-in of 0.2, a particle at 0.1 has
        // half its alpha.
        return plain.withAlpha(plain.a * ramp(progress, recipe.fadeIn) * ramp(1 - progress, recipe.fadeOut));
    }
};

Ref<Particles> Particles::create(const std::string& file) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::read(file);
    const Ref<Texture> texture = recipe ? Texture::load(recipe->texture) : nullptr;
    return texture ? Ref<Particles>::adopt(new Particles(file, std::move(*recipe), texture)) : nullptr;
}

Particles::Particles(std::string file, ParticleRecipe recipe, Ref<Texture> texture)
    : file_(std::move(file)),
      recipe_(std::make_unique<ParticleRecipe>(std::move(recipe))),
      texture_(std::move(texture)),
      blend_(recipe_->additive ? kBlendAdditive : kBlendNormal),
      duration_(recipe_->duration) {
    scheduleUpdate();
}

Particles::~Particles() = default;

int Particles::particleCount() const {
    return particles_.size();
}

void Particles::setTexture(Ref<Texture> texture) {
    if (texture) texture_ = std::move(texture);
}

void Particles::update(float seconds) {
    if (emitting_) emit(seconds);
    for (Particle& particle : particles_) particle.advance(*recipe_, seconds);
    // Removing at exactly the full life keeps the progress of what is drawn below 1, and a life of
    // 0 out of the divisions by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void Particles::emit(float seconds) {
    owed_ += recipe_->emissionRate * seconds;
    // At 90 a second and 60 frames a second, the first frame owes 1.5: one is born and 0.5 carries
    // over.
    for (; owed_ >= 1 && particleCount() < recipe_->maxParticles; --owed_) particles_.push_back(newParticle());
    // Caps the debt of a full emitter, so that room made later is not filled in one burst.
    owed_ = std::min(owed_, 1.f);
    elapsed_ += seconds;
    // Checked after the births, so a duration of 0 still emits for one update. Nothing sets the
    // flag again, so a longer duration set afterwards does not restart it.
    if (duration_ >= 0 && elapsed_ >= duration_) emitting_ = false;
}

Particles::Particle Particles::newParticle() const {
    const ParticleRecipe& recipe = *recipe_;
    const float angle = toRadians(recipe.angle.pick()), startSize = recipe.startSize.pick();
    return {.birthplace = transform().apply(Vec2()),
            .position = {recipe.x.pick(), recipe.y.pick()},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * recipe.speed.pick(),
            .radialAcceleration = recipe.radialAcceleration.pick(),
            .tangentialAcceleration = recipe.tangentialAcceleration.pick(),
            .startSize = startSize,
            .endSize = recipe.endSize ? recipe.endSize->pick() : startSize,
            .rotation = recipe.rotation.pick(),
            .spin = recipe.spin.pick(),
            .tint = recipe.colors.empty() ? kWhite : recipe.colors[Random::below(recipe.colors.size())],
            .life = recipe.life.pick()};
}

void Particles::draw(Renderer& renderer, const Affine& transform) {
    const Affine fromParent = Node::transform().inverse();
    // One unit wide, so that scaling both axes by the particle's width keeps the proportions: 64
    // by 32 becomes 1 by 0.5.
    const Rect shape = Rect::around({}, texture_->size() / texture_->size().width);
    const Color shade = displayedColor();
    for (const Particle& particle : particles_) {
        // Undoing the emitter's present transform leaves a particle where it was born: after a
        // plain move from x 10 to 30, its origin lies at -20.
        const Vec2 origin = recipe_->followsEmitter ? Vec2() : fromParent.apply(particle.birthplace);
        const Affine placement =
            Affine::placement(origin + particle.position, particle.rotation + particle.spin * particle.age,
                              particle.width(), particle.width());
        renderer.drawQuad({texture_, blend_}, transform * placement, shape, kWholePicture,
                          particle.color(*recipe_) * shade);
    }
}

}  // namespace engine
