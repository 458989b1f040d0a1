// The optimisation data of a bar job: its rows as one compact JSON text in optimize_data.
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_log.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::entity::produce {

namespace {
// These four keys are shared by the writer and the reader below. A text stored under a renamed key
// still parses, but that list comes back empty without an error.
const QString DEMAND_LIST = QStringLiteral("demandList");
const QString ODDMENTS_LIST = QStringLiteral("oddmentsList");
const QString RESULT_LIST = QStringLiteral("resultList");
const QString SAWING_LIST = QStringLiteral("sawingList");

// Rows marked as deleted are left out, so they are gone for good once the text is stored and read
// back.
template <typename Row>
QJsonArray RowsToJson(const QList<Row*>& rows)
{
    QJsonArray array;
    for (Row* row : rows) {
        if (!row->GetIsDelEntityState())
            array.append(row->ToJsonObject({}));
    }
    return array;
}

// The elements of one root array as objects (an element that is not an object counts as empty).
QList<QJsonObject> Objects(const QJsonObject& root, const QString& key)
{
    QList<QJsonObject> objects;
    // A missing key, or a value that is not an array, gives an empty array here and so no rows.
    for (const QJsonValue& value : root.value(key).toArray())
        objects.append(value.toObject());
    return objects;
}
} // namespace

XOptimizeEntity& XOptimizeEntity::InitListToOptimizeData()
{
    // An unreadable stored text stays as it is: writing the (empty) lists would lose the results.
    if (isDataUnreadable_)
        return *this;
    QJsonArray results;
    for (XOptimizeResultEntity* row : resultList_) {
        if (row->GetIsDelEntityState())
            continue;
        // The sawings of a result row are nested inside its own object under "sawingList";
        // InitOptimizeDataToList takes them out of the same place.
        QJsonObject object = row->ToJsonObject({});
        object.insert(SAWING_LIST, RowsToJson(row->GetSawingList()));
        results.append(object);
    }
    QJsonObject root;
    root.insert(DEMAND_LIST, RowsToJson(demandList_));
    root.insert(ODDMENTS_LIST, RowsToJson(oddmentsList_));
    root.insert(RESULT_LIST, results);
    const QString text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
    // QJsonObject keeps its keys sorted, so unchanged rows give the same text and the setter is
    // not called for them.
    if (text != optimizeData_)
        SetOptimizeData(text);
    return *this;
}

XOptimizeEntity& XOptimizeEntity::InitOptimizeDataToList()
{
    // The old rows go first, so that a second call does not double the lists.
    ClearRows();
    // Reset before parsing; otherwise one bad text would block InitListToOptimizeData even after a
    // good one was read.
    isDataUnreadable_ = false;
    const QByteArray bytes = optimizeData_.toUtf8();
    // An empty text means a job without rows, not an unreadable one. It has to leave here because
    // the parser would report it as an error and set the flag.
    if (bytes.isEmpty())
        return *this;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A text such as [1] parses without error but has no root object, so it is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString why = error.error != QJsonParseError::NoError ? error.errorString()
                                                                     : QStringLiteral("root is not an object");
        X_LOG_INFO << QStringLiteral("解析json出现错误") + why;
        isDataUnreadable_ = true;
        return *this;
    }
    const QJsonObject root = document.object();
    for (const QJsonObject& object : Objects(root, DEMAND_LIST)) {
        auto* row = new XOptimizeDemandEntity();
        row->InitByJson(object, {});
        row->SetParent(this);
        AppendDemand(row);
    }
    for (const QJsonObject& object : Objects(root, ODDMENTS_LIST)) {
        auto* row = new XOptimizeOddmentsEntity();
        row->InitByJson(object, {});
        // The offcut reads the line width through its parent when it builds its outline.
        row->SetParent(this);
        AppendOddments(row);
    }
    for (const QJsonObject& object : Objects(root, RESULT_LIST)) {
        QList<XOptimizeSawingEntity*> sawings;
        for (const QJsonValue& value : object.value(SAWING_LIST).toArray()) {
            auto* sawing = new XOptimizeSawingEntity();
            sawing->InitByJson(value.toObject(), {});
            sawings.append(sawing);
        }
        auto* row = new XOptimizeResultEntity();
        row->InitByJson(object, {});
        row->SetSawingList(sawings);
        row->SetParent(this);
        resultList_.append(row);
    }
    return *this;
}

} // namespace qav::entity::produce
