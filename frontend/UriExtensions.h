#pragma once
// Reads the name=value pairs of a link, such as a referral link. Links come
// from outside the game, so this never throws, never recurses and takes time
// in proportion to the link's length, however the link is made.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace UriExtensions {

using QueryMap = std::map<std::string, std::string, std::less<>>;

// The path and query of a link: the scheme, the authority ("//host:port")
// and the fragment ("#...") dropped. A link without a scheme is taken as a
// path already.
std::string_view PathAndQuery(std::string_view uri);

// Every pair that follows a '?' or an '&' in the path and query: a name that
// starts with a letter, digit or '_' and goes on with those or '.', then '=',
// then a value of at least one character running up to the next '?' or '&'.
// Values are kept as written (not percent-decoded). A name given twice keeps
// its first value, so a pair appended to a link cannot replace one before it.
QueryMap ParseQueryString(std::string_view uri);

}  // namespace UriExtensions
