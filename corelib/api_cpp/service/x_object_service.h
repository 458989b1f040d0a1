// QObject base of every service: the change, error, progress and message signals.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

namespace qav::core {

// Declares the signals that every typed service emits; holds no data. A service's change signals
// carry the entity type's meta-object so that one receiver can watch several services.
class QAV_CORE_API XObjectService : public QObject
{
    Q_OBJECT
public:
    explicit XObjectService(QObject* parent = nullptr);
    ~XObjectService() override;

signals:
    void SendErrorInfo(const QString& text);
    void SendChanged(const QString& id, const QMetaObject& type);
    void SendChanged(const QList<QString>& ids, const QMetaObject& type);
    void SendInitProgress(const QString& title, const QString& text, int value);
    void SendCommandMsg(qav::core::XInfo& info);

protected slots:
    // Relays a repository's failure text unchanged.
    void OnDaoErrorInfo(const QString& text);
};

} // namespace qav::core

Q_DECLARE_METATYPE(QMetaObject)
