/*
 * Swaps the nation list shown in the shop. The three setters only name a list and its button; Show
 * first resets all three lists and buttons and then turns on the chosen pair, so it needs no
 * record of what was shown before. Start takes the same path.
 */
#include "shop/FiltersScript.h"

#include "shop/ShopScript.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/ScrollView.h"

void FiltersScript::Start() {
    SetZSRR();
}

void FiltersScript::SetZSRR() {
    Show(ZSRRContent, ussr);
}

void FiltersScript::SetUSA() {
    Show(UsaContent, usa);
}

void FiltersScript::SetGermany() {
    Show(GermanyContent, germany);
}

void FiltersScript::Show(const engine::Ref<engine::GameObject>& list, const engine::Ref<engine::Button>& own) {
    for (const auto* content : {&UsaContent, &ZSRRContent, &GermanyContent}) {
        if (engine::GameObject* o = content->get()) o->SetActive(false);
    }
    for (const auto* button : {&usa, &ussr, &germany}) {
        if (engine::Button* b = button->get()) b->interactable = true;
    }
    if (engine::GameObject* o = list.get()) {
        o->SetActive(true);
        if (engine::ScrollView* view = sroll.get()) {
            view->content = o->GetComponent<engine::RectTransform>();
            // A new list starts from its top.
            view->SetScrollPosition(0);
        }
    }
    // Has to follow the loop above, which makes all three buttons pressable again.
    if (engine::Button* b = own.get()) b->interactable = false;
    if (ShopScript* s = shop.get()) s->ClearSelection();
}
