// Description of one privilege type.
#pragma once
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_privileges_type.h"

namespace qav::core {

// One privilege of the built-in list or of a plug-in's list; language ids rather than texts.
// Plug-ins build their descriptors with these constructors: the group title comes before the title.
class XPrivileges
{
public:
    XPrivileges() = default;
    XPrivileges(XPT_TYPE type, XLanguageContentType groupTitle, XLanguageContentType title, int group, int index)
        : type(type), title(title), groupTitle(groupTitle), group(group), index(index) {}
    XPrivileges(XPT_TYPE type, bool isParam, XLanguageContentType groupTitle, XLanguageContentType title,
                int group, int index)
        : type(type), isParam(isParam), title(title), groupTitle(groupTitle), group(group), index(index) {}

    XPT_TYPE type = 0;
    // The privilege carries approval parameters (per-approval and monthly limits).
    bool isParam = false;
    XLanguageContentType title = 0;
    XLanguageContentType groupTitle = 0;
    int group = 0;
    int index = 0;
};

} // namespace qav::core
