// The window-type script parser: text to numbered statements, statements to a tree of nodes.
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_window_type_script_case.h"
#include "api_cpp/tool/x_window_type_script_cf.h"
#include "api_cpp/tool/x_window_type_script_create.h"
#include "api_cpp/tool/x_window_type_script_else.h"
#include "api_cpp/tool/x_window_type_script_for.h"
#include "api_cpp/tool/x_window_type_script_if.h"
#include "api_cpp/tool/x_window_type_script_output.h"
#include "api_cpp/tool/x_window_type_script_set.h"
#include "api_cpp/tool/x_window_type_script_switch.h"
#include "api_cpp/tool/x_window_type_script_tool.h"

namespace qav::core {

namespace {

// The text without its comment blocks: each "/*" up to the first "*/" after it, across lines. A
// "/*" that no "*/" follows stays, and so does the rest of the text.
QString WithoutCommentBlocks(const QString& text)
{
    QString out;
    int from = 0;
    for (;;) {
        const int begin = text.indexOf(QLatin1String("/*"), from);
        if (begin < 0)
            break;
        const int end = text.indexOf(QLatin1String("*/"), begin + 2);
        if (end < 0)
            break;
        out += text.midRef(from, begin - from);
        from = end + 2;
    }
    out += text.midRef(from);
    return out;
}

// Walks from `node` through its parents to the first that `accept` takes; null when none does.
template <typename Accept>
XWindowTypeScriptBase* WalkOutward(XWindowTypeScriptBase* node, Accept accept)
{
    // The starting node is tested too, so a block that is itself current can be found.
    for (; node; node = node->GetParentNode()) {
        if (accept(node))
            return node;
    }
    return nullptr;
}

template <typename T>
T* WalkOutwardTo(XWindowTypeScriptBase* node)
{
    // The cast is valid because the predicate has already confirmed the type; a null result stays
    // null.
    return static_cast<T*>(WalkOutward(node, [](XWindowTypeScriptBase* n) { return qobject_cast<T*>(n) != nullptr; }));
}

QString LineText(XLanguageContentType id, int line) { return XLanguage::Tr(id).arg(line); }

// The block that takes the statements after a closing keyword: the parent of the closed block.
XWindowTypeScriptBranch* ParentBlock(XWindowTypeScriptBase* node)
{
    // Null when the node has no parent or its parent is not a branch.
    return qobject_cast<XWindowTypeScriptBranch*>(node->GetParentNode());
}

} // namespace

// Lines are split before semicolons, so a statement cannot run over a line end, while one line can
// hold several statements, all with the same number. "if x; # note; endIf;" gives two statements,
// since a '#' piece is skipped only up to the next semicolon.
void XWindowTypeScriptTool::GetScriptByList(const QString& text, StatementMap& statements)
{
    const QStringList lines = WithoutCommentBlocks(text).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QStringList pieces = lines.at(n).split(QLatin1Char(';'));
        // The last piece is what follows the final semicolon and is never read as a statement, so
        // each statement needs its own ';'.
        for (int p = 0; p + 1 < pieces.size(); ++p) {
            QString piece = pieces.at(p).trimmed();
            piece.remove(QLatin1Char('\t'));
            if (piece.isEmpty() || piece.startsWith(QLatin1Char('#')))
                continue;
            // Words are separated by spaces alone, so an argument cannot contain one: "set a = 1"
            // yields three arguments and is refused later by the count check.
            const QStringList words = piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            QVector<QString> statement;
            statement.reserve(words.size() + 1);
            // The full text takes place 0, which puts the keyword at 1 and the first argument at
            // 2. ParseStatement relies on this layout.
            statement.append(piece + QLatin1Char(';'));
            for (const QString& word : words)
                statement.append(word);
            statements.Append(n + 1, statement);
        }
    }
}

void XWindowTypeScriptTool::BeginParse(const StatementMap& statements, XWindowTypeScriptBranch* root, XInfo& info)
{
    // Starts as failed, so each early return below reports failure without setting the flag again.
    info.SetIsFunResult(false);
    const QList<int>& lines = statements.GetKeys();
    const QList<QVector<QString>>& values = statements.GetValues();
    // Exactly MAX_STATEMENTS entries pass. With one more, the entry at index MAX_STATEMENTS exists
    // and is the first in excess, so its line can be named.
    if (lines.size() > MAX_STATEMENTS) {
        info.Append(QStringLiteral("脚本语句超过%1条，在第%2行。").arg(MAX_STATEMENTS).arg(lines.at(MAX_STATEMENTS)));
        return;
    }
    // The open block that receives the next statement. ParseStatement moves it inward on opening
    // keywords and outward on closing ones.
    XWindowTypeScriptBranch* current = root;
    for (int i = 0; i < lines.size(); ++i) {
        if (!ParseStatement(lines.at(i), i, values.at(i), current, info))
            return;
    }
    info.SetIsFunResult(true);
}

// The block must already be attached to its parent, because the depth is counted by walking up to
// the root. A block directly under the root has depth 1, so depth 64 is accepted and 65 refused.
// An elseIf or else hangs from its if and so counts one level deeper than it. On refusal current
// stays as it was.
bool XWindowTypeScriptTool::Open(XWindowTypeScriptBranch* block, XWindowTypeScriptBranch*& current, XInfo& info)
{
    int depth = 0;
    for (XWindowTypeScriptBase* node = block; node->GetParentNode(); node = node->GetParentNode())
        ++depth;
    if (depth > MAX_OPEN_BLOCKS) {
        info.Append(QStringLiteral("脚本嵌套的语句块超过%1层").arg(MAX_OPEN_BLOCKS));
        info.Append(XWindowTypeScriptBase::PositionPart(block->GetLineNumber()));
        info.Append(XWindowTypeScriptBase::ScriptPart(block->GetStatementText()));
        return false;
    }
    current = block;
    return true;
}

// Each branch checks the number of words before it creates a node or reads an argument, since
// statement.at needs a valid index. Leaves are appended and leave current alone; opening keywords
// append first and then call Open.
bool XWindowTypeScriptTool::ParseStatement(int line, int index, const QVector<QString>& statement,
                                           XWindowTypeScriptBranch*& current, XInfo& info)
{
    // Counts the full text and the keyword as well, so the number of arguments is b - 2; "b < 4"
    // asks for at least two.
    const int b = statement.size();
    const QString& keyword = statement.at(1);
    const QString& text = statement.at(0);
    auto place = [&](XInfo& target) {
        target.Append(XWindowTypeScriptBase::PositionPart(line));
        target.Append(XWindowTypeScriptBase::ScriptPart(text));
    };
    auto refuse = [&](XLanguageContentType id) {
        info.Append(id);
        place(info);
        return false;
    };
    auto refuseText = [&](const QString& message) {
        info.Append(message);
        place(info);
        return false;
    };
    // Returns the pointer with its own type, so the caller can go on to the setters of that node
    // class.
    auto make = [&](auto* node) {
        node->SetStatementText(text);
        return node;
    };

    if (keyword == XWTST_for) {
        if (b < 4) {
            info.Append(LineText(10346, line));
            return false;
        }
        auto* node = make(new XWindowTypeScriptFor(this, line, index));
        node->SetTraversalObject(statement.at(2));
        node->SetLoopVariable(statement.at(3));
        if (b > 4)
            node->SetIndexVariable(statement.at(4));
        current->AppendChild(node);
        return Open(node, current, info);
    }
    if (keyword == XWTST_endFor) {
        // Finds the innermost enclosing loop and closes everything inside it as well: after "for"
        // and an "if" without endIf, endFor still returns to the block that holds the loop.
        auto* loop = WalkOutwardTo<XWindowTypeScriptFor>(current);
        if (!loop) {
            info.Append(LineText(10352, line));
            return false;
        }
        current = ParentBlock(loop);
        return true;
    }
    if (keyword == XWTST_cf) {
        if (b != 3 && b != 4) {
            info.Append(LineText(10353, line));
            return false;
        }
        auto* node = make(new XWindowTypeScriptCf(this, line, index));
        node->SetFormula(statement.at(2));
        if (b > 3)
            node->SetRemark(statement.at(3));
        current->AppendChild(node);
        return true;
    }
    if (keyword == XWTST_create) {
        if (b < 4)
            return refuse(10348);
        auto* node = make(new XWindowTypeScriptCreate(this, line, index));
        node->SetTypeName(statement.at(2));
        node->SetObjectName(statement.at(3));
        if (b > 4)
            node->SetThirdArgument(statement.at(4));
        if (b > 5)
            node->SetFourthArgument(statement.at(5));
        current->AppendChild(node);
        return true;
    }
    if (keyword == XWTST_output) {
        if (b < 3)
            return refuseText(QStringLiteral("输出语句需要参数，格式：output [类型] 消息"));
        auto* node = make(new XWindowTypeScriptOutput(this, line, index));
        // A single argument is the message and the kind stays unset, which BeginExecute reports as
        // plain information. With two or more, the first is the kind and the second the message.
        if (b == 3) {
            node->SetMessage(statement.at(2));
        } else {
            node->SetKind(statement.at(2));
            node->SetMessage(statement.at(3));
        }
        // Chains signal to signal, so whoever listens to the tool receives the output without
        // knowing the nodes, which are created anew for each parse.
        connect(node, &XWindowTypeScriptBase::SendCommandMsg, this, &XWindowTypeScriptTool::SendCommandMsg);
        current->AppendChild(node);
        return true;
    }
    if (keyword == XWTST_set) {
        // The count must be exact: a space inside the expression would split it into more words,
        // and accepting those would assign a cut-off expression.
        if (b != 3)
            return refuseText(QStringLiteral("赋值语句需要一个参数，格式：set 变量或属性=表达式"));
        auto* node = make(new XWindowTypeScriptSet(this, line, index));
        node->SetAssignment(statement.at(2));
        current->AppendChild(node);
        return true;
    }
    if (keyword == XWTST_switch) {
        if (b != 3)
            return refuse(10351);
        auto* node = make(new XWindowTypeScriptSwitch(this, line, index));
        node->SetValue(statement.at(2));
        current->AppendChild(node);
        return Open(node, current, info);
    }
    if (keyword == XWTST_endSwitch) {
        auto* node = WalkOutwardTo<XWindowTypeScriptSwitch>(current);
        if (!node)
            return refuseText(QStringLiteral("endSwitch语句没有匹配的switch语句"));
        current = ParentBlock(node);
        return true;
    }
    if (keyword == XWTST_case) {
        // Checked here because ParseCase reads the argument without testing for it.
        if (b != 3)
            return refuse(10351);
        return ParseCase(line, index, statement, false, current, info);
    }
    if (keyword == XWTST_caseDefault)
        return ParseCase(line, index, statement, true, current, info);
    if (keyword == XWTST_caseBreak) {
        // Finds the innermost case, even from a block still open inside it. The switch then
        // becomes current, so the next statement should be a case, caseDefault or endSwitch;
        // anything appended directly to the switch is not a case and fails when the run reaches
        // it.
        auto* node = WalkOutwardTo<XWindowTypeScriptCase>(current);
        if (!node) {
            info.Append(LineText(10357, line));
            return false;
        }
        node->SetIsBreak(true);
        current = ParentBlock(node);
        return true;
    }
    if (keyword == XWTST_if) {
        if (b != 3)
            return refuse(10351);
        auto* node = make(new XWindowTypeScriptIf(this, line, index));
        node->SetCondition(statement.at(2));
        current->AppendChild(node);
        return Open(node, current, info);
    }
    if (keyword == XWTST_elseIf) {
        // ParseElse reads the condition at index 2 without a check of its own.
        if (b != 3)
            return refuse(10351);
        return ParseElse(line, index, statement, true, current, info);
    }
    if (keyword == XWTST_else)
        return ParseElse(line, index, statement, false, current, info);
    if (keyword == XWTST_endIf) {
        // The current block may be the first if, one of its elseIf nodes or its else, so both
        // classes end the walk.
        XWindowTypeScriptBase* node = WalkOutward(current, [](XWindowTypeScriptBase* n) {
            return qobject_cast<XWindowTypeScriptIf*>(n) || qobject_cast<XWindowTypeScriptElse*>(n);
        });
        if (!node) {
            refuse(10364);
            info.SetWarning();
            return false;
        }
        auto* conditional = qobject_cast<XWindowTypeScriptIf*>(node);
        // An elseIf or else has the first if as its parent. One step out reaches that if, and the
        // block around it becomes current; without the step the closed if would go on taking
        // statements.
        if (!conditional || conditional->GetIsElseIf())
            node = node->GetParentNode();
        current = ParentBlock(node);
        return true;
    }
    info.Append(LineText(10354, line));
    info.Append(XWindowTypeScriptBase::ScriptPart(text));
    info.SetWarning();
    return false;
}

bool XWindowTypeScriptTool::ParseCase(int line, int index, const QVector<QString>& statement, bool isDefault,
                                      XWindowTypeScriptBranch*& current, XInfo& info)
{
    // A case that was not ended by caseBreak is still current here. The walk passes through it to
    // the switch, so the new case becomes its sibling, and the missing break flag gives the
    // fall-through at run time.
    auto* owner = WalkOutwardTo<XWindowTypeScriptSwitch>(current);
    if (!owner) {
        info.Append(LineText(isDefault ? 10414 : 10357, line));
        return false;
    }
    // A case after the default is refused, because the switch accepts the default only as its last
    // child.
    if (!isDefault && !owner->GetChildren().isEmpty()) {
        auto* last = qobject_cast<XWindowTypeScriptCase*>(owner->GetChildren().last());
        if (last && last->GetIsDefault()) {
            info.Append(LineText(10415, line));
            return false;
        }
    }
    auto* node = new XWindowTypeScriptCase(this, line, index);
    node->SetStatementText(statement.at(0));
    node->SetIsDefault(isDefault);
    if (!isDefault)
        node->SetValue(statement.at(2));
    owner->AppendChild(node);
    return Open(node, current, info);
}

bool XWindowTypeScriptTool::ParseElse(int line, int index, const QVector<QString>& statement, bool isElseIf,
                                      XWindowTypeScriptBranch*& current, XInfo& info)
{
    // The innermost if is taken, so an else inside a nested if belongs to that one. From an
    // elseIf, the step to its parent reaches the first if, which holds all the elseIf nodes and
    // the else side by side instead of in a chain.
    auto* conditional = WalkOutwardTo<XWindowTypeScriptIf>(current);
    if (conditional && conditional->GetIsElseIf())
        conditional = qobject_cast<XWindowTypeScriptIf*>(conditional->GetParentNode());
    // Once the else is set, a second else and a later elseIf are both refused. While the else is
    // current, the walk still reaches its if through the parent link, so this test sees it.
    if (!conditional || conditional->GetElseNode()) {
        info.Append(XLanguageContentType(10363));
        info.Append(XWindowTypeScriptBase::PositionPart(line));
        info.Append(XWindowTypeScriptBase::ScriptPart(statement.at(0)));
        info.SetWarning();
        return false;
    }
    if (isElseIf) {
        auto* node = new XWindowTypeScriptIf(this, line, index);
        node->SetStatementText(statement.at(0));
        node->SetIsElseIf(true);
        node->SetCondition(statement.at(2));
        // Attaching comes before Open, which needs the parent link to count the depth.
        conditional->AppendElseIf(node);
        return Open(node, current, info);
    }
    auto* node = new XWindowTypeScriptElse(this, line, index);
    node->SetStatementText(statement.at(0));
    conditional->SetElseNode(node);
    return Open(node, current, info);
}

} // namespace qav::core
