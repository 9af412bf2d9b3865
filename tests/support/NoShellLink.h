#pragma once
#include <string>

#include "data/ShellLink.h"

namespace testing_support {

// The shell link of a store that stands without a sound service or notices: the switch only
// remembers the state it was last given (the profile's, until a test flips it), and notices are
// dropped. A fixture derives from it to answer the calls it looks at.
class NoShellLink : public ShellLink {
public:
    bool muted = false;

    bool IsMuted() const override { return muted; }
    void SetMuted(bool m) override { muted = m; }
    void Notify(const std::string& /*message*/, float /*seconds*/) override {}
    void Alert(const std::string& /*message*/, float /*seconds*/) override {}
};

}  // namespace testing_support
