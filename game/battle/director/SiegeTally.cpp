/*
 * Each frame shows the bar only while the stored level is negative, and rewrites the label from
 * the destroyed count only when the text differs.
 */
#include "battle/director/SiegeTally.h"

#include <string>

#include "core/GameObject.h"
#include "data/Storage.h"
#include "ui/Label.h"

void SiegeTally::LateUpdate() {
    const Storage* st = Storage::instance;
    const bool siege = st && st->actualelevel < 0;
    engine::GameObject* bar = shown.get();
    if (bar && bar->activeSelf() != siege) bar->SetActive(siege);
    if (!siege) return;
    engine::Label* l = label.get();
    std::string text = std::to_string(st->destroyed);
    if (l && l->text != text) l->text = std::move(text);
}
