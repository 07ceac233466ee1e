#pragma once
#include <string>

namespace dreamguard {

// The text-table code for a locale or language tag: "sp" for Spanish ("es", "es_ES.UTF-8",
// "es-419"), "en" for anything else.
std::string languageCodeFor(const std::string& locale);

// The device's language as a table code: on the desktop the first of LC_ALL, LC_MESSAGES and
// LANG that is set (the order the C library reads them in); in the browser navigator.language.
std::string systemLanguageCode();

}  // namespace dreamguard
