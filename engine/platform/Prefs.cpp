#include "platform/Prefs.h"

#include "core/Log.h"

namespace engine {

Prefs::Prefs(Log& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {}

int32_t Prefs::GetInt(const std::string& key, int32_t d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return d;
}
float Prefs::GetFloat(const std::string& key, float d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return d;
}
std::string Prefs::GetString(const std::string& key, const std::string& d) const {
    auto it = values_.find(key);
    if (it == values_.end()) return d;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return d;
}
void Prefs::SetInt(const std::string& key, int32_t value) { values_[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { values_[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool Prefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void Prefs::DeleteKey(const std::string& key) { values_.erase(key); }
void Prefs::DeleteAll() { values_.clear(); }
bool Prefs::Save() { return false; }

}  // namespace engine
