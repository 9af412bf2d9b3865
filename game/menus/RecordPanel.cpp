/*
 * Pours the career rows into the panel's labels as one flat sequence and trades places with the
 * scenery.
 */
#include "menus/RecordPanel.h"

#include "data/Storage.h"
#include "menus/CareerRecordText.h"
#include "ui/Label.h"

void RecordPanel::Initialize() {
    // Filled before it is shown, so the panel does not appear with the previous values.
    Refresh();
    if (engine::GameObject* back = scenery.get()) back->SetActive(false);
    gameObject().SetActive(true);
}

void RecordPanel::Close() {
    gameObject().SetActive(false);
    if (engine::GameObject* back = scenery.get()) back->SetActive(true);
}

void RecordPanel::Refresh() {
    const Storage* store = Storage::instance;
    if (!store) return;
    const auto rows = CareerRecordText::Rows(store->career, store->records, store->SummerLevelStats);
    size_t next = 0;
    for (const CareerRecordText::Row& row : rows) {
        for (const std::string& value : row.values) {
            if (next >= values.size()) return;
            if (engine::Label* label = values[next].get()) label->text = value;
            // Advances past an unset label too, so the later values still land in their own
            // places.
            ++next;
        }
    }
}
