// Status and kind numbers of the purchase-sale-inventory documents, as they are stored.
#pragma once
#include <QtGlobal>

namespace qav::core {

// Review status of a customer order: 0 new, 1 submitted and waiting, 2 changes asked, 3 passed.
typedef qint32 XJOE_ProcessStatus;
constexpr XJOE_ProcessStatus XJOE_New = 0;
constexpr XJOE_ProcessStatus XJOE_Submit = 1;
constexpr XJOE_ProcessStatus XJOE_Modify = 2;
constexpr XJOE_ProcessStatus XJOE_Pass = 3;

// The kind of document an approval record decides on.
typedef qint32 XEE_SourceType;
constexpr XEE_SourceType XEE_ApplyCost = 0;
constexpr XEE_SourceType XEE_JxcOrder = 1;
constexpr XEE_SourceType XEE_InStorage = 2;
constexpr XEE_SourceType XEE_OutStorage = 3;
constexpr XEE_SourceType XEE_WriteOff = 4;

// An approver's decision: 0 not yet, 1 changes asked, 2 outdated, 3 rejected, 4 passed.
typedef qint32 XEE_ExamineStatus;
constexpr XEE_ExamineStatus XEE_New = 0;
constexpr XEE_ExamineStatus XEE_Modify = 1;
constexpr XEE_ExamineStatus XEE_Outmoded = 2;
constexpr XEE_ExamineStatus XEE_Reject = 3;
constexpr XEE_ExamineStatus XEE_Pass = 4;

// The kind of a user's to-do.
typedef qint32 XTaskType;
constexpr XTaskType XTT_ApplyCostExamine = 0;
constexpr XTaskType XTT_InStorageExamine = 1;
constexpr XTaskType XTT_OutStorageExamine = 2;
constexpr XTaskType XTT_WriteOffExamine = 3;
constexpr XTaskType XTT_JxcOrderExamine = 4;
constexpr XTaskType XTT_Purchase = 6;
constexpr XTaskType XTT_Notice = 8;

// The kind of document a file is attached to.
typedef qint32 XJFE_SourceType;
constexpr XJFE_SourceType XJFE_ApplyCost = 0;
constexpr XJFE_SourceType XJFE_Examine = 1;
constexpr XJFE_SourceType XJFE_Advance = 2;
constexpr XJFE_SourceType XJFE_InStorage = 3;
constexpr XJFE_SourceType XJFE_PettyCash = 4;
constexpr XJFE_SourceType XJFE_Collection = 5;
constexpr XJFE_SourceType XJFE_WriteOff = 6;
constexpr XJFE_SourceType XJFE_OutStorage = 7;
constexpr XJFE_SourceType XJFE_Payment = 8;
constexpr XJFE_SourceType XJFE_JxcOrder = 9;

// Review status of a stock-in document: 0 new, 1 in review, 2 changes asked, 3 passed.
typedef qint32 XISIE_ProcessStatus;
constexpr XISIE_ProcessStatus XISIE_New = 0;
constexpr XISIE_ProcessStatus XISIE_Submit = 1;
constexpr XISIE_ProcessStatus XISIE_Modify = 2;
constexpr XISIE_ProcessStatus XISIE_Pass = 3;

// What a stock-in line received: 0 goods of a cost application, 1 a semi-finished good, 2 other
// (borrowed) goods.
typedef qint32 XISIE_Type;
constexpr XISIE_Type XISIE_ApplyCost = 0;
constexpr XISIE_Type XISIE_SemiFinished = 1;
constexpr XISIE_Type XISIE_Other = 2;

// Review status of a stock-out document: 0 new, 1 in review, 2 changes asked, 3 passed.
typedef qint32 XOSIE_ProcessStatus;
constexpr XOSIE_ProcessStatus XOSIE_New = 0;
constexpr XOSIE_ProcessStatus XOSIE_Submit = 1;
constexpr XOSIE_ProcessStatus XOSIE_Modify = 2;
constexpr XOSIE_ProcessStatus XOSIE_Pass = 3;

// What a stock-out line issues for: 0 a sales order, 1 production processing, 2 other (returning
// borrowed goods).
typedef qint32 XOSIE_Type;
constexpr XOSIE_Type XOSIE_Order = 0;
constexpr XOSIE_Type XOSIE_Produce = 1;
constexpr XOSIE_Type XOSIE_Other = 2;

// A returns-and-exchanges document: 0 return, 1 exchange.
typedef qint32 XREIE_Type;
constexpr XREIE_Type XREIE_Returns = 0;
constexpr XREIE_Type XREIE_Exchanges = 1;

// The kind of a classification tree: 0 storehouses, 1 customers, 2 departments.
typedef qint32 XJCT_Type;
constexpr XJCT_Type XJCT_Storage = 0;
constexpr XJCT_Type XJCT_Customer = 1;
constexpr XJCT_Type XJCT_Department = 2;

} // namespace qav::core
