#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Main;
class ParentsCorner;
class ShapeModel;
namespace platform {
class Node;
}
namespace popups {
struct YesNo;
}

// The parents' corner beside the options' web entries, its page of what the child knows, and
// the rest screen that takes over once the day's play time is used up.
namespace parents_screens {

// Writes the colouring pages and gives back the file's path; empty where the build cannot.
using ColouringWriter = std::function<std::optional<std::string>()>;

// `options` is the options popup's root; the corner takes the right of its panel.
ParentsCorner& buildCorner(platform::Node& options, Main& main, std::shared_ptr<ShapeModel> model,
                           ColouringWriter colouring);
// The yes of the yes/no popup starts over.
void askBeforeStartOver(const popups::YesNo& question, ParentsCorner& corner);
platform::Node& buildRest(platform::Node& parent, Main& main);

} // namespace parents_screens
