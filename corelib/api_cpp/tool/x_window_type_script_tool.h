// The window-type script language: statement list, statement tree and the run on a window type.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_map.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

namespace qav::entity::doorwindow {
class XPolylineEntity;
class XSubWindowTypeEntity;
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav::core {

class XWindowTypeScriptBase;
class XWindowTypeScriptBranch;

// Parses a script into a tree of statement nodes and runs it on an outline polygon of a window type
// and on every region nested in it. One tool serves any number of runs on one thread; it keeps only
// its two lists between runs.
class QAV_CORE_API XWindowTypeScriptTool : public QObject
{
    Q_OBJECT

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

    // Bounds of a script from outside: statements of one text, blocks open at once (the tree's depth,
    // so running and destroying it cannot exhaust the stack), and the default number of statements
    // one run may execute (nested loops multiply).
    static constexpr int MAX_STATEMENTS = 100000;
    static constexpr int MAX_OPEN_BLOCKS = 64;
    static constexpr int DEFAULT_EXECUTION_LIMIT = 1000000;

    using StatementMap = XMap<int, QVector<QString>>;

    XWindowTypeScriptTool();
    XWindowTypeScriptTool(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& windowTypes,
                          const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& subWindowTypes);
    ~XWindowTypeScriptTool() override;

    // The window types `create` may nest as sub window types, and the sub window types in use for
    // its nesting check; neither is owned.
    void SetWindowTypeList(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& list) { windowTypes_ = list; }
    const QList<qav::entity::doorwindow::XWindowTypeEntity*>& GetWindowTypeList() const { return windowTypes_; }
    void SetSubWindowTypeList(const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& list) { subWindowTypes_ = list; }
    const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& GetSubWindowTypeList() const { return subWindowTypes_; }

    // The first sort number of script formulas, shared by every tool.
    static void SetFormulaSortBegin(int sort);
    static int GetFormulaSortBegin();

    // How many statements one run may execute before it stops with a message.
    void SetExecutionLimit(int limit) { executionLimit_ = limit; }
    int GetExecutionLimit() const { return executionLimit_; }
    // Counts one executed statement of the current run; false once the run's limit is passed.
    bool CountExecution() { return ++executed_ <= executionLimit_; }

    // Parses `script` and runs it on `polyline` and its nested regions; the outcome is also left in
    // the function-result flag of info, with the messages.
    bool Begin(qav::entity::doorwindow::XWindowTypeEntity* windowType, qav::entity::doorwindow::XPolylineEntity* polyline,
               const QString& script, XInfo& info);

    // Appends the numbered statements of the text: (line, [statement + ";", keyword, arguments...]).
    void GetScriptByList(const QString& text, StatementMap& statements);
    // Builds the statement tree under `root`; the outcome is the function-result flag of info.
    void BeginParse(const StatementMap& statements, XWindowTypeScriptBranch* root, XInfo& info);

signals:
    void SendCommandMsg(qav::core::XInfo& info);

private:
    void RecursionBeginExecute(XWindowTypeScriptBranch& root, qav::entity::doorwindow::XWindowTypeEntity* windowType,
                               qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                               XInfo& info);
    // One statement of BeginParse; false (with the messages in info) when it is refused.
    bool ParseStatement(int line, int index, const QVector<QString>& statement, XWindowTypeScriptBranch*& current,
                        XInfo& info);
    bool ParseCase(int line, int index, const QVector<QString>& statement, bool isDefault,
                   XWindowTypeScriptBranch*& current, XInfo& info);
    bool ParseElse(int line, int index, const QVector<QString>& statement, bool isElseIf,
                   XWindowTypeScriptBranch*& current, XInfo& info);
    // Makes `block` current, refused when it opens one block more than the bound allows.
    bool Open(XWindowTypeScriptBranch* block, XWindowTypeScriptBranch*& current, XInfo& info);

    QList<qav::entity::doorwindow::XWindowTypeEntity*> windowTypes_;          // not owned
    QList<qav::entity::doorwindow::XSubWindowTypeEntity*> subWindowTypes_;    // not owned
    int executionLimit_ = DEFAULT_EXECUTION_LIMIT;
    int executed_ = 0;
    static int FORMULA_SORT_BEGIN;
};

} // namespace qav::core
