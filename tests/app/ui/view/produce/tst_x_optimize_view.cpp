// Tests of the bar optimisation result view on a seeded database under Xvfb: a stored job shows its
// outcome and patterns, a job deleted meanwhile opens no view, and the print command.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "tool/optimize/x_line_optimize.h"
#include "ui/view/produce/x_optimize_view.h"
#include "x_test_database.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::test::XTestDatabase;
using qav::ui::view::XOptimizeView;

class TestOptimizeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("bar_result"), {"XOptimizeEntity", "XUiConfigEntity", "XMaterialPlanEntity", "XPrintTemplateEntity"}, &why),
                 qPrintable(why));
    }

    void showsTheOutcome()
    {
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, true);
        job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), 1500, 80, 90, 90));
        qav::core::optimize::XLineOptimize().Begin(&job);
        XInfo saved;
        QVERIFY(job.Save(saved));

        qav::entity::print::XPrintTemplateEntity printTemplate(QStringLiteral("E1"), QStringLiteral("厂内"));
        printTemplate.SetType(10);
        qav::entity::print::XPrintTemplateEntity other(QStringLiteral("E2"), QStringLiteral("别家"));
        other.SetType(10);
        QVERIFY(printTemplate.Save(saved) && other.Save(saved));

        XOptimizeView view(job.GetId(), nullptr);
        XInfo info;
        QVERIFY(view.InitUiAndData(info));
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.GetTitle(), QStringLiteral("优化单[框料]"));
        QStringList texts;
        for (QLabel* label : view.findChildren<QLabel*>())
            texts.append(label->text());
        QVERIFY(texts.contains(QStringLiteral("74.27")));
        QVERIFY(texts.contains(QStringLiteral("27")));
        const auto tables = view.findChildren<qav::ui::custom::XEnhanceTableWidget*>();
        QCOMPARE(tables.at(0)->GetTableWidget()->rowCount(), 1);
        QCOMPARE(tables.at(1)->GetTableWidget()->rowCount(), 2);
        QStringList choices;
        for (QComboBox* box : tables.at(1)->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                choices.append(box->itemText(i));
        QCOMPARE(choices, (QStringList{QStringLiteral("厂内"), XLanguage::Tr(818)}));
        view.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/optimize_view.png"));

        QVariantList sent;
        connect(&view, &XOptimizeView::SendCommand, this, [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
            sent = {origin, type, params.value(QStringLiteral("entitIdList"))};
        });
        view.Print();
        QCOMPARE(sent, (QVariantList{6, 210, QVariantList{job.GetId()}}));
    }

    void deletedJobOpensNoView()
    {
        XOptimizeView view(QStringLiteral("5eed0000-0000-4000-8000-00000000dead"), nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10064));
    }

private:
    XTestDatabase db_;
};

int main(int argc, char** argv)
{
    // No OpenGL is drawn: without the GL integration Mesa stays unloaded, whose own allocations
    // LeakSanitizer cannot name once the driver is gone.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestOptimizeView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_optimize_view.moc"
