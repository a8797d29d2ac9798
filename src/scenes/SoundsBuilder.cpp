/*
 * Creates sound players as child nodes and fills each from two sources: a bank of sounds, shared
 * by pointer, and the player's own record in a players file. One helper makes effect players,
 * which pick sounds by number, and another makes voice players, which pick them by text id. The
 * full set is wired to the cues component under an inactive node; the single-player functions go
 * through the same helpers for screens that need a player of their own.
 */
#include "scenes/SoundsBuilder.h"

#include "audio/UISound.h"
#include "audio_cues/Sounds.h"
#include "content/ShapeModel.h"
#include "localisation/TrSoundsData.h"
#include "localisation/UITrSound.h"
#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace {

using nlohmann::json;

const std::string kEffectPlayers = "banks/effect_players";
const std::string kVoicePlayers = "banks/voice_players";

// The record of player `name` in the players file `file`; a player that is not authored has
// an empty one.
platform::JsonFields playerEntry(const std::optional<json>& players, const std::string& file,
                                 const char* name) {
    // Static, so the empty record outlives this call whatever the returned fields keep of it.
    static const json empty = json::object();
    const std::string where = file + ".json, player " + name;
    // Each test guards the next: a key may be looked up with [] in a const json only once it is
    // known to be there.
    if (!players || !players->is_object() || !players->contains("players") ||
        !(*players)["players"].is_object() || !(*players)["players"].contains(name)) {
        platform::Log::warning(std::string("Sound player \"") + name + "\" is not authored");
        return platform::JsonFields(empty, where);
    }
    return platform::JsonFields((*players)["players"][name], where);
}

// A record without these fields gives a player that does not loop, at full volume.
template <class Player> void applyCommon(Player& player, const platform::JsonFields& entry) {
    player.PlayOnLoop = entry.boolean("PlayOnLoop", false);
    player.Volumen = entry.number("Volumen", 1.0f, 0, 1);
}

UISound* effectPlayer(platform::Node& parent, const char* name, const std::optional<json>& players,
                      const std::shared_ptr<SoundsData>& bank) {
    auto& player = parent.createChild(name).addComponent<UISound>();
    const platform::JsonFields entry = playerEntry(players, kEffectPlayers, name);
    player.soundData = bank;
    player.soundIndex = entry.integers("soundIndex");
    // The player is built even without a bank; only the check of its indices is left out then.
    if (bank) {
        bank->warnOfUnknownIndices(player.soundIndex,
                                   kEffectPlayers + ".json, player " + name + ", \"soundIndex\"");
    }
    applyCommon(player, entry);
    return &player;
}

// Unlike the effect player's indices, the ids are not checked against the bank here.
UITrSound* voicePlayer(platform::Node& parent, const char* name, const std::optional<json>& players,
                       const std::shared_ptr<TrSoundsData>& bank) {
    auto& player = parent.createChild(name).addComponent<UITrSound>();
    const platform::JsonFields entry = playerEntry(players, kVoicePlayers, name);
    player.soundData = bank;
    player.soundId = entry.texts("soundId");
    applyCommon(player, entry);
    return &player;
}

} // namespace

// The four voice players hold the same bank that is returned as `voices`, so a language set on it
// counts for all of them.
GameSounds buildSounds(platform::Node& parent, std::shared_ptr<ShapeModel> model) {
    auto& assets = platform::Assets::instance();
    auto effects = assets.load<SoundsData>("banks/effects");
    auto voices = assets.load<TrSoundsData>("banks/voices");
    const auto effectPlayers = assets.dataAsset(kEffectPlayers);
    const auto voicePlayers = assets.dataAsset(kVoicePlayers);

    platform::Node& node = parent.createChild("Sounds");
    // Wired while inactive, so the cues find their players when they come alive.
    node.setActive(false);
    auto& cues = node.addComponent<Sounds>();
    cues.model = std::move(model);
    cues.buttonsFx = effectPlayer(node, "buttonsFx", effectPlayers, effects);
    cues.puzzleFx = effectPlayer(node, "puzzleFx", effectPlayers, effects);
    cues.interfaceFx = voicePlayer(node, "interfaceFx", voicePlayers, voices);
    cues.shapeFx = voicePlayer(node, "shapeFx", voicePlayers, voices);
    cues.sideFx = voicePlayer(node, "sideFx", voicePlayers, voices);
    cues.figuresFx = voicePlayer(node, "figuresFx", voicePlayers, voices);
    node.setActive(true);
    return {cues, voices};
}

// The fields are filled after the component is added, so a caller that needs them set before the
// player comes alive builds under an inactive parent, as the world screen does. The parent's new
// child node owns the player.
UISound& buildEffectPlayer(platform::Node& parent, const char* name) {
    auto& assets = platform::Assets::instance();
    return *effectPlayer(parent, name, assets.dataAsset(kEffectPlayers),
                         assets.load<SoundsData>("banks/effects"));
}

UITrSound& buildVoicePlayer(platform::Node& parent, const char* name) {
    auto& assets = platform::Assets::instance();
    return *voicePlayer(parent, name, assets.dataAsset(kVoicePlayers),
                        assets.load<TrSoundsData>("banks/voices"));
}
