#pragma once
#include <map>
#include <string>

#include "core/AudioClip.h"

class Catalogue;
struct TankKind;

namespace engine {
class Engine;
}

namespace content {

class ArtPreparation;

// Template names shared by every tank.
inline constexpr const char* kShellTemplate = "shell";
inline constexpr const char* kTracksTemplate = "tracks";
inline constexpr const char* kPopupAddTemplate = "hp_popup_add";
inline constexpr const char* kPopupDecreaseTemplate = "hp_popup_decrease";
inline constexpr const char* kMuzzleFlashTemplate = "muzzle_flash";
inline constexpr const char* kWhiteSmokeTemplate = "white_smoke";
inline constexpr const char* kExplosionTemplate = "explosion";
inline constexpr const char* kRicochetTemplate = "ricochet_sparks";
inline constexpr const char* kImpulseTemplate = "stun_pulse";

// Registers, for every kind of the catalogue, its battle templates for both sides and its wreck,
// plus the shell and effect templates they use. The display models are the menus'
// (RegisterTankModels).
// clips holds the gun sounds "shot_light", "shot_medium" and "shot_heavy".
void RegisterTankTemplates(engine::Engine& engine, const Catalogue& catalogue,
                           const std::map<std::string, engine::AudioClip>& clips);
// The pictures a battle tank of the kind draws, hull, turret and wreck, made ahead for its side.
void PrepareBattleTankArt(ArtPreparation& preparation, const TankKind& kind, bool player);

}  // namespace content
