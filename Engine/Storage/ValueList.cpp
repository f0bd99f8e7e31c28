/*
 * Turns plist XML into a Value and back. For reading, parse walks the loaded document together
 * with parseMap and parseVector, which call it again for what they hold; one bad element makes
 * them all return nullopt up to the root, so no partial value comes out. For writing, append
 * builds the tree by recursion, and the finished text is handed over in one piece.
 */
#include "Engine/Storage/ValueList.h"

#include <pugixml.hpp>
#include <sstream>

#include "Engine/Base/Log.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

// Bounds the recursion, so that a deeply nested file cannot use up the stack. The root is at 0, so
// an element at depth 64 is still read and one at 65 fails the file.
constexpr int kMaxDepth = 64;

std::optional<Value> parse(pugi::xml_node element, int depth);

std::optional<Value> parseVector(pugi::xml_node array, int depth) {
    ValueVector items;
    for (pugi::xml_node child : array.children()) {
        auto item = parse(child, depth + 1);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return Value(std::move(items));
}

std::optional<Value> parseMap(pugi::xml_node dict, int depth) {
    ValueMap entries;
    // Keys and values alternate as siblings, hence the step of two. A last key without a value
    // leads to a null node, whose empty name parse refuses; of two equal keys the later wins.
    for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
        auto entry = parse(key.next_sibling(), depth + 1);
        if (std::string_view(key.name()) != "key" || !entry) return std::nullopt;
        entries[key.child_value()] = std::move(*entry);
    }
    return Value(std::move(entries));
}

std::optional<Value> parse(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (depth > kMaxDepth) return std::nullopt;
    if (kind == "dict") return parseMap(element, depth);
    if (kind == "array") return parseVector(element, depth);
    if (kind == "true" || kind == "false") return Value(kind == "true");
    // Numbers use Value's own conversions: an integer of 3000000000 becomes 2147483647, and an
    // empty one 0.
    const Value text(element.child_value());
    if (kind == "string") return text;
    if (kind == "integer") return Value(text.asInt());
    if (kind == "real") return Value(text.asDouble());
    return std::nullopt;
}

void appendText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

void append(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
        // Null has no element of its own, so it reads back as an empty string, not as null.
        case Value::Type::Null:
        case Value::Type::String:
            return appendText(parent, "string", value.asString());
        case Value::Type::Int:
            return appendText(parent, "integer", value.asString());
        case Value::Type::Real:
            return appendText(parent, "real", value.asString());
        case Value::Type::Bool:
            parent.append_child(value.asString().c_str());
            return;
        case Value::Type::Vector: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Value& item : value.asVector()) append(array, item);
            return;
        }
        case Value::Type::Map: {
            const pugi::xml_node dict = parent.append_child("dict");
            for (const auto& [key, entry] : value.asMap()) {
                appendText(dict, "key", key);
                append(dict, entry);
            }
            return;
        }
    }
}

}  // namespace

Value readValueList(const std::string& name) {
    const auto bytes = files::read(name);
    if (!bytes) return {};
    pugi::xml_document document;
    if (document.load_buffer(bytes->data(), bytes->size())) {
        // Without a plist element or a root value this is a null node, which parse refuses like an
        // unknown element.
        if (auto root = parse(document.child("plist").first_child(), 0)) return std::move(*root);
    }
    log::error("damaged value list \"%s\"", name.c_str());
    return {};
}

bool writeValueList(const std::string& path, const Value& root) {
    pugi::xml_document document;
    append(document.append_child("plist"), root);
    std::ostringstream text;
    document.save(text);
    return files::write(path, text.str());
}

}  // namespace engine
