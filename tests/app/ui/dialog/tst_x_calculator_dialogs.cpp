// Tests of the geometric and sealant calculators: results behind their formulas, the edge cases of
// arcs that do not exist, the sealant figures as the user types, and the window flags.
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/x_geometric_calculator_dialog.h"
#include "ui/dialog/x_sealant_count_dialog.h"
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using qav::ui::custom::XNumberEditWidget;
using qav::ui::dialog::XGeometricCalculatorDialog;
using qav::ui::dialog::XSealantCountDialog;

class TstXCalculatorDialogs : public QObject
{
    Q_OBJECT

private:
    // The editors in layout order: section 1 chord, radius; section 2 chord, radius; section 3
    // chord, radius, arc length, arc height.
    static QList<XNumberEditWidget*> Editors(XGeometricCalculatorDialog& dialog)
    {
        return dialog.findChildren<XNumberEditWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Types a value into an editor the way a user does, so that the user-change signal fires.
    static void Type(XNumberEditWidget* editor, double value)
    {
        QDoubleSpinBox* box = editor->GetSpinBox();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
    }
    static QString Result(const QLabel* label)
    {
        const QString text = label->text();
        return text.mid(text.lastIndexOf(QStringLiteral(" = ")) + 3);
    }
    static QList<QLabel*> ResultLabels(XGeometricCalculatorDialog& dialog)
    {
        // Headings start with the section number; results are the other labels, in order.
        QList<QLabel*> labels;
        for (QLabel* label : dialog.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (!label->text().contains(QStringLiteral("、")))
                labels << label;
        return labels;
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void geometricResults_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("angle and arc") << 1 << QList<double>{10, 10} << QStringList{"1.05[弧度]", "10.47"};
        QTest::newRow("angle with negative radius") << 1 << QList<double>{10, -10} << QStringList{"1.05[弧度]", "-10.47"};
        QTest::newRow("chord longer than diameter") << 1 << QList<double>{30, 10} << QStringList{"0[弧度]", "0"};
        QTest::newRow("arch height") << 2 << QList<double>{10, 10} << QStringList{"1.34"};
        QTest::newRow("half circle") << 2 << QList<double>{20, 10} << QStringList{"10"};
        QTest::newRow("radius too short") << 2 << QList<double>{20, 9} << QStringList{"0"};
        QTest::newRow("segment area") << 3 << QList<double>{10, 10, 10.47, 1.34} << QStringList{"9.05"};
    }

    void geometricResults()
    {
        QFETCH(int, section);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, results);
        XGeometricCalculatorDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<XNumberEditWidget*> editors = Editors(dialog);
        QCOMPARE(editors.size(), 8);
        const int first = section == 1 ? 0 : section == 2 ? 2 : 4;
        for (int i = 0; i < values.size(); ++i)
            Type(editors[first + i], values[i]);
        const QList<QLabel*> labels = ResultLabels(dialog);
        QCOMPARE(labels.size(), 4);
        const int firstLabel = section == 1 ? 0 : section == 2 ? 2 : 3;
        for (int i = 0; i < results.size(); ++i)
            QCOMPARE(Result(labels[firstLabel + i]), results[i]);
        // Other sections keep their bare formulas.
        for (int i = 0; i < labels.size(); ++i)
            if (i < firstLabel || i >= firstLabel + results.size())
                QVERIFY2(labels[i]->text().count(QStringLiteral(" = ")) == 1, qPrintable(labels[i]->text()));
    }

    void geometricFormulasAndFlags()
    {
        XGeometricCalculatorDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("几何计算"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!dialog.isModal());
        const QList<QLabel*> labels = ResultLabels(dialog);
        QCOMPARE(labels[0]->text(), QStringLiteral("圆心角 = 2 × arcsin( 弦长 / ( 2 × 半径) )"));
        QCOMPARE(labels[1]->text(), QStringLiteral("弧长 = 圆心角 × 半径"));
        QCOMPARE(labels[2]->text(), QStringLiteral("拱高 = 半径 - √[ 半径² - ( 弦长 ÷ 2 )² ]"));
        QCOMPARE(labels[3]->text(), QStringLiteral("弓形面积 = ( 半径 × 弧长 - 弦长 × ( 半径 - 拱高 ) ) / 2"));
        // Values stay when the window is hidden and shown again.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Type(Editors(dialog)[0], 10);
        Type(Editors(dialog)[1], 10);
        dialog.close();
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QCOMPARE(Editors(dialog)[0]->GetDoubleValue(), 10.0);
        QCOMPARE(Result(labels[1]), QStringLiteral("10.47"));
    }

    void sealantResults_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("result");
        QTest::newRow("defaults") << "500" << "15" << "计算结果:10.36米";
        QTest::newRow("two decimals kept") << "500" << "10" << "计算结果:23.30米";
        QTest::newRow("empty volume") << "" << "15" << "计算结果:0米";
        QTest::newRow("empty size") << "500" << "" << "计算结果:0米";
        QTest::newRow("largest values") << "999999999" << "999999999" << "计算结果:0.00米";
    }

    void sealantResults()
    {
        QFETCH(QString, volume);
        QFETCH(QString, size);
        QFETCH(QString, result);
        XSealantCountDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 2);
        const QList<QString> typed{volume, size};
        for (int i = 0; i < 2; ++i) {
            fields[i]->selectAll();
            QTest::keyClick(fields[i], Qt::Key_Backspace);
            QTest::keyClicks(fields[i], typed[i]);
        }
        QCOMPARE(dialog.GetResultText(), result);
        QLabel* shown = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("计算结果")))
                shown = label;
        QVERIFY(shown);
        QCOMPARE(shown->text(), result);
    }

    void sealantStartsAndHides()
    {
        XSealantCountDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("每瓶密封胶完成量计算程序"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.GetResultText(), QStringLiteral("计算结果:10.36米"));
        const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
        // The validator admits no letters and nothing below 1.
        fields[1]->clear();
        QTest::keyClicks(fields[1], QStringLiteral("a0"));
        QVERIFY(fields[1]->text().isEmpty() || fields[1]->text() == QStringLiteral("0"));
        QVERIFY(!fields[1]->hasAcceptableInput());
        fields[1]->setText(QStringLiteral("10"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton* cancel = dialog.findChild<QPushButton*>();
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QCOMPARE(dialog.GetResultText(), QStringLiteral("计算结果:23.30米"));
    }
};

QTEST_MAIN(TstXCalculatorDialogs)
#include "tst_x_calculator_dialogs.moc"
