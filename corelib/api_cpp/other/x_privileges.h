// Description of one privilege type.
#pragma once
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_privileges_type.h"

namespace qav::core {

// One privilege of the built-in list or of a plug-in's list; language ids rather than texts.
class XPrivileges
{
public:
    XPrivileges() = default;
    XPrivileges(XPT_TYPE type, XLanguageContentType groupCaption, XLanguageContentType caption, int group, int index)
        : type(type), caption(caption), groupCaption(groupCaption), group(group), index(index) {}
    XPrivileges(XPT_TYPE type, bool hasParam, XLanguageContentType groupCaption, XLanguageContentType caption,
                int group, int index)
        : type(type), hasParam(hasParam), caption(caption), groupCaption(groupCaption), group(group), index(index) {}

    XPT_TYPE type = 0;
    bool hasParam = false;
    XLanguageContentType caption = 0;
    XLanguageContentType groupCaption = 0;
    int group = 0;
    int index = 0;
};

} // namespace qav::core
