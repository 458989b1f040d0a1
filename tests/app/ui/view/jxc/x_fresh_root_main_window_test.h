// The real main window on a fresh SQLite data root, as a new workshop's first start meets it: the
// purchase-sale-inventory module on, the Chinese texts, the window shown at 1600 × 1000.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_main_window_test.h"
#include "x_test_seed.h"

namespace qav::test {

class XFreshRootMainWindowTest : public XMainWindowTest
{
protected:
    XAppTestRoot root_;

    // Starts the program on the fresh root (or on the empty folder `dataRoot`) as a first start;
    // false when a start-up step failed.
    bool StartOnFreshRoot(const QString& dataRoot = QString())
    {
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"),
                                     dataRoot.isEmpty() ? root_.GetPath() : dataRoot});
        qav::X_APPLICATION.SetIsFirst(true);
        if (!XAppTestRoot::Start())
            return false;
        qav::X_APPLICATION.moduleFlags |= 0x10;
        return qav::X_APPLICATION.enterprise && qav::X_APPLICATION.users && qav::X_APPLICATION.GetClientType() == 1;
    }

    // Makes and shows the main window; false when it did not initialise or show.
    bool OpenWindow()
    {
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        if (!window_->Init())
            return false;
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }

    // Goods named `name` of the kind 五金, counted in 个, added to the enterprise's lists; their id.
    static QString AddGoods(const QString& name, const QString& barcode = QString())
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise->GetId(), QStringLiteral("五金"),
                                                                    QStringLiteral("五金"), QString(),
                                                                    qav::entity::material::XMT_LINE, Qt::gray);
        type->SetBaseUnit(QStringLiteral("个"));
        enterprise->AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity(enterprise->GetId(), type->GetId());
        material->SetName(name);
        if (!barcode.isEmpty())
            material->SetBarcode(barcode);
        enterprise->AppendMaterial(material);
        // Stored as the catalogue stores them, so that the lines a test stores may name it.
        qav::test::StoreAsNew(QList<qav::core::XBaseEntity*>{type, material});
        return material->GetId();
    }

    // A new issue made on the ribbon's "出库" whose lines view draws `amount` from the only batch
    // for the order line `orderLine`, as a user picks them; the lines view is left current, unsaved.
    struct XOrderIssue
    {
        qav::ui::view::XOutStorageView* issues = nullptr;
        QString issueId;
        QString lineId;
        QString orderTitle; // what the line's 订单明细 cell shows
    };
    void IssueForOrderLine(double amount, const QString& orderLine, XOrderIssue& made)
    {
        QVERIFY(ClickRibbon(813));
        made.issues = qobject_cast<qav::ui::view::XOutStorageView*>(Current());
        QVERIFY(made.issues);
        const int before = made.issues->GetDocuments().size();
        emit made.issues->GetTable()->AddBtnClick();
        QCOMPARE(made.issues->GetDocuments().size(), before + 1);
        made.issueId = made.issues->GetDocuments().first()->GetId();
        WaitPastCommandBuffer();
        emit made.issues->GetTable()->OperationBtnClicked(qav::core::XLanguage::Tr(1091), {made.issueId});
        QTRY_VERIFY(qobject_cast<qav::ui::view::XOutStorageItemView*>(Current()));
        auto* lines = qobject_cast<qav::ui::view::XOutStorageItemView*>(Current());
        QVERIFY(lines->GetPicker());
        lines->GetPicker()->show();
        QTRY_COMPARE(lines->GetPicker()->GetBatches().size(), 1);
        emit lines->GetPicker()->SendSelected(lines->GetPicker()->GetBatches().first());
        lines->GetPicker()->hide();
        QCOMPARE(lines->GetEntity()->GetItemList().size(), 1);
        made.lineId = lines->GetEntity()->GetItemList().first()->GetId();
        emit lines->GetTable()->SendChange(made.lineId, QStringLiteral("amound"), QVariant(amount));
        bool picked = false;
        {
            qav::ui::custom::XModalHook::Scope hook([orderLine](const qav::ui::custom::XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectJxcOrderItemDialog*>(request.object))
                    dialog->OperationBtn(qav::core::XLanguage::Tr(23), {orderLine});
                return QVariant(0);
            });
            emit lines->GetTable()->SendSelectBtnClicked(made.lineId, QStringLiteral("jxc_order_item_id"), picked,
                                                         made.orderTitle);
        }
        QVERIFY(picked);
    }
};

} // namespace qav::test
