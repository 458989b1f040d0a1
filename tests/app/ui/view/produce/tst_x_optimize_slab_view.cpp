// The sheet optimisation list: paging beyond the first load, opening after a rename, the editor's
// refresh, jobs from materials and a failed save of such a job.
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/produce/x_optimize_slab_view.h"
#include "x_test_database.h"
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::service::produce::XOptimizeSlabService;
using qav::ui::custom::XModalHook;
using qav::ui::view::XOptimizeSlabView;

namespace {

struct ShownList {
    XOptimizeSlabView view;
    QStringList messages;
    QList<QMap<QString, QVariant>> commands;
    ShownList()
    {
        view.SetEnterpriseId(QStringLiteral("e1"));
        QObject::connect(&view, &XOptimizeSlabView::SendCommandMsg, &view,
                         [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(&view, &XOptimizeSlabView::SendCommand, &view,
                         [this](int, int type, const QMap<QString, QVariant>& params) {
                             auto copy = params;
                             copy.insert(QStringLiteral("type"), type);
                             commands << copy;
                         });
        XInfo info;
        QVERIFY(view.InitUiAndData(info));
    }
    XOptimizeSlabEntity* Job(const QString& id) const
    {
        for (XOptimizeSlabEntity* job : view.GetCache())
            if (job->GetId() == id)
                return job;
        return nullptr;
    }
};

XMaterialEntity* Material(const QString& name, double length, double width, int right, bool irregular = false)
{
    auto* material = new XMaterialEntity(QStringLiteral("e1"), QString());
    material->SetName(name);
    material->SetLength(length);
    material->SetWidth(width);
    material->SetRightAmound(right);
    material->SetIsIrregular(irregular);
    return material;
}

} // namespace

class TestOptimizeSlabView : public QObject
{
    Q_OBJECT
public:
    explicit TestOptimizeSlabView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("sheet_list"),
                          {"XOptimizeSlabEntity", "XOptimizeSlabDemandEntity", "XOptimizeSlabOddmentsEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void pagesBeyondTheFirstLoad();
    void renamedJobAsksBeforeOpeningAndTheEditorRenamesTheRow();
    void jobsFromMaterials();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// 65 jobs: the first load takes 60 (setting 500's default); the last page loads the rest.
void TestOptimizeSlabView::pagesBeyondTheFirstLoad()
{
    for (int i = 0; i < 65; ++i) {
        XOptimizeSlabEntity job(QStringLiteral("e1"), QStringLiteral("job %1").arg(i), 2200, 1800, 0, true, true);
        XInfo info;
        QVERIFY(job.Save(info));
    }
    // Distinct creation times, so that the order of the pages is the order of the names.
    for (int i = 0; i < 65; ++i) {
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_optimize_slab SET createtime = '2026-01-01 %1:%2:00' WHERE name = 'job %3'")
                             .arg(i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')).arg(i)));
    }
    XOptimizeSlabEntity other(QStringLiteral("e2"), QStringLiteral("other"), 2200, 1800, 0, true, true);
    XInfo info;
    QVERIFY(other.Save(info));
    ShownList shown;
    QCOMPARE(shown.view.GetCache().size(), 60);
    auto& page = shown.view.GetTable()->GetPage();
    QCOMPARE(page.GetTotalCount(), 65);
    const int pages = (65 + page.GetNumPerPage() - 1) / page.GetNumPerPage();
    page.SetPageNum(pages);
    shown.view.Paging();
    const int onLast = 65 - (pages - 1) * page.GetNumPerPage();
    const auto& rows = shown.view.GetTable()->GetTableWidget()->GetRowList();
    QCOMPARE(rows.size(), onLast);
    QCOMPARE(shown.view.GetCache().size(), 65);
    // The oldest job comes last.
    const QString lastId = rows.last()->GetEntityId();
    QCOMPARE(shown.Job(lastId)->GetName(), QStringLiteral("job 0"));
}

// A job renamed in the list asks to save before "打开" (cancel: no command); saved, it opens; the
// editor's refresh on closing shows its new name.
void TestOptimizeSlabView::renamedJobAsksBeforeOpeningAndTheEditorRenamesTheRow()
{
    XOptimizeSlabEntity stored(QStringLiteral("e1"), QStringLiteral("before"), 2200, 1800, 0, true, true);
    XInfo info;
    QVERIFY(stored.Save(info));
    const QString id = stored.GetId();
    ShownList shown;
    shown.view.PropertyChange(id, QStringLiteral("name"), QStringLiteral("renamed"));
    QVERIFY(shown.view.GetIsChanged());
    int asked = 0;
    {
        XModalHook::Scope hook([&asked](const XModalHook::Request& request) {
            auto* box = qobject_cast<QMessageBox*>(request.object);
            ++asked;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == XLanguage::Tr(16))
                    button->click();
            return QVariant();
        });
        shown.view.OperationBtn(XLanguage::Tr(79), {id});
    }
    QCOMPARE(asked, 1);
    QVERIFY(shown.commands.isEmpty());
    shown.view.Save();
    QVERIFY(!shown.view.GetIsChanged());
    shown.view.OperationBtn(XLanguage::Tr(79), {id});
    QCOMPARE(shown.commands.size(), 1);
    QCOMPARE(shown.commands.first().value("type").toInt(), 10030);
    QCOMPARE(shown.commands.first().value("curEntityId").toString(), id);

    // The editor saved another name and closed.
    XOptimizeSlabEntity* edited = XOptimizeSlabService::GetService().GetEntity(id);
    edited->SetName(QStringLiteral("from editor"));
    QVERIFY(edited->Save(info));
    delete edited;
    shown.view.SubViewAskRefresh({{"optimizeSlabId", id}, {"name", "from editor"}});
    QCOMPARE(shown.Job(id)->GetName(), QStringLiteral("from editor"));
    QCOMPARE(shown.view.GetTable()->GetTableWidget()->GetRowList().size(), 1);
}

// Two irregular materials give two messages and no demand; the regular ones of the given name
// become demands (length by width, right-hand amount); others are skipped. A job whose save fails
// is reported, stays in the list as new and leaves the view modified.
void TestOptimizeSlabView::jobsFromMaterials()
{
    ShownList shown;
    const QList<XMaterialEntity*> materials{Material("glass", 1200.7, 800.2, 3), Material("glass", 500, 400, 2, true),
                                      Material("panel", 900, 600, 1), Material("glass", 700, 300, 1, true),
                                      Material("glass", 600, 400, 5)};
    const std::unique_ptr<QObject> cleanup(new QObject);
    QObject::connect(cleanup.get(), &QObject::destroyed, [materials] { qDeleteAll(materials); });
    shown.view.AddOptimizeSlab(QStringLiteral("from plan"), QStringLiteral("glass"), materials);
    QCOMPARE(shown.messages.size(), 2);
    QCOMPARE(shown.messages.first(), XLanguage::Tr(592) + XLanguage::Tr(10375));
    QVERIFY(!shown.view.GetIsChanged());
    const XOptimizeSlabEntity* made = shown.view.GetCache().last();
    std::unique_ptr<XOptimizeSlabEntity> stored(XOptimizeSlabService::GetService().GetEntity(made->GetId()));
    QVERIFY(stored);
    QCOMPARE(stored->GetName(), QStringLiteral("from plan"));
    QStringList demands;
    for (const auto* row : stored->GetDemandList())
        demands << QStringLiteral("%1*%2*%3").arg(row->GetWidth()).arg(row->GetHeight()).arg(row->GetAmound());
    demands.sort();
    // Sizes round to the nearest millimetre, as the drawing and the labels show them.
    QCOMPARE(demands, (QStringList{"1201*800*3", "600*400*5"}));

    // The table is gone: the save fails.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_optimize_slab_demand")));
    shown.messages.clear();
    shown.view.AddOptimizeSlab(QStringLiteral("lost"), QStringLiteral("glass"), materials);
    QCOMPARE(shown.messages.size(), 3);
    QVERIFY(shown.view.GetIsChanged());
    QCOMPARE(shown.view.GetCache().last()->GetName(), QStringLiteral("lost"));
    QVERIFY(!shown.view.GetCache().last()->GetIsDelEntityState());
    QString why;
    QVERIFY2(db_.CreateSchema({"XOptimizeSlabDemandEntity"}, &why), qPrintable(why));
}

int RunOptimizeSlabViewTests(XDataSourceType type, int argc, char** argv)
{
    TestOptimizeSlabView test(type);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_optimize_slab_view.moc"
