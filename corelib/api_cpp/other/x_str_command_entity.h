// One command of the typed command line.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_language.h"
#include <QString>

namespace qav::core {

// A command word with its abbreviation, the user's own string and the help text, as the
// command-string service lists them. Plain copyable record.
struct STR_COMMAND_ENTITY
{
    STR_COMMAND_ENTITY(XCommandType commandType, XLanguageContentType nameContentType, const QString& longCommand,
                       const QString& shortCommand, XLanguageContentType formatContentType)
        : commandType(commandType), nameContentType(nameContentType), formatContentType(formatContentType),
          longCommand(longCommand), shortCommand(shortCommand)
    {
    }

    XCommandType commandType = 0;
    XLanguageContentType nameContentType = 0;
    XLanguageContentType formatContentType = 0; // help text giving the line's format
    QString longCommand;                        // full command word ("NewProject")
    QString shortCommand;                       // abbreviation ("NP")
    QString customCommand;                      // the user's own string; empty when none
    QString remark;                             // the format text with the custom string worked in
    // Completion scratch mark of the command line: 0 none, 1 long key, 2 short key, 3 custom string.
    int matchKind = 0;
};

} // namespace qav::core
