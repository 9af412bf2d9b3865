#include "data/TankReference.h"

#include "core/Template.h"
#include "data/Catalogue.h"

TankReference::TankReference(const Catalogue* catalogue, std::string name)
    : catalogue_(catalogue), name_(std::move(name)) {}

const Tank* TankReference::get() {
    if (!looked_) {
        looked_ = true;
        // Only the numbers and texts are used, so no template is needed.
        static const engine::TemplateRegistry noTemplates;
        if (const TankKind* kind = catalogue_ ? catalogue_->FindKind(name_) : nullptr) {
            record_ = Catalogue::MakeTank(*kind, noTemplates);
        }
    }
    return record_.get();
}
