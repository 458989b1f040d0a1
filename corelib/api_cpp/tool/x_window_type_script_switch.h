// The "switch" statement of a script: cases compared with a value, with fall-through.
#pragma once
#include "api_cpp/tool/x_window_type_script_branch.h"

namespace qav::core {

// Its children are its cases. The value is a text, or a property path read from the window type
// when its first part names a variable; cases match as numbers (within 0.01) or as texts.
class QAV_CORE_API XWindowTypeScriptSwitch : public XWindowTypeScriptBranch
{
    Q_OBJECT

public:
    XWindowTypeScriptSwitch(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptSwitch() override;

    const QString& GetValue() const { return value_; }
    void SetValue(const QString& value) { value_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

private:
    // The switch's value: the text, or the property its path names.
    bool ReadValue(qav::entity::doorwindow::XWindowTypeEntity* windowType, const QHash<QString, QString>& variables,
                   QVariant& value, XInfo& info) const;
    bool StructureError(XInfo& info) const;
    void PrependPlace(XInfo& info) const;

    QString value_;
};

} // namespace qav::core
