#pragma once

#include "platform/graphics/graphic.h"

#include <vector>

namespace platform {

// A point of a colour gradient over a particle's life (time 0 at birth, 1 at death).
struct ColorKey {
    float time;
    Color color;
};

// Particles in the node's local space: born at the node's pivot (or anywhere in `emitArea`
// around it), flying out at a speed within a spread of directions, pulled by gravity, taking
// their colour from a gradient over their life, and gone when their lifetime is over.
class ParticleEmitter : public ComponentOf<ParticleEmitter, Graphic> {
public:
    ParticleEmitter() { raycastTarget = false; }

    // Drawn on every particle; plain squares without.
    SpriteRef sprite;

    // Emission while playing: `burst` at once when played, then `rate` per second, for
    // `duration` seconds or, when `looping`, until stopped.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;
    int maxParticles = 1000;

    float lifetimeMin = 1, lifetimeMax = 1; // seconds
    float speedMin = 100, speedMax = 100;   // local units per second
    float direction = 90;                   // degrees, 0 along +x, 90 up
    float spread = 360;                     // degrees around `direction`
    Vec2 gravity{0, -200};                  // local units per second squared
    float sizeMin = 10, sizeMax = 10;       // local units
    Vec2 emitArea{0, 0};                    // width and height of the birth box
    std::vector<ColorKey> colorOverLife{{0, Color::white()}, {1, Color{1, 1, 1, 0}}};
    // Moves on unscaled time, so a paused game does not freeze it.
    bool unscaledTime = false;

    void play();
    void stop();
    // Adds `count` particles at once (up to `maxParticles` alive).
    void emit(int count);
    // Removes every living particle; emission goes on if it is playing.
    void clear();
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    TextureRef mainTexture() const override;
    void populateMesh(MeshData& mesh) const override;
    // The gradient's colour at a life fraction.
    Color colorAt(float lifeFraction) const;

    // Moves the particles and the emission on; the engine calls it every frame.
    void simulate(float deltaTime);

protected:
    void onEnable() override;
    void update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
    };

    Particle spawn() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float pending_ = 0;
};

} // namespace platform
