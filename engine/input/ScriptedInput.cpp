/*
 * Turns a text script into timed raw events and plays them into an InputSystem. load reads the
 * file and hands its text to parse, which goes line by line: LineParser splits the line into
 * tokens, the time is checked against the line before, and the action is appended to lines_ as one
 * or two events. poll later walks lines_ with next_ and relies on the times never decreasing. The
 * first bad line throws, so a script with an error yields no object at all.
 */
#include "engine/input/ScriptedInput.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {

// quoted keeps "3" apart from 3: argument() makes a string of the first and an int of the second.
// A quoted token is also refused as a time or as id=N.
struct Token {
  std::string text;
  bool quoted = false;
};

// Made anew for each line so that messages carry its number. origin is a reference, so the parser
// must not outlive the string given to ScriptedInput::parse.
struct LineParser {
  const std::string& origin;
  int lineNo;

  [[noreturn]] void fail(const std::string& what) const {
    throw ScriptError(origin + ":" + std::to_string(lineNo) + ": " + what);
  }

  std::vector<Token> tokenize(const std::string& line) const {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      // load opens the file in binary mode, so lines ending in CR LF still have their '\r' here;
      // it counts as a space.
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
        continue;
      }
      if (c == '#') break;  // a comment, at the start or after a space
      Token t;
      if (c == '"') {
        t.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char q = line[i++];
          if (q == '"') {
            closed = true;
            break;
          }
          if (q == '\\' && i < line.size()) q = line[i++];
          t.text += q;
        }
        if (!closed) fail("the quoted string is not closed");
        if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
          fail("expected a space after the quoted string");
      } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
      }
      out.push_back(std::move(t));
    }
    return out;
  }

  // std::from_chars accepts no leading plus, so it is skipped first. The end check refuses
  // trailing text such as "1.5x", and isfinite refuses "inf" and "nan", which from_chars would
  // accept.
  static bool real(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
  }

  // The whole text must be used up and fit an int; "3000000000" fails through ec, as does an empty
  // or fractional text.
  static bool whole(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  }

  static std::string show(const Token& t) { return "\"" + t.text + "\""; }

  Vec2 point(const std::vector<Token>& tk, size_t at, const std::string& action) const {
    double x = 0, y = 0;
    // Both tokens must exist before either is read: "0.5 down 640" has 3 tokens and at is 2, so 3
    // <= 3 fails.
    if (tk.size() <= at + 1) fail("\"" + action + "\" expects x and y in window pixels");
    if (!real(tk[at].text, x)) fail("\"" + action + "\" expects x in window pixels, got " + show(tk[at]));
    if (!real(tk[at + 1].text, y))
      fail("\"" + action + "\" expects y in window pixels, got " + show(tk[at + 1]));
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  // The rest of a pointer line: nothing, or id=N.
  int pointerId(const std::vector<Token>& tk, size_t at, const std::string& action) const {
    // Stays 0, the primary pointer, when no id= follows. If several do, the last one counts.
    int id = 0;
    for (size_t i = at; i < tk.size(); ++i) {
      const std::string& s = tk[i].text;
      if (tk[i].quoted || !s.starts_with("id="))
        fail("unexpected " + show(tk[i]) + " after \"" + action + "\" (only id=N may follow)");
      if (!whole(s.substr(3), id) || id < 0)
        fail("id= expects a whole number of 0 or more, got " + show(tk[i]));
    }
    return id;
  }

  // The order of the tests decides the type: quoted text is a string, then come true and false,
  // int, float, and last a bare word as a string. So 3 becomes an int, while 3.0 and 3000000000
  // become floats.
  Value argument(const Token& t) const {
    if (t.quoted) return t.text;
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    int i = 0;
    if (whole(t.text, i)) return i;
    // Text with a digit and nothing but number characters has to parse as a number, so 1.2.3 is an
    // error and not a silent string. "level3" has other letters and "-" has no digit, so both stay
    // strings.
    bool digits = t.text.find_first_of("0123456789") != std::string::npos;
    if (digits && t.text.find_first_not_of("0123456789+-.eE") == std::string::npos) {
      double d = 0;
      if (!real(t.text, d) || std::fabs(d) > 3.4e38)
        fail("the argument " + show(t) + " looks like a number but is not one (quote it for a string)");
      return static_cast<float>(d);
    }
    return t.text;
  }

  void expectEnd(const std::vector<Token>& tk, size_t at, const std::string& action) const {
    if (tk.size() > at) fail("unexpected " + show(tk[at]) + " after \"" + action + "\"");
  }

  // Appends the events of one line (tap makes two).
  void parse(const std::vector<Token>& tk, double time, std::vector<ScriptedInput::Line>& out) const {
    using K = RawEvent::Kind;
    if (tk.size() < 2) fail("expected an action after the time");
    const std::string& action = tk[1].text;
    auto add = [&](RawEvent e) {
      // InputSystem::runCall puts this origin in its messages, so a failed call points to its
      // script line.
      e.origin = origin + ":" + std::to_string(lineNo);
      out.push_back({time, std::move(e)});
    };
    if (action == "down" || action == "move" || action == "up" || action == "tap") {
      Vec2 p = point(tk, 2, action);
      int id = pointerId(tk, 4, action);
      if (action == "down")
        add(RawEvent::down(id, p));
      else if (action == "move")
        add(RawEvent::move(id, p));
      else if (action == "up")
        add(RawEvent::up(id, p));
      else {
        // Both events get the same time and are polled together; InputSystem holds the up back for
        // a frame, so the tap still shows Began before it ends.
        add(RawEvent::down(id, p));
        add(RawEvent::up(id, p));
      }
    } else if (action == "cancel") {
      // A cancel has no coordinates, so id=N is looked for right after the action.
      add(RawEvent::cancel(pointerId(tk, 2, action)));
    } else if (action == "call") {
      if (tk.size() < 4) fail("\"call\" expects an object (path, name or tag:TAG) and an operation name");
      if (tk[2].text.empty()) fail("\"call\" expects an object, got an empty name");
      if (tk.size() > 5) fail("unexpected " + show(tk[5]) + ": \"call\" takes at most one argument");
      add(RawEvent::call(tk[2].text, tk[3].text, tk.size() == 5 ? argument(tk[4]) : Value{}));
    } else if (action == "back" || action == "quit" || action == "background" || action == "foreground") {
      expectEnd(tk, 2, action);
      K k = action == "back"         ? K::Back
            : action == "quit"       ? K::Quit
            : action == "background" ? K::AppBackground
                                     : K::AppForeground;
      add(RawEvent::simple(k));
    } else {
      fail("unknown action \"" + action +
           "\" (expected down, move, up, tap, cancel, call, back, background, foreground or quit)");
    }
  }
};

}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError("input script \"" + path + "\": cannot open the file");
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

std::unique_ptr<ScriptedInput> ScriptedInput::parse(const std::string& text, const std::string& origin) {
  auto script = std::make_unique<ScriptedInput>();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  double previous = 0;
  while (std::getline(in, line)) {
    // The number goes up before blank and comment lines are skipped, so messages match the line in
    // the file.
    LineParser p{origin, ++number};
    auto tokens = p.tokenize(line);
    if (tokens.empty()) continue;
    double time = 0;
    if (tokens[0].quoted || !LineParser::real(tokens[0].text, time) || time < 0)
      p.fail("expected a time in seconds (0 or more) at the start of the line, got \"" + tokens[0].text +
             "\"");
    // Equal times are allowed and play in file order. A decreasing time would be held up in poll,
    // which stops at the first line not yet due.
    if (time < previous) {
      std::ostringstream msg;
      msg << "time " << time << " is earlier than the line before (" << previous
          << "); times may not go backwards";
      p.fail(msg.str());
    }
    previous = time;
    p.parse(tokens, time, script->lines_);
  }
  return script;
}

// Pushes every line that is due, so a long frame catches up in one go. next_ only moves forward,
// so each event plays once, while lines_ keeps its copy. The added 1e-9 seconds let a line due
// right now play in this frame despite tiny rounding differences.
void ScriptedInput::poll(InputSystem& into) {
  const double now = Time::realtime() + 1e-9;
  while (next_ < lines_.size() && lines_[next_].time <= now) into.push(lines_[next_++].event);
}

}  // namespace eng
