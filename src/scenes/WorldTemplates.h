#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

class ShapeModel;
class SpriteLibrary;
namespace platform {
class Node;
struct AudioClip;
} // namespace platform

// The catalogue's pictures and world figures, made from what the baker drew for each figure.
namespace world_figures {

// A living figure from its baked description: a frame player over the figure's sheet, its own
// sound, and its world behaviour. Nothing (logged) when the description or its sheet is unusable.
std::shared_ptr<platform::Node> buildTemplate(int index, const nlohmann::json& description,
                                              std::shared_ptr<const platform::AudioClip> sound,
                                              SpriteLibrary& sprites);

// Gives every figure of the catalogue its icons, its own sound and its world template, from the
// baked catalogue's records.
void attachPictures(ShapeModel& model);

} // namespace world_figures
