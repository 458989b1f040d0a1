// Tests of the process drawing view's print request: the materials are collected afresh on every
// print, so a print after an edit of the drawing lists what the drawing now needs.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "ui/view/produce/x_process_draw_view.h"
#include "x_test_database.h"
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace qav::core;
using namespace qav::entity;
using qav::service::ui::XUiConfigService;
using qav::ui::view::XProcessDrawView;

class TestProcessDrawView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("pd_view_print"), {"XUiConfigEntity"}, &why), qPrintable(why));
        XUiConfigService::GetService().SetVal(250, true); // list the parts without project materials
    }

    // A drawing of 2 pieces with two parts (two and one per piece); the amount is edited between
    // two prints.
    void printRefillsMaterials()
    {
        customer::XEnterpriseEntity enterprise;
        auto* wt = new doorwindow::XWindowTypeEntity(enterprise.GetId(), QStringLiteral("W1"), QStringLiteral("c"));
        wt->SetIsSymmetric(false);
        wt->SetSeriesEnterprise(&enterprise);
        for (int i = 0; i < 2; ++i) {
            auto* type = new material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("T%1").arg(i), QString(),
                                                           QString(), material::XMaterialType(2), QColor(1, 2, 3));
            type->SetSort(i);
            enterprise.AppendMaterialType(type);
            auto* placed = new doorwindow::XPartsMaterialEntity(wt->GetId(), type->GetId(), QStringLiteral("p%1").arg(i));
            placed->SetAmound(2 - i);
            wt->AppendSub(placed);
        }
        auto* doorWindow = new doorwindow::XDoorWindowEntity();
        doorWindow->SetWindowTypeEntity(wt);
        auto* drawing = new produce::XProcessDrawEntity(enterprise.GetId(), QString(), doorWindow->GetId(), QStringLiteral("D1"));
        drawing->SetDoorWindowEntity(doorWindow);
        drawing->SetRightSymmetricAmound(2);
        XUiConfigService::GetService().SetVal(257, QStringLiteral("tpl-1"));
        {
            XProcessDrawView view(drawing, nullptr);
            QList<QPair<int, QMap<QString, QVariant>>> commands;
            connect(&view, &XProcessDrawView::SendCommand, this,
                    [&commands](XCommandOrigin, XCommandType type, const QMap<QString, QVariant>& params) {
                        commands.append({type, params});
                    });
            view.Print();
            QCOMPARE(commands.size(), 1);
            QCOMPARE(commands.at(0).first, 836);
            const auto params = commands.at(0).second;
            QCOMPARE(params.value(QStringLiteral("baseEntity")).value<QObject*>(), static_cast<QObject*>(drawing));
            QCOMPARE(params.value(QStringLiteral("curEntityId")).toString(), QStringLiteral("tpl-1"));
            QCOMPARE(params.value(QStringLiteral("XPrintTemplateType")).toInt(), 7);
            QCOMPARE(drawing->GetMaterialList().size(), 2);
            QCOMPARE(drawing->GetMaterialList().at(0)->GetRightAndLeftAmound(), 4);
            QCOMPARE(drawing->GetMaterialList().at(1)->GetRightAndLeftAmound(), 2);

            drawing->SetRightSymmetricAmound(5);
            view.Print();
            QCOMPARE(commands.size(), 2);
            QCOMPARE(drawing->GetMaterialList().size(), 2);
            QCOMPARE(drawing->GetMaterialList().at(0)->GetRightAndLeftAmound(), 10);
            QCOMPARE(drawing->GetMaterialList().at(1)->GetRightAndLeftAmound(), 5);
            wt->SetSeriesEnterprise(nullptr);
        }
        XUiConfigService::GetService().SetVal(257, QString());
    }

    // Without a window type nothing is printed and the reason is reported.
    void printWithoutWindowTypeRefuses()
    {
        auto* drawing = new produce::XProcessDrawEntity();
        XProcessDrawView view(drawing, nullptr);
        int commands = 0;
        connect(&view, &XProcessDrawView::SendCommand, this, [&commands] { ++commands; });
        QSignalSpy messages(&view, &XProcessDrawView::SendCommandMsg);
        view.Print();
        QCOMPARE(commands, 0);
        QCOMPARE(messages.size(), 1);
    }

private:
    qav::test::XTestDatabase db_;
};

QTEST_MAIN(TestProcessDrawView)
#include "tst_x_process_draw_view.moc"
