#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's saved progress: a flat map of keys to 32-bit integers or strings.
// Absent keys read as the given default (0 or ""). Each write is durable when it returns.
class PrefStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    virtual ~PrefStore() = default;

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, std::int32_t value);
    void setString(std::string_view key, std::string_view value);

    // Every stored key with its value, in key order (for dumps and tools).
    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }

protected:
    // Called after the in-memory value changed; a backend makes it durable here.
    virtual void persist(const std::string& key, const Value& value) = 0;
    void load(std::string key, Value value) { values_.insert_or_assign(std::move(key), std::move(value)); }

private:
    void write(std::string_view key, Value value);
    std::map<std::string, Value, std::less<>> values_;
};

// Keeps everything in memory only: for unit tests, and the fallback when no file can be written.
class MemoryPrefStore final : public PrefStore {
protected:
    void persist(const std::string&, const Value&) override {}
};

} // namespace engine
