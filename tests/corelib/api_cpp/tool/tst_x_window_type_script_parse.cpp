// The script parser: statements numbered by line, the tree of statement nodes, and every refusal
// with its text and message type.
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
#include "tst_window_type_script_support.h"
#include <QtTest>

using namespace qav::core;

namespace {

// Turns each script text into statements, parses them into a tree of nodes and compares that tree,
// written as one line of text, with an expected string. GetScriptByList fills a StatementMap keyed
// by line number, and BeginParse then hangs the nodes under a root branch and reports through an
// XInfo. Dump and DumpChildren call each other to walk the finished tree, so the parse table can
// state a whole tree in one string. The last test goes through the script fixture instead and
// looks at what a caller sees after a refusal.
QString Dump(const XWindowTypeScriptBase* node);

QString DumpChildren(const XWindowTypeScriptBranch* branch)
{
    // An empty branch gives an empty string, so a block without statements shows as {} in its
    // parent's text.
    QStringList parts;
    for (const XWindowTypeScriptBase* child : branch->GetChildren())
        parts << Dump(child);
    return parts.join(QLatin1Char(' '));
}

// A one-line picture of a node: kind(fields)@line, a block's children in braces, an if's elseIf
// and else nodes after "|".
QString Dump(const XWindowTypeScriptBase* node)
{
    // The line number is read before any cast, so the node must not be null; callers check
    // optional links such as the else node first.
    const QString at = QStringLiteral("@") + QString::number(node->GetLineNumber());
    // One arg call with several strings fills all places in a single pass, so a %1 inside the
    // script's own text is not replaced again. An absent index variable leaves its place empty, as
    // in for(frame,o,).
    if (auto* n = qobject_cast<const XWindowTypeScriptFor*>(node))
        return QStringLiteral("for(%1,%2,%3)").arg(n->GetTraversalObject(), n->GetLoopVariable(), n->GetIndexVariable()) + at
            + QStringLiteral("{") + DumpChildren(n) + QStringLiteral("}");
    if (auto* n = qobject_cast<const XWindowTypeScriptIf*>(node)) {
        QString text = (n->GetIsElseIf() ? QStringLiteral("elseIf(") : QStringLiteral("if(")) + n->GetCondition()
            + QStringLiteral(")") + at + QStringLiteral("{") + DumpChildren(n) + QStringLiteral("}");
        // The elseIf nodes hang on the first if and not among its children, which is why they are
        // printed apart. No expected tree contains "!parent", so a node linked to the wrong parent
        // makes the comparison fail.
        for (const XWindowTypeScriptIf* e : n->GetElseIfVector())
            text += QStringLiteral("|") + Dump(e) + (e->GetParentNode() == n ? QString() : QStringLiteral("!parent"));
        if (n->GetElseNode())
            text += QStringLiteral("|") + Dump(n->GetElseNode())
                + (n->GetElseNode()->GetParentNode() == n ? QString() : QStringLiteral("!parent"));
        return text;
    }
    if (auto* n = qobject_cast<const XWindowTypeScriptElse*>(node))
        return QStringLiteral("else") + at + QStringLiteral("{") + DumpChildren(n) + QStringLiteral("}");
    if (auto* n = qobject_cast<const XWindowTypeScriptSwitch*>(node))
        return QStringLiteral("switch(") + n->GetValue() + QStringLiteral(")") + at + QStringLiteral("{") + DumpChildren(n)
            + QStringLiteral("}");
    // The conditional covers the whole case(...) text, so a default case prints neither value nor
    // parentheses. B appears only when a caseBreak ended the case.
    if (auto* n = qobject_cast<const XWindowTypeScriptCase*>(node))
        return (n->GetIsDefault() ? QStringLiteral("caseDefault") : QStringLiteral("case(") + n->GetValue() + QStringLiteral(")"))
            + at + (n->GetIsBreak() ? QStringLiteral("B") : QString()) + QStringLiteral("{") + DumpChildren(n)
            + QStringLiteral("}");
    if (auto* n = qobject_cast<const XWindowTypeScriptSet*>(node))
        return QStringLiteral("set(") + n->GetAssignment() + QStringLiteral(")") + at;
    if (auto* n = qobject_cast<const XWindowTypeScriptCf*>(node))
        return QStringLiteral("cf(%1,%2)").arg(n->GetFormula(), n->GetRemark()) + at;
    if (auto* n = qobject_cast<const XWindowTypeScriptCreate*>(node))
        return QStringLiteral("create(%1,%2,%3,%4)")
                   .arg(n->GetTypeName(), n->GetObjectName(), n->GetThirdArgument(), n->GetFourthArgument())
            + at;
    if (auto* n = qobject_cast<const XWindowTypeScriptOutput*>(node))
        return QStringLiteral("output(%1,%2)").arg(n->GetKind(), n->GetMessage()) + at;
    // A node of any other class ends here; no expected tree holds a question mark, so it shows up
    // as a mismatch.
    return QStringLiteral("?");
}

// Qt Test runs each private slot as a test and calls parse once for every row of parse_data.
class TestWindowTypeScriptParse : public QObject
{
    Q_OBJECT

private slots:
    void statementsOfText()
    {
        XWindowTypeScriptTool tool;
        XWindowTypeScriptTool::StatementMap statements;
        tool.GetScriptByList(QStringLiteral("  set var_a=1;\tset  var_b=2 ; tail\n\n# x\n if a ;"), statements);
        QCOMPARE(statements.GetKeys(), (QList<int>{1, 1, 4}));
        QCOMPARE(statements.GetValues().at(0), (QVector<QString>{"set var_a=1;", "set", "var_a=1"}));
        QCOMPARE(statements.GetValues().at(1), (QVector<QString>{"set  var_b=2;", "set", "var_b=2"}));
        QCOMPARE(statements.GetValues().at(2), (QVector<QString>{"if a;", "if", "a"}));

        // Nodes record their line, their position in the statement list and their text.
        XWindowTypeScriptBranch root(&tool, -1, -1);
        // The root is declared after the tool whose address it is given, so it is destroyed first.
        XInfo info;
        tool.BeginParse(statements, &root, info);
        QVERIFY(info.GetIsFunResult());
        const auto* last = root.GetChildren().last();
        QCOMPARE(last->GetLineNumber(), 4);
        QCOMPARE(last->GetStatementIndex(), 2);
        QCOMPARE(last->GetStatementText(), QStringLiteral("if a;"));
        QCOMPARE(last->GetParentNode(), &root);
        QCOMPARE(root.GetParentNode(), nullptr);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("message"); // empty: the parse succeeds
        // The type is compared for successful rows too, which expect 0; refusals carry 0 or 3
        // depending on the message.
        QTest::addColumn<int>("type");

        QTest::newRow("two statements on line 1") << "set var_a=1; set var_b=2;" << "set(var_a=1)@1 set(var_b=2)@1" << "" << 0;
        QTest::newRow("no final semicolon") << "set var_a=1" << "" << "" << 0;
        // The comment ends at its first semicolon, so the second set on the same line survives; a
        // # text without a semicolon ends with its line.
        QTest::newRow("# comments one statement")
            << "  #set var_a=1; set var_b=2;\n# note" << "set(var_b=2)@1" << "" << 0;
        QTest::newRow("comment block lines 2-4")
            << "set var_a=1;\n/* a;\nb;\nc */ set var_b=2;\nset var_c=3;"
            << "set(var_a=1)@1 set(var_b=2)@2 set(var_c=3)@3" << "" << 0;
        QTest::newRow("unclosed comment block") << "/* x;" << "" << "不支持的脚本命令，在第1行。,脚本:/* x;" << 3;
        // Tabs are removed, not turned into blanks, so the keyword becomes "forframe".
        QTest::newRow("tab joins words") << "for\tframe o;" << "" << "不支持的脚本命令，在第1行。,脚本:forframe o;" << 3;
        // Blanks separate arguments, so this condition arrives as three words where if takes
        // exactly one.
        QTest::newRow("if with blanks") << "if W > 1000;" << "" << "分支语句需要参数在第1行,脚本:if W > 1000;" << 0;
        QTest::newRow("if without blanks") << "if W>1000;" << "if(W>1000)@1{}" << "" << 0;
        QTest::newRow("for without variable")
            << "for frame;" << "" << "遍历语句缺少遍历对象，frame边框、sep分隔、polyline多边形区域。在第1行。" << 0;
        // Surplus words are dropped by for, output and create, but refused by cf, set, if and
        // switch.
        QTest::newRow("for ignores a fourth word") << "for frame o i j;" << "for(frame,o,i)@1{}" << "" << 0;
        QTest::newRow("cf with remark") << "cf [a]=1 note;" << "cf([a]=1,note)@1" << "" << 0;
        QTest::newRow("cf alone") << "set var_a=1;\ncf;" << "" << "创建公式需要两个参数，格式：cf [公式内容]，在第2行。" << 0;
        QTest::newRow("cf three words") << "cf a b c;" << "" << "创建公式需要两个参数，格式：cf [公式内容]，在第1行。" << 0;
        // A single word is the message and leaves the kind empty; with two or more words the first
        // is the kind.
        QTest::newRow("output message only") << "output {W};" << "output(,{W})@1" << "" << 0;
        QTest::newRow("output kind, extra word") << "output warning {W} x;" << "output(warning,{W})@1" << "" << 0;
        QTest::newRow("output alone") << "output;" << "" << "输出语句需要参数，格式：output [类型] 消息在第1行,脚本:output;" << 0;
        QTest::newRow("set two words") << "set a b;" << ""
                                       << "赋值语句需要一个参数，格式：set 变量或属性=表达式在第1行,脚本:set a b;" << 0;
        QTest::newRow("create without name") << "create glass;" << ""
                                             << "创建命令需要物品类型或子模型名称，和新对象名称。在第1行,脚本:create glass;" << 0;
        QTest::newRow("create with four arguments")
            << "create MODEL_P h 750 height more;" << "create(MODEL_P,h,750,height)@1" << "" << 0;
        QTest::newRow("case after default")
            << "switch x; case 1; caseBreak; caseDefault; case 2;" << ""
            << "switch已经包含caseDefault节点，不能再添加case节点，在第1行。" << 0;
        // caseBreak closes the case, so the set that follows becomes a child of the switch itself,
        // and a further case is still accepted after it.
        QTest::newRow("case after a statement of the switch")
            << "switch x; case 1; caseBreak; set var_a=1; case 2;"
            << "switch(x)@1{case(1)@1B{} set(var_a=1)@1 case(2)@1{}}" << "" << 0;
        QTest::newRow("if, two elseIf, else")
            << "if a; set var_a=1; elseIf b; elseIf c; set var_c=1; else; set var_d=1; endIf; set var_e=1;"
            << "if(a)@1{set(var_a=1)@1}|elseIf(b)@1{}|elseIf(c)@1{set(var_c=1)@1}|else@1{set(var_d=1)@1} set(var_e=1)@1"
            << "" << 0;
        QTest::newRow("second else") << "if a; else; else; endIf;" << "" << "else没有对应的if脚本在第1行,脚本:else;" << 3;
        QTest::newRow("elseIf after else") << "if a; else; elseIf b;" << "" << "else没有对应的if脚本在第1行,脚本:elseIf b;" << 3;
        QTest::newRow("else without if") << "else;" << "" << "else没有对应的if脚本在第1行,脚本:else;" << 3;
        // An end keyword looks outward for its own block and closes everything open inside it.
        // Here endIf also ends the loop, so the last set lands at the root, and in the next row
        // endFor finds no loop left.
        QTest::newRow("endIf closes an inner loop")
            << "if a; for frame o; endIf; set var_a=1;" << "if(a)@1{for(frame,o,)@1{}} set(var_a=1)@1" << "" << 0;
        QTest::newRow("endFor after endIf closed it")
            << "if a; for frame o; endIf; endFor;" << "" << "endFor语句没有匹配的for语句，在第1行。" << 0;
        // Blocks still open at the end of the text are accepted without a message.
        QTest::newRow("open loop") << "for frame o; set var_a=1;" << "for(frame,o,)@1{set(var_a=1)@1}" << "" << 0;
        QTest::newRow("empty text") << "" << "" << "" << 0;
        QTest::newRow("only comments") << "/* a; */\n# b;" << "" << "" << 0;
        QTest::newRow("endSwitch without switch") << "\nendSwitch;" << "" << "endSwitch语句没有匹配的switch语句在第2行,脚本:endSwitch;" << 0;
        QTest::newRow("endIf without if") << "endIf;" << "" << "endIf语句没有匹配的if语句在第1行,脚本:endIf;" << 3;
        QTest::newRow("caseBreak without case") << "caseBreak;" << "" << "case没有对应的switch脚本，在第1行。" << 0;
        QTest::newRow("case without switch") << "case 1;" << "" << "case没有对应的switch脚本，在第1行。" << 0;
        QTest::newRow("caseDefault without switch")
            << "caseDefault;" << "" << "caseDefault没有对应的switch脚本，在第1行。" << 0;
        QTest::newRow("switch with two words") << "switch a b;" << "" << "分支语句需要参数在第1行,脚本:switch a b;" << 0;
        // endSwitch also closes a case that had no caseBreak; that case prints without B.
        QTest::newRow("switch and endSwitch")
            << "switch x; case 1; set var_a=1; endSwitch; set var_b=1;"
            << "switch(x)@1{case(1)@1{set(var_a=1)@1}} set(var_b=1)@1" << "" << 0;
    }

    void parse()
    {
        QFETCH(QString, script);
        QFETCH(QString, tree);
        QFETCH(QString, message);
        QFETCH(int, type);
        XWindowTypeScriptTool tool;
        XWindowTypeScriptTool::StatementMap statements;
        tool.GetScriptByList(script, statements);
        XWindowTypeScriptBranch root(&tool, -1, -1);
        XInfo info;
        tool.BeginParse(statements, &root, info);
        QCOMPARE(info.GetInfo(), message);
        QCOMPARE(info.GetIsFunResult(), message.isEmpty());
        QCOMPARE(info.GetType(), type);
        // After a refusal the tree is not compared, so the empty tree column of those rows says
        // nothing about what was built before the error.
        if (message.isEmpty())
            QCOMPARE(DumpChildren(&root), tree);
    }

    // Begin puts the parser's message behind its own heading and returns false.
    void refusedParseThroughBegin()
    {
        qav::test::XScriptFixture fixture;
        XInfo info;
        // The older text must be gone afterwards: the comparison below expects the heading and the
        // parser's message alone.
        info.Append(QStringLiteral("old"));
        QVERIFY(!fixture.Run(QStringLiteral("if W > 1000;"), info));
        QCOMPARE(info.GetInfo(), QStringLiteral("脚本语法分析出现异常:<-分支语句需要参数在第1行,脚本:if W > 1000;"));
        // A refused script must leave no formulas in the window type.
        QVERIFY(fixture.GetWindowType()->GetFormulaVector().isEmpty());
    }
};

} // namespace

// The class sits in an unnamed namespace, so other sources can reach it only through this
// function. The object has no parent, which leaves deleting it to the caller.
QObject* NewWindowTypeScriptParseTest() { return new TestWindowTypeScriptParse(); }

#include "tst_x_window_type_script_parse.moc"
