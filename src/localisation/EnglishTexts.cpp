/*
 * Keeps a fixed map from text key to English text and looks up single keys in it. `Translation`
 * asks it when the translation table is absent, and shows the key itself if the lookup returns
 * nothing.
 */
#include "localisation/EnglishTexts.h"

// The English rows of tools/texts for the texts a child sees: the game's title, the shape and
// side captions and the figures' names. A test holds them to the baked table.
const EnglishTexts& builtInEnglishTexts() {
    // Built on the first call and shared by reference afterwards, so a lookup costs no rebuild.
    // Each key must appear once: the map keeps a single entry per key and drops a repeated one
    // without an error.
    static const EnglishTexts kTexts = {
        {"game_title", "Little Shapes"},
        {"shape", "Shape"},
        {"triangle", "Triangle"},
        {"square", "Square"},
        {"rectangle", "Rectangle"},
        {"diamond", "Diamond"},
        {"pentagon", "Pentagon"},
        {"hexagon", "Hexagon"},
        {"circle", "Circle"},
        {"side_1", "Side 1"},
        {"side_2", "Side 2"},
        {"side_3", "Side 3"},
        {"side_4", "Side 4"},
        {"side_5", "Side 5"},
        {"side_6", "Side 6"},
        {"figure_cat", "Cat"},
        {"figure_dog", "Dog"},
        {"figure_fish", "Fish"},
        {"figure_bird", "Bird"},
        {"figure_turtle", "Turtle"},
        {"figure_car", "Car"},
        {"figure_plane", "Plane"},
        {"figure_train", "Train"},
        {"figure_boat", "Boat"},
        {"figure_rocket", "Rocket"},
        {"figure_robot", "Robot"},
        {"figure_tree", "Tree"},
        {"figure_owl", "Owl"},
        {"figure_butterfly", "Butterfly"},
        {"figure_bee", "Bee"},
        {"figure_ladybug", "Ladybug"},
        {"figure_duck", "Duck"},
        {"figure_rabbit", "Bunny"},
        {"figure_elephant", "Elephant"},
        {"figure_pig", "Pig"},
        {"figure_frog", "Frog"},
        {"figure_snail", "Snail"},
        {"figure_snowman", "Snowman"},
        {"figure_clown", "Clown"},
        {"figure_king", "King"},
        {"figure_princess", "Princess"},
        {"figure_astronaut", "Astronaut"},
        {"figure_teddy", "Teddy bear"},
        {"figure_bus", "Bus"},
        {"figure_truck", "Truck"},
        {"figure_tractor", "Tractor"},
        {"figure_helicopter", "Helicopter"},
        {"figure_balloon", "Hot-air balloon"},
        {"figure_submarine", "Submarine"},
        {"figure_house", "House"},
        {"figure_flower", "Flower"},
        {"figure_castle", "Castle"},
        {"figure_mushroom", "Mushroom"},
        {"figure_lighthouse", "Lighthouse"},
        {"figure_windmill", "Windmill"},
    };
    return kTexts;
}

// The match is exact and case-sensitive: "circle" gives "Circle", while "Circle" gives nothing.
// The map's `std::less<>` lets `find` take the `string_view` directly, without a temporary string.
std::optional<std::string> builtInEnglish(std::string_view key) {
    const auto found = builtInEnglishTexts().find(key);
    // The text is copied into the result, so a caller may change or keep it without touching the
    // shared map.
    return found == builtInEnglishTexts().end() ? std::nullopt : std::optional(found->second);
}
