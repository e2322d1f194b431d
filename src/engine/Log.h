#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The diagnostic log: plain lines, kept in order so scripts can check what was said,
// and passed to every attached sink (standard error, the log file).
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    void write(std::string line);
    void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
    void clearSinks() { sinks_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;

private:
    std::vector<Sink> sinks_;
    std::vector<std::string> lines_;
};

// The process's one log; diagnostics come from every layer, so it is the one global we keep.
Log& log();

} // namespace engine
