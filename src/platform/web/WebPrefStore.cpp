/*
 * Loads the page's stored entries into memory once, in the constructor, and hands later changes
 * back to the page through small JavaScript calls. Entries are read by index, numbers as ints and
 * the rest as text, and a non-empty note from the page then goes to the log. Saving stages the
 * changes one by one, and a single commit at the end decides whether the batch is reported as
 * saved.
 */
#include "platform/web/WebPrefStore.h"

#include <emscripten.h>

#include <string>

#include "engine/Log.h"

namespace {

// The entries the page read, by index; part 0 is the key, part 1 a string value.
EM_JS(int, fs_store_count, (), { return fsStore.entries.length; });
EM_JS(int, fs_store_is_int, (int index), { return typeof fsStore.entries[index][1] === 'number'; });
EM_JS(int, fs_store_int, (int index), { return fsStore.entries[index][1] | 0; });
// Returns the bytes the text needs with its terminating zero, whatever the capacity. A capacity of
// 0 writes nothing, so a first call can just measure.
EM_JS(int, fs_store_text, (int index, int part, char* out, int capacity), {
    const text = String(fsStore.entries[index][part]);
    if (capacity > 0) stringToUTF8(text, out, capacity);
    return lengthBytesUTF8(text) + 1;
});
EM_JS(int, fs_store_persistent, (), { return fsStore.db !== null; });
EM_JS(void, fs_store_stage_int, (const char* key, int value), { fsStore.stage(UTF8ToString(key), value); });
EM_JS(void, fs_store_stage_string, (const char* key, const char* value), {
    fsStore.stage(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(int, fs_store_commit, (), { return fsStore.commit(); });
EM_JS(int, fs_store_note, (char* out, int capacity), {
    if (capacity > 0) stringToUTF8(fsStore.note, out, capacity);
    return lengthBytesUTF8(fsStore.note) + 1;
});

// Calls the reader twice, to measure and then to fill. "abc" measures 4, and pop_back drops the
// terminator; an empty text measures 1 and ends empty.
std::string copied(auto read) {
    std::string text(static_cast<std::size_t>(read(nullptr, 0)), '\0');
    read(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

} // namespace

namespace platform {

WebPrefStore::WebPrefStore() {
    for (int i = 0, n = fs_store_count(); i < n; ++i) {
        std::string key = copied([i](char* out, int capacity) { return fs_store_text(i, 0, out, capacity); });
        if (fs_store_is_int(i)) load(std::move(key), fs_store_int(i));
        else load(std::move(key), copied([i](char* out, int capacity) { return fs_store_text(i, 1, out, capacity); }));
    }
    if (std::string note = copied(fs_store_note); !note.empty()) engine::log().write(note);
}

bool WebPrefStore::isPersistent() const { return fs_store_persistent(); }

bool WebPrefStore::persist(const Entries& changes, std::string& problem) {
    for (const auto& [key, value] : changes) {
        if (auto* number = std::get_if<std::int32_t>(&value)) fs_store_stage_int(key.c_str(), *number);
        else fs_store_stage_string(key.c_str(), std::get<std::string>(value).c_str());
    }
    if (fs_store_commit()) return true;
    problem = "nothing can be saved to this browser's storage in this session";
    return false;
}

} // namespace platform
