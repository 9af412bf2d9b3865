#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

class TutorialPlayMenu2;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace content {

// The mode explanation's picture and page marks follow the page on show: contracts, siege,
// conquest.
class ModePageLook : public engine::Component {
public:
    engine::Ref<TutorialPlayMenu2> pages;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Label> marks;

    void LateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace content
