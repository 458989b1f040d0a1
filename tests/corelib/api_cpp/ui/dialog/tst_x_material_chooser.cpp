// The material chooser over an enterprise's catalogue in memory: the six-field search, paging with
// checks kept across pages, the single choice, and the image records of the page loaded from SQLite.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "x_chooser_test_support.h"
#include "x_test_database.h"
#include <QCheckBox>
#include <QLabel>
#include "x_test_seed.h"
#include <QtTest>
#include <algorithm>

using namespace qav::ui::dialog;
using namespace qav::ui::custom;
using namespace qav::entity::material;
using qav::core::XLanguage;
using qav::entity::customer::XEnterpriseEntity;
using qav::test::RowButton;
using qav::test::ShownRows;

namespace {
// 25 materials "m01".."m25" (codes "c01".., remark "r01"..): odd ones of the glass type, whose remark
// is "tempered", even ones of the profile type; m01 of the brand "Acme".
struct XCatalogue
{
    XCatalogue()
    {
        glass = new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("G"), QStringLiteral("Glass"),
                                        QStringLiteral("tempered"), XMT_SLAB, Qt::black);
        glass->SetBaseUnit(QStringLiteral("m2"));
        profile = new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("P"), QStringLiteral("Profile"),
                                          QString(), XMT_LINE, Qt::black);
        enterprise.AppendMaterialType(glass);
        enterprise.AppendMaterialType(profile);
        brand = new XMaterialBrandEntity(QStringLiteral("e1"), QStringLiteral("Acme"));
        enterprise.AppendMaterialBrand(brand);
        for (int i = 1; i <= 25; ++i) {
            auto* material = new XMaterialEntity(QStringLiteral("e1"), (i % 2 ? glass : profile)->GetId());
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            material->SetName(QStringLiteral("m") + n);
            material->SetCode(QStringLiteral("c") + n);
            material->SetRemark(QStringLiteral("r") + n);
            if (i == 1)
                material->SetBrandId(brand->GetId());
            enterprise.AppendMaterial(material);
        }
    }
    QString Id(int i) { return enterprise.GetMaterialList().at(i - 1)->GetId(); }

    XEnterpriseEntity enterprise;
    XMaterialTypeEntity* glass;
    XMaterialTypeEntity* profile;
    XMaterialBrandEntity* brand;
};

// Types the text into the dialog's screen afresh, key by key; the number of materials listed.
int Screen(XSelectMaterialDialog& dialog, const QString& text)
{
    auto* screen = qobject_cast<XLineEdit*>(dialog.GetTable()->GetScreenWidgetList().first());
    screen->clear();
    QTest::keyClicks(screen, text);
    return dialog.GetTable()->GetPage().GetTotalCount();
}

QCheckBox* CheckBoxOf(XSelectMaterialDialog& dialog, const QString& id)
{
    XTableWidget* grid = dialog.GetTable()->GetTableWidget();
    XTableRow* row = grid->GetRowByEntityId(id);
    return row ? grid->cellWidget(row->GetIndex(), 0)->findChild<QCheckBox*>() : nullptr;
}
} // namespace

class TestXMaterialChooser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("ui_material_chooser"), {"XMaterialImageEntity", "XMaterialEntity"}, &why),
                 qPrintable(why));
    }

    // The page's image records come from the database; a material without one shows no picture.
    void rowsShowTypeBrandUnitsAndPicture()
    {
        XCatalogue c;
        XMaterialImageEntity image(QStringLiteral("e1"), c.Id(1), QStringLiteral("front"), true);
        // Its material is stored: a picture is written only under a stored material.
        QVERIFY(qav::test::StoreOwnersOf(image));
        qav::core::XInfo info;
        QVERIFY2(qav::service::material::XMaterialImageService::GetService().Save(&image, false, info),
                 qPrintable(info.GetInfo()));
        XSelectMaterialDialog dialog(&c.enterprise, false, false, {});
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(628));
        const QStringList rows = ShownRows(dialog.GetTable());
        QCOMPARE(rows.size(), 20);
        QCOMPARE(dialog.GetTable()->GetPage().GetTotalCount(), 25);
        QCOMPARE(rows[1], QStringLiteral("2:m02|c02|P|||"));
        XMaterialEntity* first = c.enterprise.GetMaterialList().first();
        QCOMPARE(first->GetMaterialImageList().size(), 1);
        const QList<XTableUnit*> cells = dialog.GetTable()->GetTableWidget()->GetRowList().first()->GetUnitList();
        QCOMPARE(cells[2]->GetValue().toString(), QStringLiteral("G"));
        QCOMPARE(cells[3]->GetValue().toString(), QStringLiteral("Acme"));
        QCOMPARE(int(cells[4]->GetValue().type()), int(QVariant::Pixmap));
        QCOMPARE(cells[5]->GetValue().toString(), QStringLiteral("m2"));
        dialog.GetTable()->GetPagingBtnGroup()->GetNextBtn()->click();
        QCOMPARE(ShownRows(dialog.GetTable()).first(), QStringLiteral("21:m21|c21|G|||m2"));
    }

    // One screen searches name, code and remark of the material and title, name and remark of its
    // type, case-sensitively.
    void screenSearchesSixFields_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("type remark") << "tempered" << 13;
        QTest::newRow("type title") << "Profile" << 12;
        QTest::newRow("material code") << "c07" << 1;
        QTest::newRow("material remark") << "r1" << 10;
        QTest::newRow("letter case") << "Tempered" << 0;
    }
    void screenSearchesSixFields()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        XCatalogue c;
        XSelectMaterialDialog dialog(&c.enterprise, false, false, {});
        auto* screen = qobject_cast<XLineEdit*>(dialog.GetTable()->GetScreenWidgetList().first());
        QTest::keyClicks(screen, typed);
        QCOMPARE(dialog.GetTable()->GetPage().GetTotalCount(), count);
    }

    // Each key looks every material's type up through the enterprise's index: the type list is
    // read at most twice over all the keys (one check, one build), never once per material as a
    // walk of the list would (materials × types entries). Types added, renamed or removed after
    // the dialog was opened are searched as the lists hold them now.
    void screenFindsTypesThroughTheEnterpriseIndex()
    {
        const int typeCount = 3000;
        const int materialCount = 600;
        XEnterpriseEntity enterprise;
        QList<XMaterialTypeEntity*> types;
        for (int t = 0; t < typeCount; ++t)
            types << new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("T%1").arg(t),
                                             QStringLiteral("Type%1").arg(t), QString(), XMT_LINE, Qt::black);
        enterprise.SetMaterialTypeList(types);
        // Material k is of type 2999 - k, near the end of the list.
        for (int k = 0; k < materialCount; ++k) {
            auto* material = new XMaterialEntity(QStringLiteral("e1"), types.at(typeCount - 1 - k)->GetId());
            material->SetName(QStringLiteral("m%1").arg(k));
            enterprise.AppendMaterial(material);
        }
        // Materials of types the enterprise does not list yet.
        auto* quartz = new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("Q"), QStringLiteral("Quartz"),
                                               QString(), XMT_SLAB, Qt::black);
        auto* onyx = new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("O"), QStringLiteral("Onyx"),
                                             QString(), XMT_SLAB, Qt::black);
        enterprise.AppendMaterial(new XMaterialEntity(QStringLiteral("e1"), quartz->GetId()));
        enterprise.AppendMaterial(new XMaterialEntity(QStringLiteral("e1"), onyx->GetId()));

        XSelectMaterialDialog dialog(&enterprise, false, false, {});
        const auto& index = enterprise.GetMaterialTypeIndex();
        const qint64 lookups = index.GetLookupCount();
        const qint64 read = index.GetEntriesRead();
        // Titles Type2900 … Type2999 are the types of m0 … m99; six keys.
        QCOMPARE(Screen(dialog, QStringLiteral("Type29")), 100);
        QVERIFY2(index.GetLookupCount() - lookups >= 6 * materialCount,
                 qPrintable(QString::number(index.GetLookupCount() - lookups)));
        QVERIFY2(index.GetEntriesRead() - read <= 2 * typeCount,
                 qPrintable(QString::number(index.GetEntriesRead() - read)));
        QCOMPARE(ShownRows(dialog.GetTable()).first(), QStringLiteral("1:m0||T2999|||"));

        QCOMPARE(Screen(dialog, QStringLiteral("Quartz")), 0);
        enterprise.AppendMaterialType(quartz);
        QCOMPARE(Screen(dialog, QStringLiteral("Quartz")), 1);
        enterprise.GetMaterialTypeList().append(onyx);
        QCOMPARE(Screen(dialog, QStringLiteral("Onyx")), 1);

        types.last()->SetTitle(QStringLiteral("Frame"));
        QCOMPARE(Screen(dialog, QStringLiteral("Frame")), 1);
        QList<XMaterialTypeEntity*> kept = enterprise.GetMaterialTypeList();
        kept.removeOne(types.last()); // deleted by the setter
        enterprise.SetMaterialTypeList(kept);
        QCOMPARE(Screen(dialog, QStringLiteral("Frame")), 0);
        QCOMPARE(Screen(dialog, QStringLiteral("Type2998")), 1);
        enterprise.GetMaterialTypeList().removeOne(quartz);
        delete quartz;
        QCOMPARE(Screen(dialog, QStringLiteral("Quartz")), 0);
        QCOMPARE(Screen(dialog, QStringLiteral("Onyx")), 1);
    }

    // Checks are collected across pages and shown again on return; an id reported twice is kept
    // twice and an uncheck removes every occurrence.
    void checksSurvivePaging()
    {
        XCatalogue c;
        XSelectMaterialDialog dialog(&c.enterprise, true, false, {c.Id(2)});
        QVERIFY(CheckBoxOf(dialog, c.Id(2))->isChecked());
        QVERIFY(RowButton(dialog.GetTable(), c.Id(3), XLanguage::Tr(23)) == nullptr);
        CheckBoxOf(dialog, c.Id(3))->setChecked(true);
        XPagingBtnGroup* bar = dialog.GetTable()->GetPagingBtnGroup();
        bar->GetNextBtn()->click();
        CheckBoxOf(dialog, c.Id(22))->setChecked(true);
        bar->GetPrevBtn()->click();
        QVERIFY(CheckBoxOf(dialog, c.Id(3))->isChecked());
        QCOMPARE(dialog.GetSelectedMaterialIdList(), (QList<QVariant>{c.Id(2), c.Id(3), c.Id(22)}));
        emit dialog.GetTable()->SendMultChanged(Qt::Checked, {c.Id(2)});
        QCOMPARE(dialog.GetSelectedMaterialIdList().count(c.Id(2)), 2);
        CheckBoxOf(dialog, c.Id(2))->setChecked(false);
        QCOMPARE(dialog.GetSelectedMaterialIdList(), (QList<QVariant>{c.Id(3), c.Id(22)}));
        qav::test::DialogButton(&dialog, XLanguage::Tr(15))->click();
        QCOMPARE(dialog.result(), 1);
    }

    // An enterprise without materials gets a line over the empty table saying where materials
    // are added; one with materials does not.
    void emptyCatalogueSaysWhereMaterialsAreAdded()
    {
        XEnterpriseEntity empty;
        XSelectMaterialDialog dialog(&empty, true, false, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.GetEmptyHint());
        QVERIFY(dialog.GetEmptyHint()->isVisible());
        QVERIFY2(dialog.GetEmptyHint()->text().contains(QStringLiteral("资源 → 物品")), qPrintable(dialog.GetEmptyHint()->text()));
        QVERIFY(dialog.GetEmptyHint()->geometry().bottom() <= dialog.GetTable()->geometry().top());
        QVERIFY(ShownRows(dialog.GetTable()).isEmpty());

        XCatalogue c;
        XSelectMaterialDialog full(&c.enterprise, true, false, {});
        QVERIFY(!full.GetEmptyHint());
        const QList<QLabel*> labels = full.findChildren<QLabel*>();
        QVERIFY(std::none_of(labels.begin(), labels.end(),
                             [](const QLabel* label) { return label->text() == XSelectMaterialDialog::EMPTY_HINT; }));
    }

    void singleChoiceAndCancel()
    {
        XCatalogue c;
        XSelectMaterialDialog chosen(&c.enterprise, false, false, {c.Id(9)});
        RowButton(chosen.GetTable(), c.Id(4), XLanguage::Tr(23))->click();
        QCOMPARE(chosen.result(), 1);
        QCOMPARE(chosen.GetSelectedMaterialIdList(), QList<QVariant>{c.Id(4)});

        XSelectMaterialDialog cancelled(&c.enterprise, false, false, {c.Id(9)});
        QVERIFY(!qav::test::DialogButton(&cancelled, XLanguage::Tr(15)));
        qav::test::DialogButton(&cancelled, XLanguage::Tr(16))->click();
        QCOMPARE(cancelled.result(), 0);
        QCOMPARE(cancelled.GetSelectedMaterialIdList(), QList<QVariant>{c.Id(9)});
    }

private:
    qav::test::XTestDatabase db_;
};

int RunXMaterialChooserTests(int argc, char** argv)
{
    TestXMaterialChooser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_chooser.moc"
