// A statement node without a body: the base of set, cf, create and output.
#pragma once
#include "api_cpp/tool/x_window_type_script_base.h"

namespace qav::core {

// Leaves are children of the block that is current when they are read and never become current.
class QAV_CORE_API XWindowTypeScriptLeaf : public XWindowTypeScriptBase
{
    Q_OBJECT

public:
    XWindowTypeScriptLeaf(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptLeaf() override;
};

} // namespace qav::core
