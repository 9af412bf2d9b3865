#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Label;
}

// What an attack of the player did: power and health taken and tanks lost.
class CQResultPanel : public engine::Component {
public:
    engine::Ref<engine::Label> Damage;
    engine::Ref<engine::Label> HPDamage;
    engine::Ref<engine::Label> TanksLost;

    void InitalizePanel(int32_t loses, int32_t plost, int32_t hplost);
    void Close();
};
