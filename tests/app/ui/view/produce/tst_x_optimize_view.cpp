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
#include "api_cpp/ui/widget/x_image_label.h"
#include "x_material_picture_fixture.h"
#include "x_test_database.h"
#include "x_test_table.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <memory>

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
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("bar_result"), {"XOptimizeEntity", "XUiConfigEntity", "XMaterialPlanEntity", "XPrintTemplateEntity", "XMaterialImageEntity", "XMaterialEntity"}, &why),
                 qPrintable(why));
    }

    void showsTheOutcome()
    {
        const std::unique_ptr<XOptimizeEntity> job = StoreCutJob({{1500, 80}});
        QVERIFY(job);
        XInfo saved;
        qav::entity::print::XPrintTemplateEntity printTemplate(QStringLiteral("E1"), QStringLiteral("厂内"));
        printTemplate.SetType(10);
        qav::entity::print::XPrintTemplateEntity other(QStringLiteral("E2"), QStringLiteral("别家"));
        other.SetType(10);
        QVERIFY(printTemplate.Save(saved) && other.Save(saved));

        const std::unique_ptr<XOptimizeView> shown = ShowView(job->GetId());
        QVERIFY(shown);
        XOptimizeView& view = *shown;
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
        QCOMPARE(sent, (QVariantList{6, 210, QVariantList{job->GetId()}}));
    }

    // The job's material has a 400 × 200 picture: the state box shows it fitted into 200 × 200 (200 ×
    // 100); a job whose material is not among the enterprise's shows none.
    void materialPictureInTheStateBox()
    {
        qav::test::XMaterialPictureFixture picture;
        QVERIFY(picture.Create(400, 200, Qt::red));
        const std::unique_ptr<XOptimizeEntity> job = StoreCutJob({{1500, 8}}, picture.GetMaterialId());
        QVERIFY(job);
        const std::unique_ptr<XOptimizeView> shown = ShowView(job->GetId());
        QVERIFY(shown);
        XOptimizeView& view = *shown;
        QVERIFY(view.GetMaterialPicture());
        QCOMPARE(view.GetMaterialPicture()->GetPixmap()->size(), QSize(200, 100));
        QCOMPARE(view.GetMaterialPicture()->GetPixmap()->toImage().pixelColor(100, 50), QColor(Qt::red));
        QVERIFY(view.GetMaterialPicture()->isVisible());
        view.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/optimize_view_material.png"));

        XOptimizeEntity other(QStringLiteral("E1"), QStringLiteral("无图"), 6000, 4, 200, false, true);
        other.SetMaterialId(QStringLiteral("not-a-material"));
        XInfo info;
        QVERIFY(other.Save(info));
        XOptimizeView without(other.GetId(), nullptr);
        QVERIFY(without.InitUiAndData(info));
        QVERIFY(!without.GetMaterialPicture());
    }

    // A stored job's result row shows each bar's 尾料 as what its pieces and their kerfs leave of
    // it: 0 where the last kerf runs past the bar's end.
    void offcutsAddUp_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QString>("offcut");
        QTest::newRow("last kerf 4 past the end") << QList<int>{993, 972, 969, 965, 849, 840, 388} << QStringLiteral("0");
        QTest::newRow("last kerf 1 past the end") << QList<int>{2463, 2455, 1071} << QStringLiteral("0");
        QTest::newRow("room after the last kerf") << QList<int>{2000, 1500} << QStringLiteral("2492");
    }
    void offcutsAddUp()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QString, offcut);
        QList<QPair<int, int>> pieces;
        for (int length : lengths)
            pieces.append({length, 1});
        const std::unique_ptr<XOptimizeEntity> job = StoreCutJob(pieces);
        QVERIFY(job);
        const std::unique_ptr<XOptimizeView> view = ShowView(job->GetId());
        QVERIFY(view);
        auto* results = view->findChildren<qav::ui::custom::XEnhanceTableWidget*>().at(1)->GetTableWidget();
        QCOMPARE(results->rowCount(), 1);
        const QStringList cells = qav::test::CellsUnderHeaders(results, 0);
        QVERIFY2(cells.contains(XLanguage::Tr(64) + QStringLiteral("(mm)=") + offcut), qPrintable(cells.join(QLatin1Char(' '))));
    }

    void deletedJobOpensNoView()
    {
        XOptimizeView view(QStringLiteral("5eed0000-0000-4000-8000-00000000dead"), nullptr);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10064));
    }

private:
    // A job of square pieces (length, amount) on 6000 bars with kerf 4, cut and stored; null when
    // it was not stored.
    static std::unique_ptr<XOptimizeEntity> StoreCutJob(const QList<QPair<int, int>>& pieces, const QString& materialId = QString())
    {
        auto job = std::make_unique<XOptimizeEntity>(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, true);
        if (!materialId.isEmpty())
            job->SetMaterialId(materialId);
        for (const auto& piece : pieces)
            job->AppendDemand(new XOptimizeDemandEntity(job->GetId(), piece.first, piece.second, 90, 90));
        qav::core::optimize::XLineOptimize().Begin(job.get());
        XInfo saved;
        if (!job->Save(saved))
            return nullptr;
        return job;
    }

    // The result view of a stored job, shown at 1200 × 800; null when it did not open.
    static std::unique_ptr<XOptimizeView> ShowView(const QString& id)
    {
        auto view = std::make_unique<XOptimizeView>(id, nullptr);
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->resize(1200, 800);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }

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
