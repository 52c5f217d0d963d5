/*
 * Converts UTF-8 to ICU's UTF-16 strings, maps case there under the caller's locale and converts
 * the result back. Upper and lower case map the whole string at once; the other two mappings first
 * cut it with a break iterator, into characters or words, and return the input unchanged when ICU
 * cannot supply one.
 */
#include "platform/text/case_mapping.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

/// Whether `word` has a cased letter and no lower-case or title-case one.
bool AllCapitals(const icu::UnicodeString& word) {
    bool cased = false;
    // Steps by code point, so a letter stored as two UTF-16 units is tested once and whole.
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
        const UChar32 c = word.char32At(i);
        if (u_islower(c) || u_istitle(c)) return false;
        cased = cased || u_isupper(c);
    }
    return cased;
}

// Returns null when ICU fails. The iterator keeps a reference to `text`, which must outlive it and
// stay unmodified while it is in use.
std::unique_ptr<icu::BreakIterator> Breaker(bool words, const icu::Locale& locale,
                                            const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        words ? icu::BreakIterator::createWordInstance(locale, status)
              : icu::BreakIterator::createCharacterInstance(locale, status));
    if (U_FAILURE(status)) return nullptr;
    breaker->setText(text);
    return breaker;
}

}  // namespace

std::string UpperCase(std::string_view text, const char* locale) {
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale(locale)));
}

std::string LowerCase(std::string_view text, const char* locale) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale(locale)));
}

std::string UpperFirstCharacter(std::string_view text, const char* locale) {
    const icu::Locale where(locale);
    icu::UnicodeString unicode = FromUtf8(text);
    const auto breaker = Breaker(/*words=*/false, where, unicode);
    if (!breaker || unicode.isEmpty()) return std::string(text);
    breaker->first();
    // A UTF-16 offset: "e" followed by a combining accent gives 2, so both are upper-cased
    // together.
    const int32_t end = breaker->next();
    icu::UnicodeString first(unicode, 0, end);
    return ToUtf8(first.toUpper(where).append(unicode, end, unicode.length() - end));
}

std::string TitleCase(std::string_view text, const char* locale) {
    const icu::Locale where(locale);
    const icu::UnicodeString unicode = FromUtf8(text);
    const auto breaker = Breaker(/*words=*/true, where, unicode);
    if (!breaker) return std::string(text);
    icu::UnicodeString out;
    // Spaces and punctuation come out as pieces too, so joining the pieces rebuilds the whole
    // text: "NASA launch" splits into "NASA", " " and "launch" and becomes "NASA Launch".
    for (int32_t start = breaker->first(), end = breaker->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaker->next()) {
        icu::UnicodeString word(unicode, start, end - start);
        // Each piece is titled on its own, so the title break iterator is not needed.
        out.append(AllCapitals(word) ? word : word.toTitle(nullptr, where));
    }
    return ToUtf8(out);
}

}  // namespace platform
