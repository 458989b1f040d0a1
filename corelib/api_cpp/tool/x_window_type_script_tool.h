// The window-type script language.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Interpreter of window-type scripts; so far the keywords of the language.
class QAV_CORE_API XWindowTypeScriptTool
{
public:
    static const QString XWTST_for;
    static const QString XWTST_endFor;
    static const QString XWTST_create;
    static const QString XWTST_switch;
    static const QString XWTST_endSwitch;
    static const QString XWTST_case;
    static const QString XWTST_caseBreak;
    static const QString XWTST_caseDefault;
    static const QString XWTST_cf;
    static const QString XWTST_if;
    static const QString XWTST_elseIf;
    static const QString XWTST_else;
    static const QString XWTST_endIf;
    static const QString XWTST_output;
    static const QString XWTST_set;
};

} // namespace qav::core
