#include "frontend/UriExtensions.h"

namespace UriExtensions {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsWord(char c) { return IsAlpha(c) || (c >= '0' && c <= '9') || c == '_'; }
bool IsSchemeChar(char c) { return IsAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }
bool IsSeparator(char c) { return c == '?' || c == '&'; }

}  // namespace

std::string_view PathAndQuery(std::string_view uri) {
  if (size_t hash = uri.find('#'); hash != std::string_view::npos) uri = uri.substr(0, hash);
  // "scheme:" is a letter followed by letters, digits, '+', '-' or '.'.
  size_t i = 0;
  if (!uri.empty() && IsAlpha(uri[0])) {
    i = 1;
    while (i < uri.size() && IsSchemeChar(uri[i])) ++i;
    if (i < uri.size() && uri[i] == ':') {
      uri.remove_prefix(i + 1);
    }
  }
  if (uri.substr(0, 2) == "//") {
    const size_t end = uri.find_first_of("/?", 2);
    uri = end == std::string_view::npos ? std::string_view() : uri.substr(end);
  }
  return uri;
}

QueryMap ParseQueryString(std::string_view uri) {
  QueryMap pairs;
  const std::string_view s = PathAndQuery(uri);
  size_t i = 0;
  while (i < s.size()) {
    if (!IsSeparator(s[i])) {
      ++i;
      continue;
    }
    // A separator: try a pair here, else look on from the next character.
    size_t p = i + 1;
    if (p >= s.size() || !IsWord(s[p])) {
      ++i;
      continue;
    }
    const size_t nameStart = p;
    while (p < s.size() && (IsWord(s[p]) || s[p] == '.')) ++p;
    if (p >= s.size() || s[p] != '=') {
      ++i;
      continue;
    }
    const size_t nameEnd = p++;
    const size_t valueStart = p;
    while (p < s.size() && !IsSeparator(s[p])) ++p;
    if (p == valueStart) {
      ++i;
      continue;
    }
    pairs.emplace(std::string(s.substr(nameStart, nameEnd - nameStart)),
                  std::string(s.substr(valueStart, p - valueStart)));
    i = p;  // the next pair may start at the separator that ended this value
  }
  return pairs;
}

}  // namespace UriExtensions
