// The one routine behind the catalogue imports: JSON rows added in one transaction.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <memory>
#include <type_traits>

namespace qav::core {

// Adds the rows of a downloaded catalogue array that are not stored yet. Every element needs the
// member's keys (one without is logged, when the member has a log text, and passed over) and an
// "id" in UUID form that no other element uses; "createtime" is the import time plus the element's
// position in seconds and, for members with an enterprise, "enterprise_id" is the call's. A stored
// row is never changed, and what hangs on it is not imported. All rows are written in one
// transaction: a refused element or row writes nothing and gives false with the reason in `info`.
// On success `info` carries the parameters "addedCount" (rows written) and "existingCount" (rows
// passed over because their id was stored already), so a repeated import can say what it did.
class XCatalogueImport
{
public:
    // `after(entity, object, info)` stores what hangs on a new row (false fails the import).
    template <typename S, typename After>
    static bool SaveArray(S& service, const QString& enterpriseId, const QJsonArray& array, const QStringList& required,
                          const QString& missingLog, XInfo& info, After after)
    {
        using E = std::remove_pointer_t<decltype(service.Get(QString()))>;
        const QDateTime start = QDateTime::currentDateTime();
        QSet<QString> seen;
        int added = 0;
        int existing = 0;
        XTransactionGuard guard;
        for (int position = 0; position < array.size(); ++position) {
            const QJsonObject object = array.at(position).toObject();
            if (!HasKeys(object, required)) {
                if (!missingLog.isEmpty())
                    X_LOG_INFO << missingLog + QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
                continue;
            }
            const QString id = object.value(QStringLiteral("id")).toString();
            if (!XDataRoot::IsUuidId(id) || seen.contains(id))
                return Fail(guard, info, QStringLiteral("导入被拒绝，id无效或重复：") + id);
            seen.insert(id);
            XResult<E> stored;
            service.Get(QStringLiteral("id"), QVariant(id), stored);
            if (!stored.isResult)
                return Fail(guard, info, QStringLiteral("读取已有数据失败：") + stored.info.GetInfo());
            if (!stored.list.isEmpty()) {
                ++existing;
                continue;
            }
            E entity;
            Fill(entity, object, enterpriseId, start.addSecs(position));
            XInfo saved;
            if (!service.Save(&entity, false, saved) || !after(&entity, object, saved))
                return Fail(guard, info, QStringLiteral("导入失败，未写入任何数据：") + saved.GetInfo());
            ++added;
        }
        if (guard.GetIsActive() && !guard.Commit()) {
            Fail(guard, info, QStringLiteral("导入事务提交失败"));
            XTransactionOutcome::AppendLastError(info);
            return false;
        }
        SetCounts(info, added, existing);
        info.SetIsFunResult(true);
        return true;
    }

    template <typename S>
    static bool SaveArray(S& service, const QString& enterpriseId, const QJsonArray& array, const QStringList& required,
                          const QString& missingLog, XInfo& info)
    {
        return SaveArray(service, enterpriseId, array, required, missingLog, info,
                         [](XBaseEntity*, const QJsonObject&, XInfo&) { return true; });
    }

    // Sets the columns the object names, then the identity columns from the call.
    static void Fill(XBaseEntity& entity, const QJsonObject& object, const QString& enterpriseId, const QDateTime& createtime)
    {
        QJsonObject columns = object;
        for (const char* key : {"id", "createtime", "enterprise_id"})
            columns.remove(QLatin1String(key));
        entity.InitByJson(columns, {});
        entity.SetId(object.value(QStringLiteral("id")).toString());
        if (!enterpriseId.isEmpty() && entity.metaObject()->indexOfProperty("enterprise_id") >= 0)
            entity.setProperty("enterprise_id", enterpriseId);
        entity.SetCreatetime(createtime);
        entity.SetEntityState(0);
    }

    // The outcome counts of a successful import (see the class comment).
    static void SetCounts(XInfo& info, int added, int existing)
    {
        info.GetParamsMap().insert(QStringLiteral("addedCount"), added);
        info.GetParamsMap().insert(QStringLiteral("existingCount"), existing);
    }

private:
    static bool HasKeys(const QJsonObject& object, const QStringList& keys)
    {
        for (const QString& key : keys) {
            if (!object.contains(key))
                return false;
        }
        return true;
    }

    static bool Fail(XTransactionGuard& guard, XInfo& info, const QString& text)
    {
        guard.Rollback();
        X_LOG_INFO << text;
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(text);
        return false;
    }
};

} // namespace qav::core
