// One command of the typed command line.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_language.h"
#include <QString>

namespace qav::core {

// A command word with its abbreviations and help text, as the command-string service lists them.
struct STR_COMMAND_ENTITY
{
    STR_COMMAND_ENTITY(XCommandType commandType, XLanguageContentType title, const QString& longKey,
                       const QString& shortKey, XLanguageContentType format)
        : commandType(commandType), title(title), format(format), longKey(longKey), shortKey(shortKey)
    {
    }

    XCommandType commandType = 0;
    XLanguageContentType title = 0;
    XLanguageContentType format = 0; // help text giving the line's format
    QString longKey;                 // full command word ("NewProject")
    QString shortKey;                // abbreviation ("NP")
    QString customKey;               // the user's own abbreviation, merged from the user's settings
    QString remark;                  // the format text with the custom key worked in
};

} // namespace qav::core
