#pragma once
#include <stdexcept>
#include <string>

// A catalogue file that cannot be used; the message names the file, the entry and the field.
class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const std::string& message) : std::runtime_error(message) {}
};
