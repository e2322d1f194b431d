/*
 * Writes and checks the game's stored preferences, each a whole number or a string. The exact and
 * absence checks and the printing share one lookup that turns either kind into text; the range
 * check reads the number itself.
 */
#include "app/Game.h"
#include "app/driver/Commands.h"

namespace driver {

namespace {

engine::PrefStore& prefs(Context& ctx) { return ctx.game.engine().prefs(); }

// The stored value as text, or nullopt when absent.
std::optional<std::string> storedText(Context& ctx, const std::string& key) {
    auto& entries = prefs(ctx).entries();
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    // Whatever is not a number must be a string: std::get throws on another kind, so a new kind of
    // value needs its own branch here.
    if (auto* i = std::get_if<std::int32_t>(&it->second)) return std::to_string(*i);
    return std::get<std::string>(it->second);
}

// The kind is spelled out because the text alone cannot tell it: 5 may be stored as a number or as
// a string.
void prefSet(Context& ctx, const Args& a) {
    if (a[1] == "int") prefs(ctx).setInt(a[0], parseInt(a[2]));
    else if (a[1] == "string") prefs(ctx).setString(a[0], a[2]);
    else throw Malformed("expected int or string, got " + inQuotes(a[1]));
}

void expectPref(Context& ctx, const Args& a) {
    auto actual = storedText(ctx, a[0]);
    if (!actual) throw Failure("pref " + inQuotes(a[0]) + ": expected " + inQuotes(a[1]) + ", actual absent");
    // Compared as text, so "5" matches both the number 5 and the string "5", while "05" does not
    // match the number.
    if (*actual != a[1]) throw Failure("pref " + inQuotes(a[0]) + ": expected " + inQuotes(a[1]) + ", actual " + inQuotes(*actual));
}

void expectPrefAbsent(Context& ctx, const Args& a) {
    if (auto actual = storedText(ctx, a[0])) throw Failure("pref " + inQuotes(a[0]) + ": expected absent, actual " + inQuotes(*actual));
}

void expectPrefRange(Context& ctx, const Args& a) {
    int low = parseInt(a[1]), high = parseInt(a[2]);
    // Absence is settled first, so a missing key is reported as absent and not as a number. Both
    // bounds are included.
    if (!prefs(ctx).hasKey(a[0])) throw Failure("pref " + inQuotes(a[0]) + ": expected " + a[1] + ".." + a[2] + ", actual absent");
    int actual = prefs(ctx).getInt(a[0]);
    if (actual < low || actual > high)
        throw Failure("pref " + inQuotes(a[0]) + ": expected " + a[1] + ".." + a[2] + ", actual " + std::to_string(actual));
}

} // namespace

// Called by the print command, so it stands outside the unnamed namespace.
void printStored(Context& ctx, const std::string& key) {
    ctx.out << key << " = " << storedText(ctx, key).value_or("(absent)") << "\n";
}

std::vector<Command> storeCommands() {
    return {
        {"pref-set", 3, 3, "pref-set KEY int|string VALUE", prefSet},
        {"expect-pref", 2, 2, "expect-pref KEY VALUE", expectPref},
        {"expect-pref-absent", 1, 1, "expect-pref-absent KEY", expectPrefAbsent},
        {"expect-pref-range", 3, 3, "expect-pref-range KEY MIN MAX", expectPrefRange},
    };
}

} // namespace driver
