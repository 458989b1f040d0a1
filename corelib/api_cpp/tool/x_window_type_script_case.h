// A "case" or "caseDefault" block of a script switch.
#pragma once
#include "api_cpp/tool/x_window_type_script_branch.h"

namespace qav::core {

// A child of its switch; runs as a branch. The switch stops after a case whose break flag is set.
class QAV_CORE_API XWindowTypeScriptCase : public XWindowTypeScriptBranch
{
    Q_OBJECT

public:
    XWindowTypeScriptCase(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptCase() override;

    const QString& GetValue() const { return value_; }
    void SetValue(const QString& value) { value_ = value; }
    bool GetIsBreak() const { return isBreak_; }
    void SetIsBreak(bool value) { isBreak_ = value; }
    bool GetIsDefault() const { return isDefault_; }
    void SetIsDefault(bool value) { isDefault_ = value; }

private:
    QString value_;
    bool isBreak_ = false;
    bool isDefault_ = false;
};

} // namespace qav::core
