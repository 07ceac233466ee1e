#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// Process-wide log. Lines go to every sink; the default sink writes warnings and errors to stderr.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void write(LogLevel level, const std::string& line);
  static void debug(const std::string& l) { write(LogLevel::Debug, l); }
  static void info(const std::string& l) { write(LogLevel::Info, l); }
  static void warn(const std::string& l) { write(LogLevel::Warning, l); }
  static void error(const std::string& l) { write(LogLevel::Error, l); }
  // Returns an id for removeSink.
  static int addSink(Sink sink);
  static void removeSink(int id);
  static void setStderrLevel(LogLevel minimum);
};

// Collects log lines while alive (for tests and reports).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace eng
