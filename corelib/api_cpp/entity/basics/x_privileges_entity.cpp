// Base of the stored privilege grants, and the tables of every privilege and the commands it guards.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_remote_batch.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include <algorithm>

namespace qav::entity::basics {

using qav::core::XCommandType;
using qav::core::XPrivileges;
using qav::core::XPT_TYPE;

// Filled by their own static initialisers while the library is loaded, before any caller runs.
QList<XPrivileges> XPrivilegesEntity::PRIVILEGES_ALL_LIST = XPrivilegesEntity::INIT_PRIVILEGES_ALL_LIST();
QMap<XPT_TYPE, QList<XCommandType>> XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP =
    XPrivilegesEntity::INIT_PRIVILEGES_AND_COMMAND_TYPE_MAP();

// Each entry: type, carries approval parameters, group caption, caption, group, index in the group.
// Captions are language ids. 805 and 833 share an index; 807, 813 and 827 are not privileges.
QList<XPrivileges> XPrivilegesEntity::INIT_PRIVILEGES_ALL_LIST()
{
    return QList<XPrivileges>{
        {0, false, 495, 406, -1, 0}, // NoPermission
        {1, false, 496, 442, 0, 0}, // EditProject
        {2, false, 496, 443, 0, 1}, // ViewProject
        {3, false, 496, 444, 0, 2}, // ViewPrintProjectCostAnalysis
        {4, false, 496, 445, 0, 3}, // ViewPrintUnitCostAnalysis
        {5, false, 496, 446, 0, 4}, // ViewPrintProjectMaterial
        {6, false, 496, 447, 0, 5}, // EditProjectMaterial
        {7, false, 496, 448, 0, 6}, // ViewPrintProjectSettlement
        {8, false, 496, 449, 0, 7}, // ViewProjectCurrencyParam
        {9, false, 496, 450, 0, 8}, // EditProjectCurrencyParam
        {10, false, 496, 451, 0, 9}, // ViewProjectCurrencyCost
        {11, false, 496, 452, 0, 10}, // EditProjectCurrencyCost
        {12, false, 496, 453, 0, 11}, // ViewProjectUnitPrice
        {13, false, 496, 454, 0, 12}, // EditProjectUnitPrice
        {101, false, 497, 455, 1, 0}, // EditEngineering
        {102, false, 497, 456, 1, 1}, // ViewEngineering
        {103, false, 497, 457, 1, 2}, // ViewPrintDoorWindowTable
        {104, false, 497, 458, 1, 3}, // ViewPrintWindowTypeDraw
        {105, false, 497, 459, 1, 4}, // GenerateEngineeringMaterialPlan
        {106, false, 497, 460, 1, 5}, // EditDoorWindow
        {107, false, 497, 461, 1, 6}, // ViewDoorWindow
        {201, false, 499, 462, 2, 0}, // EditBatch
        {202, false, 499, 463, 2, 1}, // ViewBatch
        {203, false, 499, 464, 2, 2}, // EditBatchOptimize
        {204, false, 499, 465, 2, 3}, // ViewPrintBatchOptimize
        {205, false, 499, 466, 2, 4}, // ViewPrintBatchSheetPlan
        {206, false, 499, 467, 2, 5}, // EditProcessDraw
        {207, false, 499, 468, 2, 6}, // ViewPrintProcessDraw
        {208, false, 499, 1337, 2, 7}, // GenerateBatchMaterialPlan
        {301, false, 174, 469, 3, 0}, // ViewSeries
        {302, false, 174, 470, 3, 1}, // EditSeries
        {303, false, 174, 471, 3, 2}, // ViewDoorWindowBrand
        {304, false, 174, 472, 3, 3}, // EditDoorWindowBrand
        {305, false, 174, 1034, 3, 4}, // EditWindowType
        {306, false, 174, 502, 3, 5}, // ViewWindowType
        {401, false, 137, 473, 4, 0}, // ViewMaterial
        {402, false, 137, 474, 4, 1}, // EditMaterial
        {403, false, 137, 475, 4, 2}, // ViewMaterialBrand
        {404, false, 137, 476, 4, 3}, // EditMaterialBrand
        {405, false, 137, 477, 4, 4}, // ViewMaterialType
        {406, false, 137, 478, 4, 5}, // EditMaterialType
        {501, false, 437, 479, 5, 0}, // EditSemiFinishedType
        {502, false, 437, 339, 5, 1}, // ViewSemiFinishedType
        {503, false, 437, 480, 5, 2}, // ViewPrintSemiFinished
        {601, false, 515, 481, 6, 0}, // ViewCustomer
        {602, false, 515, 482, 6, 1}, // EditCustomer
        {603, false, 515, 483, 6, 2}, // ViewLog
        {604, false, 515, 484, 6, 3}, // DeleteLog
        {605, false, 515, 485, 6, 4}, // ViewOption
        {606, false, 515, 486, 6, 5}, // EditOption
        {610, false, 515, 343, 6, 6}, // ViewCurrencyParam
        {611, false, 515, 311, 6, 7}, // EditCurrencyParam
        {612, false, 515, 185, 6, 8}, // ViewStrCommand
        {613, false, 515, 158, 6, 9}, // EditStrCommand
        {614, false, 515, 156, 6, 10}, // ViewCurrencyCost
        {615, false, 515, 145, 6, 11}, // EditCurrencyCost
        {616, false, 515, 1385, 6, 12}, // PrintTemplate
        {617, false, 515, 1445, 6, 13}, // ViewPolylineRegionType
        {618, false, 515, 1446, 6, 14}, // EditPolylineRegionType
        {619, false, 515, 1447, 6, 15}, // InitBasicData
        {701, false, 963, 146, 7, 0}, // ViewUsers
        {702, false, 963, 135, 7, 1}, // EditUsers
        {703, false, 963, 133, 7, 2}, // ViewRole
        {704, false, 963, 106, 7, 3}, // EditRole
        {705, false, 963, 1365, 7, 4}, // EditDepartment
        {800, false, 1084, 1448, 8, 0}, // ViewProcurementInquiry
        {801, false, 1084, 1449, 8, 1}, // EditProcurementInquiry
        {803, false, 1084, 1090, 8, 2}, // ViewAllApplyCost
        {802, false, 1084, 1089, 8, 3}, // EditApplyCost
        {816, false, 1084, 1458, 8, 4}, // ViewAllInStorage
        {805, false, 1084, 1114, 8, 5}, // EditInStorage
        {833, false, 1084, 1459, 8, 5}, // ConfirmInStorage
        {814, false, 1084, 1444, 8, 6}, // TodoAssignee
        {817, false, 1084, 1150, 8, 7}, // ViewPettyCash
        {818, false, 1084, 1151, 8, 8}, // EditPettyCash
        {815, false, 1084, 1141, 8, 9}, // ViewStorage
        {804, false, 1084, 1113, 8, 10}, // EditStorage
        {820, false, 1084, 1155, 8, 11}, // ViewOutStorage
        {806, false, 1084, 1115, 8, 12}, // EditOutStorage
        {825, false, 1084, 1180, 8, 13}, // ConfirmOutStorage
        {819, false, 1084, 1154, 8, 14}, // ViewCollection
        {808, false, 1084, 1117, 8, 15}, // EditCollection
        {821, false, 1084, 1156, 8, 16}, // EditSettlement
        {822, false, 1084, 1157, 8, 17}, // ViewSettlement
        {829, false, 1084, 1382, 8, 18}, // ReturnsExchanges
        {834, false, 1084, 1461, 8, 19}, // StorageAnalysis
        {809, true, 1450, 1118, 9, 0}, // ExamineGlobalCost
        {810, true, 1450, 1119, 9, 1}, // ExamineProjectCost
        {811, true, 1450, 1120, 9, 2}, // ExamineEngineeringCost
        {812, false, 1450, 1126, 9, 3}, // ViewAllExamine
        {826, true, 1450, 1185, 9, 4}, // ExamineWriteOff
        {823, true, 1450, 1173, 9, 5}, // ExamineInStorage
        {824, true, 1450, 1179, 9, 6}, // ExamineOutStorage
        {828, true, 1450, 1453, 9, 7}, // ExamineOrder
        {830, false, 1454, 1455, 10, 0}, // ViewOrder
        {831, false, 1454, 1456, 10, 1}, // EditOrder
        {832, false, 1454, 1457, 10, 2}, // ViewAllOrder
    };
}

// Privileges that guard no command type through this map are checked directly where they are needed.
QMap<XPT_TYPE, QList<XCommandType>> XPrivilegesEntity::INIT_PRIVILEGES_AND_COMMAND_TYPE_MAP()
{
    QMap<XPT_TYPE, QList<XCommandType>> map;
    const QList<QPair<XPT_TYPE, QList<XCommandType>>> rows{
        {1, {1, 2}}, // EditProject
        {2, {3}}, // ViewProject
        {3, {7, 14}}, // ViewPrintProjectCostAnalysis
        {4, {11, 13}}, // ViewPrintUnitCostAnalysis
        {5, {4, 10}}, // ViewPrintProjectMaterial
        {7, {8, 12}}, // ViewPrintProjectSettlement
        {8, {5}}, // ViewProjectCurrencyParam
        {10, {6}}, // ViewProjectCurrencyCost
        {12, {9}}, // ViewProjectUnitPrice
        {101, {101, 102}}, // EditEngineering
        {102, {103}}, // ViewEngineering
        {103, {107, 109}}, // ViewPrintDoorWindowTable
        {104, {114}}, // ViewPrintWindowTypeDraw
        {105, {104, 105, 106}}, // GenerateEngineeringMaterialPlan
        {106, {110, 111}}, // EditDoorWindow
        {107, {112}}, // ViewDoorWindow
        {201, {201, 202}}, // EditBatch
        {202, {203, 212}}, // ViewBatch
        {204, {210, 214}}, // ViewPrintBatchOptimize
        {205, {205, 215}}, // ViewPrintBatchSheetPlan
        {206, {206, 207}}, // EditProcessDraw
        {207, {208, 209}}, // ViewPrintProcessDraw
        {208, {217, 105, 106}}, // GenerateBatchMaterialPlan
        {301, {301}}, // ViewSeries
        {303, {302}}, // ViewDoorWindowBrand
        {305, {303, 306}}, // EditWindowType
        {306, {305}}, // ViewWindowType
        {401, {401}}, // ViewMaterial
        {402, {405, 406}}, // EditMaterial
        {403, {402}}, // ViewMaterialBrand
        {405, {403}}, // ViewMaterialType
        {406, {404}}, // EditMaterialType
        {502, {501}}, // ViewSemiFinishedType
        {503, {502, 503}}, // ViewPrintSemiFinished
        {601, {601, 610}}, // ViewCustomer
        {603, {606}}, // ViewLog
        {605, {607}}, // ViewOption
        {610, {602}}, // ViewCurrencyParam
        {612, {605}}, // ViewStrCommand
        {614, {603}}, // ViewCurrencyCost
        {616, {611, 612}}, // PrintTemplate
        {617, {327}}, // ViewPolylineRegionType
        {618, {327}}, // EditPolylineRegionType
        {619, {10033}}, // InitBasicData
        {701, {701, 705, 706}}, // ViewUsers
        {703, {702, 703, 704}}, // ViewRole
        {705, {708}}, // EditDepartment
        {800, {828, 829}}, // ViewProcurementInquiry
        {802, {800, 814}}, // EditApplyCost
        {803, {800}}, // ViewAllApplyCost
        {804, {807, 833}}, // EditStorage
        {805, {809}}, // EditInStorage
        {806, {813}}, // EditOutStorage
        {808, {812}}, // EditCollection
        {809, {803}}, // ExamineGlobalCost
        {810, {803}}, // ExamineProjectCost
        {811, {803}}, // ExamineEngineeringCost
        {812, {803}}, // ViewAllExamine
        {815, {807}}, // ViewStorage
        {816, {809}}, // ViewAllInStorage
        {817, {811}}, // ViewPettyCash
        {818, {811}}, // EditPettyCash
        {819, {812}}, // ViewCollection
        {820, {813}}, // ViewOutStorage
        {821, {815}}, // EditSettlement
        {822, {815}}, // ViewSettlement
        {823, {803}}, // ExamineInStorage
        {824, {803}}, // ExamineOutStorage
        {826, {803}}, // ExamineWriteOff
        {829, {834}}, // ReturnsExchanges
        {830, {838, 837}}, // ViewOrder
        {831, {838, 837}}, // EditOrder
        {834, {839}}, // StorageAnalysis
    };
    for (const auto& row : rows)
        map.insert(row.first, row.second);
    return map;
}

XPrivilegesEntity::XPrivilegesEntity(XPT_TYPE type) { SetPrivilegesType(type); }

XPrivilegesEntity::XPrivilegesEntity(const XPrivilegesEntity& other)
    : XBaseEntity(other), privilegesType_(other.privilegesType_), privileges_(other.privileges_)
{
    for (XPrivilegesParamEntity* param : other.paramList_)
        AppendPrivilegesParam(param->Clone());
}

XPrivilegesEntity::~XPrivilegesEntity() { qDeleteAll(paramList_); }

XPrivilegesEntity* XPrivilegesEntity::Clone() { return new XPrivilegesEntity(*this); }

// The first catalogue entry of the type wins, plug-in entries included. Plug-in numbers lie above
// 9999999: a plug-in that is not loaded is no reason to log.
XPrivilegesEntity& XPrivilegesEntity::SetPrivilegesType(int type)
{
    SetColumnValue(privilegesType_, "privileges_type", type);
    for (const XPrivileges& entry : qAsConst(PRIVILEGES_ALL_LIST)) {
        if (entry.type == type) {
            privileges_ = entry;
            return *this;
        }
    }
    if (type <= 9999999)
        X_LOG_INFO << "未设置权限类型" << type;
    return *this;
}

XPrivilegesEntity& XPrivilegesEntity::SetUsersOrRole(bool usersOrRole)
{
    usersOrRole_ = usersOrRole;
    return *this;
}

void XPrivilegesEntity::SetPrivilegesParamList(const QList<XPrivilegesParamEntity*>& list)
{
    // The given list may share items with the held one: those must survive.
    for (XPrivilegesParamEntity* held : qAsConst(paramList_)) {
        if (!list.contains(held))
            delete held;
    }
    paramList_.clear();
    AppendPrivilegesParamList(list);
}

void XPrivilegesEntity::AppendPrivilegesParam(XPrivilegesParamEntity* param)
{
    if (!param || paramList_.contains(param))
        return;
    param->SetPrivilegesEntity(this);
    paramList_.append(param);
}

void XPrivilegesEntity::AppendPrivilegesParamList(const QList<XPrivilegesParamEntity*>& list)
{
    for (XPrivilegesParamEntity* param : list)
        AppendPrivilegesParam(param);
}

bool XPrivilegesEntity::Save(qav::core::XInfo& info)
{
    if (GetEntityState() == 4) {
        for (XPrivilegesParamEntity* param : qAsConst(paramList_))
            param->SetEntityState(4);
        info.SetIsFunResult(true);
        return true;
    }
    auto& service = qav::service::basics::XPrivilegesParamService::GetService();
    for (XPrivilegesParamEntity* param : qAsConst(paramList_)) {
        if (!service.Save(param, false, info))
            return false;
    }
    info.SetIsFunResult(true);
    return true;
}

QString XPrivilegesEntity::GetParamOwnerColumn() const
{
    return usersOrRole_ ? QStringLiteral("users_privileges_id") : QStringLiteral("role_privileges_id");
}

bool XPrivilegesEntity::SaveWithParams(qav::core::XInfo& info,
                                       const std::function<bool(qav::core::XInfo&)>& saveRow)
{
    const bool removesRow = GetEntityState() == 3;
    // A stored grant whose parameters change is written too: its row's own check (the role it
    // belongs to still exists) then refuses the whole, naming that record rather than the grant.
    if (GetEntityState() == 2
        && std::any_of(paramList_.cbegin(), paramList_.cend(), [](const XPrivilegesParamEntity* param) {
               const int state = param->GetEntityState();
               return state == 0 || state == 1 || state == 3;
           }))
        SetEntityState(1);
    auto write = [&]() {
        if (!saveRow(info) || !XPrivilegesEntity::Save(info))
            return false;
        // No orphans: the stored parameters of a removed grant go with it, loaded or not.
        if (removesRow) {
            qav::core::XQueryObject query;
            query.AppendParam(qav::core::XQueryParam(GetParamOwnerColumn(), qav::core::XQPO_EQUAL, GetId(), true));
            if (!qav::service::basics::XPrivilegesParamService::GetService().Remove(query, false, info))
                return false;
        }
        return true;
    };
    bool ok = false;
    if (qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE) {
        // No client-side transaction in network mode: the grant and its parameters go as one batch.
        qav::core::XRemoteBatch::Begin();
        qav::core::XRemoteBatch::Remember(this);
        for (XPrivilegesParamEntity* param : GetPrivilegesParamList())
            qav::core::XRemoteBatch::Remember(param);
        ok = qav::core::XRemoteBatch::End(write(), info);
    } else {
        qav::core::XTransactionGuard guard;
        ok = write();
        if (ok && !guard.Commit()) {
            qav::core::XTransactionOutcome::AppendLastError(info);
            return false;
        }
    }
    info.SetIsFunResult(ok);
    return ok;
}

} // namespace qav::entity::basics
