#pragma once
#include <memory>
#include <string>

class Catalogue;
class Tank;

// The authored record of a saved tank's kind, looked up by name (ignoring case) on first use:
// where a value a saved tank lacks is taken from.
class TankReference {
public:
    TankReference(const Catalogue* catalogue, std::string name);

    // Null when the name has no kind in the catalogue (or there is no catalogue).
    const Tank* get();

private:
    const Catalogue* catalogue_;
    std::string name_;
    bool looked_ = false;
    std::shared_ptr<Tank> record_;
};
