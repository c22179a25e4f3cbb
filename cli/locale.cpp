// SPDX-License-Identifier: MIT
#include "cli/locale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace nash2x2::cli {

namespace {

// Works out which decimal separator a locale uses from its name and two constant tables. The name
// is cut into a lower-case language and an upper-case territory; the pair is looked up among the
// places first, then the language alone among the languages, and a point is the answer when
// neither has a row. Outside Windows the system's separator takes the same path, with the name
// read from the environment at each call. On Windows the user's setting is read once and kept. The
// views returned refer to string literals or to that kept string, not to the name passed in.
struct Separator {
    // A lower-case language, or language_TERRITORY with the territory in upper case. Find compares
    // exactly, so a row in any other case would not be reached.
    std::string_view name;
    // Text rather than a char, since some rows hold two bytes. It must not be empty, because an
    // empty result from Find means that there is no row.
    std::string_view separator;
};

// From the locale data (CLDR) of Qt 6.4: every language whose default
// separator is not the point, then every place whose separator differs
// from its language's. A test compares the whole table with Qt's.
// Languages whose numbers take a decimal separator other than the point.
constexpr std::array languageSeparators = {
    Separator{"af", ","},
    Separator{"agq", ","},
    Separator{"ar", "\xD9\xAB"},
    Separator{"ast", ","},
    Separator{"az", ","},
    Separator{"bas", ","},
    Separator{"be", ","},
    Separator{"bg", ","},
    Separator{"br", ","},
    Separator{"bs", ","},
    Separator{"ca", ","},
    Separator{"ckb", "\xD9\xAB"},
    Separator{"cs", ","},
    Separator{"da", ","},
    Separator{"de", ","},
    Separator{"dsb", ","},
    Separator{"dua", ","},
    Separator{"dyo", ","},
    Separator{"el", ","},
    Separator{"eo", ","},
    Separator{"es", ","},
    Separator{"et", ","},
    Separator{"eu", ","},
    Separator{"ewo", ","},
    Separator{"fa", "\xD9\xAB"},
    Separator{"ff", ","},
    Separator{"fi", ","},
    Separator{"fo", ","},
    Separator{"fr", ","},
    Separator{"fur", ","},
    Separator{"fy", ","},
    Separator{"gl", ","},
    Separator{"hr", ","},
    Separator{"hsb", ","},
    Separator{"hu", ","},
    Separator{"hy", ","},
    Separator{"ia", ","},
    Separator{"id", ","},
    Separator{"is", ","},
    Separator{"it", ","},
    Separator{"jgo", ","},
    Separator{"jv", ","},
    Separator{"ka", ","},
    Separator{"kab", ","},
    Separator{"kea", ","},
    Separator{"kgp", ","},
    Separator{"kk", ","},
    Separator{"kkj", ","},
    Separator{"kl", ","},
    Separator{"km", ","},
    Separator{"ks", "\xD9\xAB"},
    Separator{"ksf", ","},
    Separator{"ksh", ","},
    Separator{"ku", ","},
    Separator{"ky", ","},
    Separator{"lb", ","},
    Separator{"ln", ","},
    Separator{"lo", ","},
    Separator{"lrc", "\xD9\xAB"},
    Separator{"lt", ","},
    Separator{"lu", ","},
    Separator{"lv", ","},
    Separator{"mgh", ","},
    Separator{"mk", ","},
    Separator{"mua", ","},
    Separator{"mzn", "\xD9\xAB"},
    Separator{"nb", ","},
    Separator{"nds", ","},
    Separator{"nl", ","},
    Separator{"nmg", ","},
    Separator{"nn", ","},
    Separator{"nnh", ","},
    Separator{"os", ","},
    Separator{"pl", ","},
    Separator{"ps", "\xD9\xAB"},
    Separator{"pt", ","},
    Separator{"rn", ","},
    Separator{"ro", ","},
    Separator{"ru", ","},
    Separator{"rw", ","},
    Separator{"sah", ","},
    Separator{"sc", ","},
    Separator{"sd", "\xD9\xAB"},
    Separator{"se", ","},
    Separator{"seh", ","},
    Separator{"sg", ","},
    Separator{"shi", ","},
    Separator{"sk", ","},
    Separator{"sl", ","},
    Separator{"smn", ","},
    Separator{"sq", ","},
    Separator{"sr", ","},
    Separator{"su", ","},
    Separator{"sv", ","},
    Separator{"tg", ","},
    Separator{"tk", ","},
    Separator{"tr", ","},
    Separator{"tt", ","},
    Separator{"tzm", ","},
    Separator{"uk", ","},
    Separator{"uz", ","},
    Separator{"vi", ","},
    Separator{"wae", ","},
    Separator{"wo", ","},
    Separator{"yav", ","},
    Separator{"yrl", ","},
    Separator{"zgh", ","},
};

// Places whose separator differs from their language's.
constexpr std::array placeSeparators = {
    Separator{"ar_AE", "."},
    Separator{"ar_DZ", ","},
    Separator{"ar_EH", "."},
    Separator{"ar_LY", ","},
    Separator{"ar_MA", ","},
    Separator{"ar_TN", ","},
    Separator{"az_IR", "."},
    Separator{"de_CH", "."},
    Separator{"de_LI", "."},
    Separator{"en_AT", ","},
    Separator{"en_BE", ","},
    Separator{"en_DE", ","},
    Separator{"en_DK", ","},
    Separator{"en_FI", ","},
    Separator{"en_NL", ","},
    Separator{"en_SE", ","},
    Separator{"en_SI", ","},
    Separator{"en_ZA", ","},
    Separator{"es_419", "."},
    Separator{"es_BR", "."},
    Separator{"es_BZ", "."},
    Separator{"es_CU", "."},
    Separator{"es_DO", "."},
    Separator{"es_GT", "."},
    Separator{"es_HN", "."},
    Separator{"es_MX", "."},
    Separator{"es_NI", "."},
    Separator{"es_PA", "."},
    Separator{"es_PE", "."},
    Separator{"es_PR", "."},
    Separator{"es_SV", "."},
    Separator{"es_US", "."},
    Separator{"it_CH", "."},
    Separator{"ms_BN", ","},
    Separator{"ms_ID", ","},
    Separator{"pa_PK", "\xD9\xAB"},
    Separator{"qu_BO", ","},
    Separator{"sd_IN", "."},
    Separator{"sw_CD", ","},
    Separator{"ur_IN", "\xD9\xAB"},
    Separator{"uz_AF", "\xD9\xAB"},
};

// Scans from the front, so the tables need no sorted order, and the first of two rows with one
// name would win. The view returned points at the row's literal, so it outlives `name`, which may
// be a temporary.
std::string_view Find(std::span<const Separator> table, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(), [name](const Separator& s) { return s.name == name; });
    return found == table.end() ? std::string_view() : found->separator;
}

// Compares with ASCII ranges, so the answer does not depend on the C locale in force. The empty
// text needs its own test because all_of is true for it.
bool IsLetters(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

} // namespace

// "sr_Latn_RS@latin" loses "@latin", gives "sr", skips "Latn" and takes "RS"; no row is named
// sr_RS, so the row for "sr" answers ",". "C" becomes "c", which has no row, and answers ".".
std::string_view DecimalSeparatorOf(std::string_view localeName)
{
    // language[_Script][_TERRITORY][.codeset][@modifier]; "-" as well as "_".
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    std::string language;
    std::string territory;
    std::size_t part = 0;
    // The test is <= so that an empty last piece is still seen: an empty name makes one round and
    // is turned down as a language, and "de_" ends with an empty territory and is read as plain
    // "de".
    for (std::size_t start = 0; start <= localeName.size(); ++part) {
        // The last piece has no separator after it, so npos is brought down to the size; `start`
        // then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(localeName.find_first_of("_-", start), localeName.size());
        const std::string_view piece = localeName.substr(start, end - start);
        if (part == 0) {
            if (!IsLetters(piece))
                return ".";
            for (const char c : piece)
                language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (piece.size() != 4) { // a four-letter part is a script
            // Folding makes "de-ch" find the row "de_CH"; digits pass unchanged, as "es_419"
            // needs. The loop stops after this part, so later parts have no effect.
            for (const char c : piece)
                territory += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            break;
        }
        start = end + 1;
    }
    // The place must be asked before the language, since its row overrides: de_CH gives "."
    // although "de" gives ",". de_DE has no row of its own and falls through to the language.
    if (!territory.empty()) {
        const std::string_view place = Find(placeSeparators, language + "_" + territory);
        if (!place.empty())
            return place;
    }
    const std::string_view ofLanguage = Find(languageSeparators, language);
    // A language without a row writes a point, so only the exceptions need to be listed.
    return ofLanguage.empty() ? "." : ofLanguage;
}

std::string_view SystemDecimalSeparator()
{
#ifdef _WIN32
    // Qt's system locale on Windows reads the user's own setting, which may
    // differ from the language's default: so does the command line.
    static const std::string separator = [] {
        wchar_t wide[8] = {};
        const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 8);
        // The length counts the closing null: 0 is a failure and 1 an empty setting, and both fall
        // back to the point. Below, length - 1 leaves the null out of the conversion.
        if (length <= 1)
            return std::string(".");
        char narrow[32] = {};
        // At most 7 UTF-16 units are converted, each taking 3 bytes of UTF-8 at most, so 21 bytes
        // fit in the 32. No null is written, hence the string is built from the byte count.
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, narrow, sizeof narrow, nullptr, nullptr);
        return bytes > 0 ? std::string(narrow, static_cast<std::size_t>(bytes)) : std::string(".");
    }();
    // The string is static, so the view stays valid after the return; a setting changed while the
    // program runs is not noticed.
    return separator;
#else
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable); // NOLINT(concurrency-mt-unsafe): read before any thread
        // An empty variable counts as unset and the next one is tried. The first that is not empty
        // decides alone: LC_ALL=C gives "." even when LANG names a German locale.
        if (value != nullptr && *value != '\0')
            return DecimalSeparatorOf(value);
    }
    return ".";
#endif
}

} // namespace nash2x2::cli
