// Runs every test class of the static tools in one executable.
#include "api_cpp/tool/x_window_type_script_tool.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include "tst_tool_suites.h"
#include <QApplication>
#include <QtTest>
#include <memory>

namespace {
// Statics of the library are ready as soon as it is loaded.
class TestScriptKeywords : public QObject
{
    Q_OBJECT
private slots:
    // The two lists are matched by position, so a keyword added to one has to go at the same index
    // in the other; "endIf", for example, is item 12 counted from zero in both.
    void keywordsHoldTheirTexts()
    {
        using qav::core::XWindowTypeScriptTool;
        const QStringList expected{"for", "endFor", "create", "switch", "endSwitch", "case", "caseBreak",
                                   "caseDefault", "cf", "if", "elseIf", "else", "endIf", "output", "set"};
        const QStringList actual{XWindowTypeScriptTool::XWTST_for, XWindowTypeScriptTool::XWTST_endFor,
                                 XWindowTypeScriptTool::XWTST_create, XWindowTypeScriptTool::XWTST_switch,
                                 XWindowTypeScriptTool::XWTST_endSwitch, XWindowTypeScriptTool::XWTST_case,
                                 XWindowTypeScriptTool::XWTST_caseBreak, XWindowTypeScriptTool::XWTST_caseDefault,
                                 XWindowTypeScriptTool::XWTST_cf, XWindowTypeScriptTool::XWTST_if,
                                 XWindowTypeScriptTool::XWTST_elseIf, XWindowTypeScriptTool::XWTST_else,
                                 XWindowTypeScriptTool::XWTST_endIf, XWindowTypeScriptTool::XWTST_output,
                                 XWindowTypeScriptTool::XWTST_set};
        QCOMPARE(actual, expected);
    }

    void inputHistoryStartsEmpty()
    {
        QVERIFY(qav::ui::custom::XHistoryListWidget::FILE_OBJECT.isEmpty());
    }
};
} // namespace

// qExec returns the number of failed tests, which is summed over the suites and reduced to 0 or 1.
// Returned raw, a sum such as 256 would read as success where the system keeps only the low eight
// bits of an exit status.
int main(int argc, char** argv)
{
    // Must exist before a suite runs: the data-type suite asks for the installed fonts, which
    // needs a GUI application and not just a core one.
    QApplication app(argc, argv);
    int failures = 0;
    TestScriptKeywords keywords;
    failures += QTest::qExec(&keywords, argc, argv);
    // Each suite is created just before its run and deleted by the unique_ptr before the next one
    // starts, so two suites are not alive together.
    for (auto make : {NewFormatToolTest, NewDataTypeToolTest, NewFileJsonToolTest, NewImageUiToolTest, NewPdfToolTest}) {
        std::unique_ptr<QObject> suite(make());
        failures += QTest::qExec(suite.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

#include "tst_main.moc"
