/*
 * Walks SVG text once from front to back, checking its tag structure without building a tree, and
 * turns length strings into pixels. Scanner::run() moves pos_ through the text and keeps a stack
 * of open elements; a closing tag has to match the top of that stack. The first problem found ends
 * the walk and becomes the returned message, usually with a line number from lineOf(). The
 * attributes of the outermost element go out through the Root argument, while those of inner
 * elements are checked for form and then dropped.
 */
#include "engine/render/SvgScan.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace eng::svg {

namespace {

bool isNameChar(char c) {
  // Bytes from 0x80 up count as name characters, so a UTF-8 name is read whole without being
  // decoded. The cast keeps isalnum() from getting a negative char, which is undefined.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

class Scanner {
 public:
  explicit Scanner(std::string_view t) : t_(t) {}

  std::string run(Root& root) {
    // Skips a UTF-8 byte order mark, which would otherwise count as text outside the root.
    if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    bool seenRoot = false;
    struct Open {
      std::string name;
      int line;
    };
    std::vector<Open> open;
    while (pos_ < t_.size()) {
      char c = t_[pos_];
      if (c != '<') {
        if (open.empty() && !std::isspace(static_cast<unsigned char>(c)))
          return at(pos_, "text outside the <svg> element");
        ++pos_;
        continue;
      }
      size_t start = pos_;
      if (starts("<?")) {
        if (!skipPast("?>")) return at(start, "unclosed <? … ?>");
      } else if (starts("<!--")) {
        if (!skipPast("-->")) return at(start, "unclosed comment");
      } else if (starts("<![CDATA[")) {
        if (!skipPast("]]>")) return at(start, "unclosed CDATA section");
      } else if (starts("<!")) {
        // Comments and CDATA are tested earlier because they share this prefix. Brackets are
        // counted so that a '>' inside the [ ] of a DOCTYPE does not end the declaration; one at
        // depth 0 does.
        int depth = 0;
        for (++pos_; pos_ < t_.size(); ++pos_) {
          if (t_[pos_] == '[')
            ++depth;
          else if (t_[pos_] == ']')
            --depth;
          else if (t_[pos_] == '>' && depth <= 0)
            break;
        }
        if (pos_ >= t_.size()) return at(start, "unclosed <! … > declaration");
        ++pos_;
      } else if (starts("</")) {
        pos_ += 2;
        std::string name = readName();
        skipSpace();
        if (name.empty() || pos_ >= t_.size() || t_[pos_] != '>') return at(start, "malformed closing tag");
        ++pos_;
        if (open.empty()) return at(start, "</" + name + "> closes nothing");
        if (open.back().name != name)
          return at(start, "</" + name + "> does not close <" + open.back().name + "> (opened at line " +
                               std::to_string(open.back().line) + ")");
        open.pop_back();
      } else {
        ++pos_;
        std::string name = readName();
        if (name.empty()) return at(start, "'<' not followed by a tag name");
        if (open.empty()) {
          // The stack is empty again once the root has closed, so seenRoot tells a second root
          // from the first.
          if (seenRoot) return at(start, "a second top-level element <" + name + "> after </svg>");
          if (name != "svg" && name != "svg:svg")
            return at(start, "the top element is <" + name + ">, not <svg>");
        }
        std::map<std::string, std::string, std::less<>> attrs;
        bool selfClosing = false;
        for (;;) {
          skipSpace();
          if (pos_ >= t_.size()) return at(start, "unexpected end of file inside <" + name + ">");
          if (t_[pos_] == '>') {
            ++pos_;
            break;
          }
          if (starts("/>")) {
            pos_ += 2;
            selfClosing = true;
            break;
          }
          size_t attrAt = pos_;
          std::string attr = readName();
          if (attr.empty()) return at(attrAt, std::string("unexpected '") + t_[pos_] + "' in <" + name + ">");
          skipSpace();
          if (pos_ >= t_.size() || t_[pos_] != '=')
            return at(attrAt, "attribute " + attr + " of <" + name + "> has no value");
          ++pos_;
          skipSpace();
          if (pos_ >= t_.size() || (t_[pos_] != '"' && t_[pos_] != '\''))
            return at(attrAt, "attribute " + attr + " of <" + name + "> is not quoted");
          char q = t_[pos_++];
          // Looks for the same quote that opened the value, so the other quote, a '>' or a line
          // break may stand inside it.
          size_t end = t_.find(q, pos_);
          if (end == std::string_view::npos)
            return at(attrAt, "attribute " + attr + " of <" + name + "> is never closed");
          // A repeated attribute keeps its last value; entities stay as written.
          attrs[attr] = std::string(t_.substr(pos_, end - pos_));
          pos_ = end + 1;
        }
        // The stack is still empty here for the root, because the push comes below. A self-closing
        // root is not pushed at all, yet seenRoot lets it count as a complete document.
        if (open.empty()) {
          seenRoot = true;
          root.attributes = std::move(attrs);
          root.line = lineOf(start);
        }
        if (!selfClosing) open.push_back({name, lineOf(start)});
      }
    }
    if (!open.empty())
      return "line " + std::to_string(lineOf(t_.size())) + ": unexpected end of file: <" + open.back().name +
             "> opened at line " + std::to_string(open.back().line) + " is not closed";
    if (!seenRoot) return "no <svg> element";
    return "";
  }

 private:
  bool starts(std::string_view s) const { return t_.substr(pos_, s.size()) == s; }
  bool skipPast(std::string_view s) {
    size_t e = t_.find(s, pos_);
    if (e == std::string_view::npos) return false;
    pos_ = e + s.size();
    return true;
  }
  void skipSpace() {
    while (pos_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[pos_]))) ++pos_;
  }
  std::string readName() {
    size_t b = pos_;
    while (pos_ < t_.size() && isNameChar(t_[pos_])) ++pos_;
    return std::string(t_.substr(b, pos_ - b));
  }
  // Positions are asked for in increasing order, so counting resumes where it stopped.
  int lineOf(size_t p) const {
    p = std::min(p, t_.size());
    // An earlier position restarts the count from the top; otherwise each newline is counted once.
    if (p < linePos_) linePos_ = 0, line_ = 1;
    for (; linePos_ < p; ++linePos_) line_ += t_[linePos_] == '\n';
    return line_;
  }
  std::string at(size_t p, const std::string& what) const {
    return "line " + std::to_string(lineOf(p)) + ": " + what;
  }

  std::string_view t_;
  size_t pos_ = 0;
  mutable size_t linePos_ = 0;
  mutable int line_ = 1;
};

}  // namespace

std::string scan(std::string_view text, Root& root) { return Scanner(text).run(root); }

bool parseLength(std::string_view s, float& px) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  float v = 0;
  // Parsing stops at the first character that is not part of the number: "10mm" leaves the unit
  // "mm", and "2em" gives 2 with the unit "em", which is rejected below.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc()) return false;
  std::string_view unit(end, static_cast<size_t>(s.data() + s.size() - end));
  float k;
  if (unit.empty() || unit == "px")
    k = 1;
  else if (unit == "pt")
    k = 96.f / 72.f;
  else if (unit == "pc")
    k = 16;
  else if (unit == "mm")
    k = 96.f / 25.4f;
  else if (unit == "cm")
    k = 96.f / 2.54f;
  else if (unit == "in")
    k = 96;
  else
    return false;
  // A length that fits a float but not once in pixels (1e38cm) is as unusable as one that does not.
  if (!std::isfinite(v * k)) return false;
  // Written only on success, so the caller's value survives a false return. Zero and negative
  // lengths pass: "10mm" yields about 37.8 and "-5px" yields -5.
  px = v * k;
  return true;
}

}  // namespace eng::svg
