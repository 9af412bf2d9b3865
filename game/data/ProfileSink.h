#pragma once
#include <cstdint>
#include <string>

// Where the profile's keys are written: the preferences store, or a recorder in tests.
class ProfileSink {
public:
    virtual ~ProfileSink() = default;
    virtual void Int(const std::string& key, int32_t value) = 0;
    virtual void Real(const std::string& key, float value) = 0;
    virtual void Text(const std::string& key, const std::string& value) = 0;
};
