// Tests of the custom bar optimisation list on a seeded database under Xvfb: adding names and saves
// jobs, deleting leaves the database at the next save, a refused save is no "保存成功", opening sends
// the editor command, and the editor's rename reaches the list.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/view/produce/x_custom_optimize_view.h"
#include "x_test_database.h"
#include <QApplication>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::test::XTestDatabase;
using qav::ui::view::XCustomOptimizeView;

class TestCustomOptimizeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
#ifdef QAV_TEST_MYSQL
        const XDataSourceType type = XDST_MYSQL;
#else
        const XDataSourceType type = XDST_SQLITE;
#endif
        QVERIFY2(db_.Open(type, QStringLiteral("bar_list"),
                          {"XOptimizeEntity", "XUiConfigEntity", "XMaterialEntity", "XMaterialTypeEntity"}, &why),
                 qPrintable(why));
    }

    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void addDeleteSave()
    {
        auto view = openView();
        view->Add();
        view->Add();
        QCOMPARE(rows("SELECT COUNT(*) FROM tb_optimize"), 2);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_optimize WHERE name='%1'").arg(XLanguage::Tr(125) + "2")).toInt(), 1);
        QCOMPARE(view->GetTable()->GetTableWidget()->rowCount(), 2);
        QVERIFY(!view->GetIsChanged());

        const QString id = view->GetCache().first()->GetId();
        view->Del({id});
        QCOMPARE(view->GetTable()->GetTableWidget()->rowCount(), 1);
        QVERIFY(view->GetIsChanged());
        QCOMPARE(rows("SELECT COUNT(*) FROM tb_optimize"), 2);
        view->Save();
        QCOMPARE(rows("SELECT COUNT(*) FROM tb_optimize"), 1);
        QVERIFY(!view->GetIsChanged());

        QList<QVariantList> commands;
        connect(view.get(), &XCustomOptimizeView::SendCommand, this,
                [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    commands.append({origin, type, params.value(QStringLiteral("curEntityId"))});
                });
        const QString kept = view->GetCache().first()->GetId();
        view->OperationBtn(XLanguage::Tr(79), {kept});
        QCOMPARE(commands, (QList<QVariantList>{{6, 10028, kept}}));

        // The editor closing renames the job in the list; the list stays unchanged.
        view->SubViewAskRefresh({{QStringLiteral("optimizeId"), kept}, {QStringLiteral("optimizeName"), QStringLiteral("改名")}});
        QCOMPARE(view->GetCache().first()->GetName(), QStringLiteral("改名"));
        QVERIFY(!view->GetIsChanged());
    }

    // A job whose stored lists cannot be read refuses its save: the message is shown, no
    // "保存成功", the view stays modified and the stored text stays.
    void refusedSaveIsNoSuccess()
    {
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("旧单"), 6000, 4, 200, false, false);
        job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), 1200, 2, 90, 90));
        XInfo saved;
        QVERIFY(job.Save(saved));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_optimize SET optimize_data='{broken' WHERE id='%1'").arg(job.GetId())));
        auto view = openView();
        QCOMPARE(view->GetCache().size(), 1);
        QStringList messages;
        connect(view.get(), &XCustomOptimizeView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        view->PropertyChange(job.GetId(), QStringLiteral("name"), QStringLiteral("新名"));
        QVERIFY(view->GetIsChanged());
        view->Save();
        QCOMPARE(messages.size(), 1);
        QVERIFY(!messages.first().contains(XLanguage::Tr(175)));
        QVERIFY(view->GetIsChanged());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT optimize_data FROM tb_optimize")).toString(), QStringLiteral("{broken"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_optimize")).toString(), QStringLiteral("旧单"));
    }

private:
    int rows(const char* sql) const { return db_.Scalar(QString::fromLatin1(sql)).toInt(); }

    std::unique_ptr<XCustomOptimizeView> openView()
    {
        auto view = std::make_unique<XCustomOptimizeView>(nullptr);
        view->SetEnterpriseId(QStringLiteral("E1"));
        connect(view.get(), &XCustomOptimizeView::SendGetIsPrivileges, this, [](const QList<XPT_TYPE>&, bool& answer) { answer = true; });
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->resize(900, 600);
        view->show();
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
    TestCustomOptimizeView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_custom_optimize_view.moc"
