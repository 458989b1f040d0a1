// The root class of the statement nodes of a window-type script.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

namespace qav::entity::doorwindow {
class XPolylineEntity;
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav::core {

class XWindowTypeScriptTool;

// One statement of a parsed script: the tool that built it, its parent node and where it came from
// (line number, position in the statement list, statement text); BeginExecute runs it.
class QAV_CORE_API XWindowTypeScriptBase : public QObject
{
    Q_OBJECT

public:
    XWindowTypeScriptBase(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptBase() override;

    XWindowTypeScriptTool* GetScriptTool() const { return tool_; }
    XWindowTypeScriptBase* GetParentNode() const { return parentNode_; }
    void SetParentNode(XWindowTypeScriptBase* parent) { parentNode_ = parent; }
    int GetLineNumber() const { return lineNumber_; }
    int GetStatementIndex() const { return statementIndex_; }
    const QString& GetStatementText() const { return statementText_; }
    void SetStatementText(const QString& text) { statementText_ = text; }

    // Runs the statement on `region` of the window type; false stops the run (messages in info).
    virtual bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                              qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                              XInfo& info);

    // The text with every name token that names a variable replaced by its value, in one pass: each
    // token is looked up once and values are not scanned again, so the result does not depend on the
    // table's order. Tokens are runs of ASCII letters, digits and "_", or such a run in square
    // brackets ("[i]"), which only a bracketed name matches.
    static QString SubstituteVariables(const QString& text, const QHash<QString, QString>& variables);
    // Evaluates an expression against the window type's parameter table and sub-entities; an empty
    // expression is 0. On failure the evaluator's messages are in info.
    static bool Evaluate(qav::entity::doorwindow::XWindowTypeEntity* windowType, const QString& expression,
                         QVariant& result, XInfo& info);
    // "在第N行" (text 10359) and ",脚本:" + statement text (text 1251).
    static QString PositionPart(int lineNumber);
    static QString ScriptPart(const QString& statementText);

signals:
    void SendCommandMsg(qav::core::XInfo& info);

protected:
    QString PositionPart() const { return PositionPart(lineNumber_); }
    QString ScriptPart() const { return ScriptPart(statementText_); }
    // Appends the position part and the script part.
    void AppendPlace(XInfo& info) const;

private:
    XWindowTypeScriptTool* tool_;              // not owned
    XWindowTypeScriptBase* parentNode_ = nullptr; // not owned
    int lineNumber_;
    int statementIndex_;
    QString statementText_;
};

} // namespace qav::core
