// Root class of every persistent record: identity, state, columns as Qt properties, change tracking.
#pragma once
#include "api_cpp/entity/print/x_print_type.h"
#include "api_cpp/entity/x_give_up_and_redo_item.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_map.h"
#include "api_cpp/other/x_privileges.h"
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <atomic>

class QMenu;
class QWidget;

namespace qav::entity::print {
class XPrintWidgetEntity;
class XPrintTemplateEntity;
} // namespace qav::entity::print

namespace qav::core {

// Persistence states: 0 new, 1 changed, 2 loaded, 3 to delete, 4 deleted.
typedef qint32 XEntityState;

// Null markers: the value a column holds when it has none. Queries, checks and views compare
// against them. Internal linkage, so that every source file has them ready during its own start-up.
const QString NULL_STRING = QStringLiteral("Null|*&Null");
const QDate NULL_DATE = QDate(1970, 1, 1);
const QDateTime NULL_DATETIME = QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 0), Qt::LocalTime);

// Base of every record. A derived class declares one Qt property per column (snake case), lets each
// setter call PropertyChanged (SetColumnValue does both steps), lists its non-column properties in
// the class information "NonMappingProperties" and its secret columns in "SecretProperties".
// Reflection, states, conversion, property sheets, print lists and undo/redo all come from here.
class QAV_CORE_API XBaseEntity : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "objectName")
    Q_PROPERTY(QString id READ GetId WRITE SetId)
    Q_PROPERTY(QDateTime createtime READ GetCreatetime WRITE SetCreatetime)
    Q_PROPERTY(QString name READ GetName WRITE SetName)

public:
    static const QString DATETIME_FORMAT;
    static const QString DATE_FORMAT;
    static const double MIN_DOUBLE;
    static const double MAX_DOUBLE;
    // Shown in place of the value of a secret column.
    static const QString SECRET_TEXT;

    XBaseEntity();
    explicit XBaseEntity(const QString& name);
    XBaseEntity(const QString& name, const QDateTime& createtime);
    XBaseEntity(const XBaseEntity& other);
    ~XBaseEntity() override;

    static QString GetNewId();

    Q_INVOKABLE const QString& GetId() const { return id_; }
    Q_INVOKABLE void SetId(QString strId);
    Q_INVOKABLE const QDateTime& GetCreatetime() const { return createtime_; }
    Q_INVOKABLE void SetCreatetime(QDateTime dtCreate);
    Q_INVOKABLE const QString& GetName() const { return name_; }
    Q_INVOKABLE void SetName(QString strName);

    void UpdateCreatetime();
    XLanguageContentType GetEntityName() const { return entityName_; }
    void SetEntityName(XLanguageContentType entityName) { entityName_ = entityName; }

    XEntityState GetEntityState() const { return entityState_; }
    void SetEntityState(XEntityState state);
    void SetEntityUpdate();
    bool GetIsDelEntityState() const { return entityState_ == 3 || entityState_ == 4; }
    const QVector<QString>& GetUpdatePropertyNameVector() const { return updatePropertyNames_; }

    const QList<XPT_TYPE>& GetEditPrivilegesTypeList() const { return editPrivileges_; }
    const QString& GetPrependToString() const { return prependToString_; }
    void SetPrependToString(const QString& text) { prependToString_ = text; }

    bool SetPropertyVal(const XMap<QString, QVariant>& values, XInfo& info);
    const QVector<QString>& GetMappingProperties() const;
    const QVector<QString>& GetNonMappingProperties() const;
    // Columns marked secret by the class chain: their values are never shown, printed or logged.
    const QVector<QString>& GetSecretProperties() const;
    bool GetIsSecretProperty(const QString& name) const;
    // The value of a property as display text; SECRET_TEXT for a secret column.
    QString GetPropertyDisplayText(const QString& name) const;
    // Table, class name without namespaces and the namespace below "entity::" ("jxc"): read from
    // the class's name alone, so that the static forms answer without building a record.
    QString GetTableName() const;
    static QString GetTableName(const QMetaObject* meta);
    QString GetEntityClassName() const;
    static QString GetEntityClassName(const QMetaObject* meta);
    QString GetParentNamespaceName() const;
    static QString GetParentNamespaceName(const QMetaObject* meta);

    void AppendSub(XBaseEntity* sub);
    QVector<XBaseEntity*> DelSubEntity(const QVector<XBaseEntity*>& subs);
    QVector<XBaseEntity*> DelSubEntityById(const QString& id);

    static XEntityProperty* GetEntityPropertyByName(QVector<XEntityProperty>& rows, const QString& propertyName);

    // A new copy that the caller owns (the interface hands ownership over).
    virtual XBaseEntity* Clone();
    virtual void UpdateId();
    virtual void UpdateNewEntity();
    virtual void GetProperty(const QString& name, XInfo& info);
    virtual void SetEntityDel();
    virtual void SetEntityNew();
    virtual void AppendSubByList(const QList<XBaseEntity*>& subs);
    virtual QVector<XBaseEntity*> GetSubList(bool isRecursive, bool isWithDeleted) const;
    virtual XBaseEntity* GetSubById(const QString& id);
    virtual QVector<XBaseEntity*> DelSubEntityByIdList(const QVector<QVariant>& ids);
    virtual QMenu* GetMenu(QWidget* parent) const;
    virtual void GetEntityProperty(QVector<XEntityProperty>& rows);
    virtual int GetViewCommandType() const;
    virtual void ToString(XInfo& info);
    virtual void ToTitle(XInfo& info);
    virtual bool Save(XInfo& info);
    virtual int GetDelCommandType() const;
    virtual QJsonObject ToJsonObject(const QMap<QString, QString>& names);
    virtual QMap<QString, QVariant> ToVariantMap(const QMap<QString, QString>& names) const;
    virtual void InitByJson(const QJsonObject& json, const QMap<QString, QString>& names);
    virtual bool SetPropertyVal(const QString& name, const QVariant& value, XInfo& info);
    // Appends new print items (owned by the caller) for the printable fields of this record.
    virtual void GetPrintPropertyList(XPrintTemplateType type,
                                      QList<qav::entity::print::XPrintWidgetEntity*>& list);
    // Adds a default layout (0 title and frame, 1 frame only) to the template.
    virtual void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout);
    virtual void AddGiveUpAndRedo(XGiveUpAndRedoOperationType type);
    virtual XGiveUpAndRedoOperationType GiveUp();
    virtual XGiveUpAndRedoOperationType Redo();

signals:
    void SendChanged(qav::core::XBaseEntity* pEntity, QString propertyName, QVariant oldValue, QVariant newValue);
    void SendInitProgress(QString taskId, QString title, int step);

protected:
    void SetEditPrivilegesTypeList(const QList<XPT_TYPE>& list) { editPrivileges_ = list; }
    // The change hook every column setter calls before it stores the new value.
    void PropertyChanged(XBaseEntity* entity, const QString& name, const QVariant& oldValue, const QVariant& newValue);

    // The usual column setter: reports the change, then stores the value. The name and the two
    // values are built only when PropertyChanged has something to do with them: a new record with
    // no receiver and no open edit (every record the optimiser's workers make) skips them.
    template <typename T>
    void SetColumnValue(T& field, const char* name, const T& value)
    {
        if (GetIsChangeReported())
            PropertyChanged(this, QString::fromLatin1(name), QVariant::fromValue(field), QVariant::fromValue(value));
        field = value;
    }

    // Notes a receiver of SendChanged, so that the change hook looks for receivers only on records
    // that have had one.
    void connectNotify(const QMetaMethod& signal) override;

private:
    // Whether a column write has to go through PropertyChanged (a changed or loaded state, an open
    // edit, or a receiver of SendChanged); when false, PropertyChanged would return at once.
    bool GetIsChangeReported() const;

    void RecordGiveUpAndRedo(const QString& name, const QVariant& oldValue, const QVariant& newValue);
    void WriteBackValues(const XMap<QString, QVariant>& values);
    void AppendSetPropertyError(XInfo& info, const QString& name, const QVariant& value,
                                XLanguageContentType reason) const;

    QString id_;
    QDateTime createtime_;
    QString name_;
    XLanguageContentType entityName_ = 1032;
    XEntityState entityState_ = 0;
    QList<XPT_TYPE> editPrivileges_;
    QString prependToString_;
    QVector<QString> updatePropertyNames_;
    QVector<XGiveUpAndRedoItem> giveUpAndRedoItems_;
    int giveUpAndRedoIndex_ = -1;
    bool isRecording_ = false;
    // Set for good by the first connection to SendChanged (from whichever thread connects). Asking
    // QObject whether the signal has receivers takes a lock from a process-wide pool of Qt's, which
    // the workers that build records on every core would all queue on.
    std::atomic<bool> changeReceiverSeen_{false};
};

} // namespace qav::core

Q_DECLARE_METATYPE(qav::core::XBaseEntity*)
