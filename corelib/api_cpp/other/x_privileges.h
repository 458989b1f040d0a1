// Description of one privilege type.
#pragma once
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_privileges_type.h"

namespace qav::core {

// A privilege of the built-in list or of a plug-in's list, with its caption and place in its group.
// Note the argument order of the constructors: group caption before caption.
struct XPrivileges
{
    XPrivileges() = default;
    XPrivileges(XPT_TYPE type, XLanguageContentType groupCaption, XLanguageContentType caption, int group, int index)
        : XPrivileges(type, false, groupCaption, caption, group, index)
    {
    }
    XPrivileges(XPT_TYPE type, bool hasParam, XLanguageContentType groupCaption, XLanguageContentType caption,
                int group, int index)
        : type(type), hasParam(hasParam), caption(caption), groupCaption(groupCaption), group(group), index(index)
    {
    }

    XPT_TYPE type = 0;
    bool hasParam = false; // the privilege carries parameters (amount limits)
    XLanguageContentType caption = 0;
    XLanguageContentType groupCaption = 0;
    int group = 0; // -1 none, 0 project ...
    int index = 0; // position within the group
};

} // namespace qav::core
