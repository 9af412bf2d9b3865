#pragma once
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace engine {
class Label;
}

// The career record over the main menu: the value labels of the rows of CareerRecordText, filled
// from the profile store each time the panel opens. The menu's scenery is hidden while it shows.
class RecordPanel : public engine::Component {
public:
    // Row by row in the order of CareerRecordText::Rows, each row's values in their order.
    std::vector<engine::Ref<engine::Label>> values;
    engine::Ref<engine::GameObject> scenery;

    // Fills the values and shows the panel.
    void Initialize();
    // Hides it and brings the scenery back (CLOSE, the back key).
    void Close();
    // The values as the store holds them now.
    void Refresh();
};
