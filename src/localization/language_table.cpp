#include "localization/language_table.h"

#include <pugixml.hpp>

#include <algorithm>

#include "localization/key.h"
#include "platform/base/exit_error.h"
#include "platform/io/resources.h"

namespace Zenthar {
namespace {

constexpr const char* kExtension = ".xml";

/// The longest label a table may hold, in characters. The shipped labels stay under 40; laying
/// out one of hundreds of thousands would take gigabytes.
constexpr size_t kMaxLabelCharacters = 2000;

/// The characters of UTF-8 `text`: every byte that does not continue a character.
size_t CharacterCount(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
}

/// Every piece of text inside `node`, in document order, as a DOM's inner text is. Walked
/// without recursion, so no nesting depth can exhaust the stack.
std::string InnerText(const pugi::xml_node node) {
    std::string text;
    pugi::xml_node at = node.first_child();
    while (at) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) text += at.value();
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at != node && !at.next_sibling()) at = at.parent();
        if (at == node) break;
        at = at.next_sibling();
    }
    return text;
}

std::string PathOf(const std::string& languageName) {
    return "Localize/" + languageName;
}

}  // namespace

void ReadLanguageTable(const std::string& xml, const std::string& file,
                       std::map<std::string, std::string>& into) {
    pugi::xml_document document;
    // No DTD and no entity beyond XML's own is expanded.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed)
        throw platform::BadInput(file + ": offset " + std::to_string(parsed.offset) +
                                 ": not well-formed XML: " + parsed.description());
    const pugi::xml_node root = document.document_element();
    if (!root) throw platform::BadInput(file + ": no document element");
    for (const pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element) continue;
        if (!into.emplace(entry.name(), InnerText(entry)).second)
            throw platform::BadInput(file + ": " + entry.name() + ": the key occurs twice");
    }
}

void LoadLanguageTable(const std::string& languageName, std::map<std::string, std::string>& into) {
    const std::string path = PathOf(languageName);
    ReadLanguageTable(platform::Resources::ReadText(path, kExtension),
                      platform::Resources::DisplayName(path, kExtension), into);
}

void ValidateLanguageTable(LanguageChoose language) {
    const std::string name(platform::NameOf(language));
    const std::string file = platform::Resources::DisplayName(PathOf(name), kExtension);
    std::map<std::string, std::string> table;
    LoadLanguageTable(name, table);
    for (const auto& [key, text] : table) {
        if (!platform::EnumFromName<Key>(key))
            throw platform::BadInput(file + ": " + key + ": no such key");
        if (text.empty()) throw platform::BadInput(file + ": " + key + ": the text is empty");
        if (CharacterCount(text) > kMaxLabelCharacters)
            throw platform::BadInput(file + ": " + key + ": the text is longer than " +
                                     std::to_string(kMaxLabelCharacters) + " characters");
    }
    for (const char* key : platform::EnumNames<Key>::names)
        if (!table.contains(key)) throw platform::BadInput(file + ": " + key + ": missing");
}

}  // namespace Zenthar
