#pragma once
#include <map>
#include <string>

#include "localization/language_choose.h"

namespace Zenthar {

/// Reads a language table's XML into `into`: every child element of the document element, in
/// document order, as (element name, its text). Throws platform::BadInput naming `file` (and the
/// key) for malformed XML, which adds nothing, and for a name that occurs twice, which ends the
/// reading with the entries before it kept.
void ReadLanguageTable(const std::string& xml, const std::string& file,
                       std::map<std::string, std::string>& into);

/// Reads the table "Localize/<languageName>" into `into` as ReadLanguageTable does; a missing
/// or unreadable file throws platform::BadInput naming it.
void LoadLanguageTable(const std::string& languageName, std::map<std::string, std::string>& into);

/// Checks a shipped or overlaid table as a whole: readable, every Key present with a non-empty
/// text of at most 2000 characters, no element that is no Key. Throws platform::BadInput naming
/// the file and the key.
void ValidateLanguageTable(LanguageChoose language);

}  // namespace Zenthar
