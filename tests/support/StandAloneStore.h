#pragma once
#include "data/Storage.h"
#include "support/NoConquestLink.h"
#include "support/NoShellLink.h"

namespace testing_support {

// Registers the null links on a store made without a scene above it; call before it starts.
inline void LinkToNothing(Storage& store) {
    store.conquestLink = store.gameObject().AddComponent<NoConquestLink>();
    store.shellLink = store.gameObject().AddComponent<NoShellLink>();
}

}  // namespace testing_support
