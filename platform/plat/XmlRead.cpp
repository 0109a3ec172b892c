/*
 * Loads XML text and reads number attributes from its nodes, turning each failure it detects into
 * an AssetError that names the source.
 */
#include "plat/XmlRead.h"

#include <cmath>
#include <cstdlib>

#include "plat/Assets.h"

namespace plat::xml {

void load(pugi::xml_document& doc, const std::string& xmlText, const std::string& source) {
    const pugi::xml_parse_result res = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!res)
        throw AssetError(source + ": malformed XML: " + res.description() + " at offset " +
                         std::to_string(res.offset));
}

namespace {

bool parse(const pugi::xml_node& n, const char* attr, float& out) {
    const pugi::xml_attribute a = n.attribute(attr);
    if (!a) return false;
    const char* text = a.value();
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    // The whole text must be one finite number: "12px" stops at the p, an empty value leaves end
    // at its start, and "1e99" overflows to infinity.
    if (end == text || *end != '\0' || !std::isfinite(v))
        throw std::invalid_argument(text);
    out = v;
    return true;
}

} // namespace

float number(const pugi::xml_node& n, const char* attr, const std::string& source, const std::string& what) {
    float v = 0;
    try {
        if (parse(n, attr, v)) return v;
    } catch (const std::invalid_argument& e) {
        // The exception's text is the raw attribute value, passed on by parse.
        throw AssetError(source + ": " + what + ": attribute " + attr + " is not a number: \"" + e.what() + "\"");
    }
    throw AssetError(source + ": " + what + ": attribute " + attr + " is missing");
}

float number(const pugi::xml_node& n, const char* attr, const std::string& source, const std::string& what,
             float fallback) {
    // The fallback covers absence alone; an attribute that is present but unreadable still throws.
    if (!n.attribute(attr)) return fallback;
    return number(n, attr, source, what);
}

} // namespace plat::xml
