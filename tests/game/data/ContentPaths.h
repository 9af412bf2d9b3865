#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "data/Catalogue.h"

namespace data_test {

// The authored catalogue in the source tree; CTest sets KESTRAVA_SOURCE_DIR.
inline std::filesystem::path CatalogueDir() {
    const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
    if (!root) ADD_FAILURE() << "KESTRAVA_SOURCE_DIR is not set";
    return std::filesystem::path(root ? root : ".") / "content" / "catalogue";
}

// Loaded once: the files do not change while the tests run.
inline std::shared_ptr<const Catalogue> RealCatalogue() {
    static const auto loaded = std::make_shared<const Catalogue>(Catalogue::Load(CatalogueDir()));
    return loaded;
}

}  // namespace data_test
