#pragma once

#include "platform/core/types.h"

#include <vector>

// The game's button pictures as filled outlines around the origin, `size` units across: icons
// instead of words, sharp at any screen density.
namespace icons {

using Outline = std::vector<platform::Vec2>;
using Picture = std::vector<Outline>;

Outline roundedRect(platform::Vec2 size, float radius);
Outline circle(platform::Vec2 centre, float radius, int steps = 32);

Picture next(float size);
Picture back(float size);
// Four cards in a grid: the collection.
Picture cards(float size);
// A hill under a sun: the world.
Picture hillAndSun(float size);
Picture padlock(float size);
Picture check(float size);
Picture cross(float size);
// A grown-up beside a small child: "this is for grown-ups".
Picture grownUpAndChild(float size);
Picture pointingHand(float size);

} // namespace icons
