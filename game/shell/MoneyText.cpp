/*
 * Formats the stored money each frame and writes the label only when the text differs.
 */
#include "shell/MoneyText.h"

#include <string>

#include "data/Storage.h"
#include "ui/Label.h"

void MoneyText::LateUpdate() {
    engine::Label* l = label.get();
    if (!l || !Storage::instance) return;
    std::string shown = std::to_string(Storage::instance->PlayerMoney) + "$";
    if (l->text != shown) l->text = std::move(shown);
}
