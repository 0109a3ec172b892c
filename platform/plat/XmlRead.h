#pragma once
// Strict attribute reading shared by the atlas and font parsers.
#include <string>

#include <pugixml.hpp>

namespace plat::xml {

/// Parses xmlText; throws AssetError "<source>: malformed XML: ..." on failure.
void load(pugi::xml_document& doc, const std::string& xmlText, const std::string& source);

/// A number attribute. Missing or unreadable: AssetError "<source>: <what>: ..." unless a fallback is given.
float number(const pugi::xml_node& n, const char* attr, const std::string& source, const std::string& what);
float number(const pugi::xml_node& n, const char* attr, const std::string& source, const std::string& what,
             float fallback);

} // namespace plat::xml
