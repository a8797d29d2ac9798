/*
 * Simulates short-lived particles and draws each as a square quad. Every update moves and ages the
 * living, removes the expired, and then emits new ones if playing, so newborns start moving on the
 * next step. Playing governs emission alone: after a stop, living particles fly on until their
 * lifetime ends. Both the burst and the steady rate go through emit, which holds the cap.
 */
#include "platform/ui/particle_emitter.h"

#include "platform/core/random.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

TextureRef ParticleEmitter::mainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

void ParticleEmitter::onEnable() {
    if (playOnEnable) {
        play();
    }
}

void ParticleEmitter::update() {
    simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Restarts the emission clock and drops any leftover fraction, but keeps living particles, which
// count against the cap for the burst.
void ParticleEmitter::play() {
    playing_ = true;
    playTime_ = 0;
    pending_ = 0;
    emit(burst);
}

void ParticleEmitter::stop() {
    playing_ = false;
}

void ParticleEmitter::clear() {
    particles_.clear();
}

void ParticleEmitter::emit(int count) {
    // With 990 alive and a cap of 1000, a request for 50 adds 10. The clamp covers a cap lowered
    // below the number alive. Room is computed once, since particleCount() grows in the loop.
    const int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) {
        particles_.push_back(spawn());
    }
}

ParticleEmitter::Particle ParticleEmitter::spawn() const {
    Random& random = Random::instance();
    constexpr float kRadians = 3.14159265f / 180.0f;
    // Half the spread lies on each side: direction 90 with spread 60 gives angles from 60 to 120
    // degrees.
    const float angle = (direction + random.range(-spread * 0.5f, spread * 0.5f)) * kRadians;
    const float speed = random.range(speedMin, speedMax);
    const Vec2 start{random.range(-0.5f, 0.5f) * emitArea.x,
                     random.range(-0.5f, 0.5f) * emitArea.y};
    // The lifetime floor keeps age / lifetime finite when the colour is looked up.
    return {start, Vec2{std::cos(angle), std::sin(angle)} * speed, 0,
            std::max(1e-3f, random.range(lifetimeMin, lifetimeMax)),
            random.range(sizeMin, sizeMax)};
}

void ParticleEmitter::simulate(float deltaTime) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // Exact under constant gravity, whatever the frame length.
        p.position += p.velocity * deltaTime + gravity * (0.5f * deltaTime * deltaTime);
        // Must follow the position step, which needs the velocity from the start of the interval.
        // At velocity 100 and gravity -200, one step of 0.5 moves 25, as do two steps of 0.25
        // (18.75 + 6.25).
        p.velocity += gravity * deltaTime;
    }
    // Expired particles go before emission so that their places under the cap are free again.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        return;
    }
    playTime_ += deltaTime;
    if (!looping && playTime_ > duration) {
        playing_ = false;
        return;
    }
    // Carries the fraction between frames: at rate 90 and 1/60 second, 1.5 emits 1 and keeps 0.5,
    // then 2.0 emits 2. Births refused by the cap are dropped, not saved up.
    pending_ += rate * deltaTime;
    const int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    emit(whole);
}

// Expects keys in ascending time and holds the end colours outside their range. Two keys at the
// same time make a hard step.
Color ParticleEmitter::colorAt(float t) const {
    if (colorOverLife.empty()) {
        return Color::white();
    }
    if (t <= colorOverLife.front().time) {
        return colorOverLife.front().color;
    }
    for (std::size_t i = 1; i < colorOverLife.size(); ++i) {
        const ColorKey& a = colorOverLife[i - 1];
        const ColorKey& b = colorOverLife[i];
        if (t <= b.time) {
            // Earlier keys have been passed, so t lies after a.time. With the default gradient, t
            // = 0.25 gives a quarter of the way to transparent.
            const float span = b.time - a.time;
            return lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
        }
    }
    return colorOverLife.back().color;
}

void ParticleEmitter::populateMesh(MeshData& mesh) const {
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
        const Vec2 size{static_cast<float>(sprite->texture->width),
                        static_cast<float>(sprite->texture->height)};
        // Sprite rectangles are in texture pixels, so dividing by the texture size gives
        // coordinates from 0 to 1.
        uvMin = sprite->rect.min() / size;
        uvMax = sprite->rect.max() / size;
    }
    for (const Particle& p : particles_) {
        const Color c = colorAt(p.age / p.lifetime) * color;
        const float h = p.size * 0.5f;
        const Vec2 o = p.position;
        mesh.addQuad({{o.x - h, o.y - h}, c, {uvMin.x, uvMin.y}},
                     {{o.x - h, o.y + h}, c, {uvMin.x, uvMax.y}},
                     {{o.x + h, o.y + h}, c, {uvMax.x, uvMax.y}},
                     {{o.x + h, o.y - h}, c, {uvMax.x, uvMin.y}});
    }
}

} // namespace platform
