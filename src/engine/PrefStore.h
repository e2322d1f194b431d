#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's saved progress: a flat map of keys to 32-bit integers or strings.
// Absent keys read as the given default (0 or ""). Each write is durable when it returns, or
// inside a batch or a hold when that ends, unless saving fails: then the value stays in memory,
// every later write tries again to save all that is pending, and the failure is reported once
// until saving works again.
class PrefStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    virtual ~PrefStore() = default;

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, std::int32_t value);
    void setString(std::string_view key, std::string_view value);

    // Runs `writes`, whose changes are saved together or not at all: one player action that
    // changes several keys never leaves half of them behind. Batches may nest; the outermost saves.
    void batch(const std::function<void()>& writes);
    // Holds every write while it lives and saves them together when it ends, as a batch does: the
    // engine holds a frame's writes until just before it draws the frame, so a frame costs at most
    // one sync and nothing shows that the disk does not hold.
    class Hold {
    public:
        explicit Hold(PrefStore& store) : store_(store) { ++store_.batchDepth_; }
        ~Hold() {
            if (--store_.batchDepth_ == 0) store_.flush();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        PrefStore& store_;
    };

    // Called once each time saving starts to fail (the game tells the player).
    void onSaveFailure(std::function<void()> report) { reportFailure_ = std::move(report); }
    // Changes not saved yet because saving failed.
    bool hasUnsavedChanges() const { return !pending_.empty(); }

    // Every stored key with its value, in key order (for dumps and tools).
    const Entries& entries() const { return values_; }

protected:
    // Makes the changes durable, all of them or none; false with a reason (naming the store)
    // leaves them pending for the next try.
    virtual bool persist(const Entries& changes, std::string& problem) = 0;
    void load(std::string key, Value value) { values_.insert_or_assign(std::move(key), std::move(value)); }
    // Tries to save what is pending; a backend calls it once more before it closes.
    void flush();

private:
    void write(std::string_view key, Value value);

    Entries values_;
    Entries pending_;
    int batchDepth_ = 0;
    bool failing_ = false;
    std::function<void()> reportFailure_;
};

// Keeps everything in memory only: for unit tests and tools.
class MemoryPrefStore final : public PrefStore {
protected:
    bool persist(const Entries&, std::string&) override { return true; }
};

} // namespace engine
