#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Log;

// The key-value preferences store: one JSON file, written atomically on Save().
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Reads the file if it exists. A file that does not parse is moved aside and the store starts empty.
    Prefs(Log& log, std::filesystem::path file);

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the file; false (with a logged error) when it could not be written.
    bool Save();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
