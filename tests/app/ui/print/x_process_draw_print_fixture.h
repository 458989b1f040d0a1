// A project in memory whose first batch holds process drawings of one door/window each, with a
// window type placing one part per material type, so the drawing forms list real materials.
#pragma once
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include <QColor>
#include <QImage>
#include <memory>

namespace qav::test {

struct XProcessDrawPrintFixture
{
    qav::entity::customer::XEnterpriseEntity enterprise;
    std::unique_ptr<qav::entity::customer::XProjectEntity> project = std::make_unique<qav::entity::customer::XProjectEntity>();
    qav::entity::produce::XBatchEntity* batch = new qav::entity::produce::XBatchEntity();
    QList<qav::entity::doorwindow::XWindowTypeEntity*> windowTypes;

    XProcessDrawPrintFixture()
    {
        project->SetName(QStringLiteral("P1"));
        project->SetEnterpriseEntity(&enterprise);
        batch->SetName(QStringLiteral("B1"));
        batch->SetDesigner(QStringLiteral("designer1"));
        project->AppendBatch(batch);
    }
    ~XProcessDrawPrintFixture()
    {
        for (auto* wt : windowTypes)
            wt->SetSeriesEnterprise(nullptr);
        project.reset();
    }

    // A drawing of `materials` parts, each of its own material type and catalogue material named
    // "<prefix>001", "<prefix>002" …; the first `firstKind` are parts, the rest glue (0: all parts).
    // The listing orders materials by kind, so the kinds form two groups.
    qav::entity::produce::XProcessDrawEntity* AddDrawing(const QString& name, int materials, int firstKind = 0,
                                                         const QString& prefix = QStringLiteral("M"))
    {
        using namespace qav::entity;
        auto* wt = new doorwindow::XWindowTypeEntity(enterprise.GetId(), QStringLiteral("S1"), QStringLiteral("W") + name,
                                                     QStringLiteral("c"));
        wt->SetIsSymmetric(false);
        wt->SetSeriesEnterprise(&enterprise);
        windowTypes.append(wt);
        doorwindow::XWindowTypeEntity* owner = wt;
        for (int i = 0; i < materials; ++i) {
            const int kind = firstKind > 0 && i >= firstKind ? 3 : 2;
            auto* type = new material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("T%1%2").arg(name).arg(i),
                                                           QString(), QString(), material::XMaterialType(kind), QColor(1, 2, 3));
            type->SetSort(i);
            enterprise.AppendMaterialType(type);
            auto* catalogue = new material::XMaterialEntity(enterprise.GetId(), type->GetId());
            catalogue->SetName(prefix + QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
            enterprise.AppendMaterial(catalogue);
            project->AppendProjectMaterial(
                new produce::XProjectMaterialEntity(project->GetId(), wt->GetSeriesId(), catalogue->GetId(), true, true));
            auto* placed = new doorwindow::XPartsMaterialEntity(owner->GetId(), type->GetId(), QStringLiteral("p%1").arg(i));
            placed->SetAmound(1);
            placed->SetSort(i);
            owner->AppendSub(placed);
        }
        auto* doorWindow = new doorwindow::XDoorWindowEntity();
        doorWindow->SetName(QStringLiteral("C") + name);
        doorWindow->SetCode(QStringLiteral("C") + name);
        doorWindow->SetWindowTypeEntity(wt);
        auto* drawing = new produce::XProcessDrawEntity(enterprise.GetId(), batch->GetId(), doorWindow->GetId(), name);
        drawing->SetDoorWindowEntity(doorWindow);
        drawing->SetRightSymmetricAmound(2);
        drawing->SetUnitArea(1.5);
        batch->AppendProcessDraw(drawing);
        return drawing;
    }

    // A bar of `length` mm placed once in the drawing's window type, of a bar material type and
    // catalogue material `name` of its own, configured in the project; `endpointType` 0 cuts both
    // ends at 45 degrees, 1 at 90.
    void AddBar(qav::entity::produce::XProcessDrawEntity* drawing, const QString& name, int endpointType, double length)
    {
        using namespace qav::entity;
        auto* wt = drawing->GetDoorWindowEntity()->GetWindowTypeEntity();
        auto* type = new material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("T") + name, QString(), QString(),
                                                       material::XMaterialType(0), QColor(1, 2, 3));
        enterprise.AppendMaterialType(type);
        auto* catalogue = new material::XMaterialEntity(enterprise.GetId(), type->GetId());
        catalogue->SetName(name);
        enterprise.AppendMaterial(catalogue);
        project->AppendProjectMaterial(
            new produce::XProjectMaterialEntity(project->GetId(), wt->GetSeriesId(), catalogue->GetId(), true, true));
        auto* bar = new doorwindow::XLineMaterialEntity(wt->GetId(), type->GetId(), name);
        bar->SetAmound(1);
        bar->SetLength(length);
        bar->SetEndpointType(endpointType);
        wt->AppendSub(bar);
    }

    // `count` open thumbnails of `size` with files written under the data root.
    static bool AddThumbnails(qav::entity::produce::XProcessDrawEntity* drawing, int count, const QSize& size = QSize(50, 40))
    {
        for (int i = 0; i < count; ++i) {
            auto* img = new qav::entity::produce::XProcessDrawImgEntity(drawing->GetId(), i, i, true);
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::red);
            img->SetImage(picture);
            qav::core::XInfo info;
            img->SaveImg(info);
            if (!info.GetIsFunResult())
                return false;
            drawing->AppendProcessDrawImg(img);
        }
        return true;
    }
};

} // namespace qav::test
