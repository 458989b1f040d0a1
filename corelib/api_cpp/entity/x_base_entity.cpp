// Root class of every persistent record.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_rect_item.h"
#include "api_cpp/other/x_clock.h"
#include "api_cpp/other/x_log.h"
#include "api_h/tool/x_bean_tool.h"
#include <QApplication>
#include <QJsonValue>
#include <QMetaProperty>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qav::core {

const QString XBaseEntity::DATETIME_FORMAT = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString XBaseEntity::DATE_FORMAT = QStringLiteral("yyyy-MM-dd");
const double XBaseEntity::MIN_DOUBLE = -4.9e-324;
const double XBaseEntity::MAX_DOUBLE = 1.7e308;
const QString XBaseEntity::SECRET_TEXT = QStringLiteral("******");

// Entity lists travel through queued signals (loaders, services) under this name.
static const int ENTITY_LIST_TYPE = qRegisterMetaType<QList<XBaseEntity*>>("QList<qav::core::XBaseEntity*>");

namespace {

// The name lists of one class: persisted columns, non-persisted properties and secret columns.
struct XClassNames
{
    QVector<QString> mapping;
    QVector<QString> nonMapping;
    QVector<QString> secret;
};

// The per-class name lists, shared by every thread. Each class's lists are built once, under a
// mutex, and never change or move afterwards; readers find them through an immutable snapshot of
// the index that is published with one atomic store, so the lookup on every column write takes no
// lock. A new class publishes a new snapshot; earlier ones stay alive for readers that may still
// hold them (one small map per class, for the life of the process).
class XClassNamesCache
{
public:
    const XClassNames& Get(const QMetaObject* meta)
    {
        if (const Index* index = current_.load(std::memory_order_acquire)) {
            const auto it = index->find(meta);
            if (it != index->end())
                return *it->second;
        }
        return Insert(meta);
    }

private:
    typedef std::unordered_map<const QMetaObject*, const XClassNames*> Index;

    const XClassNames& Insert(const QMetaObject* meta)
    {
        QMutexLocker locker(&mutex_);
        const Index* index = current_.load(std::memory_order_relaxed);
        if (index) {
            const auto it = index->find(meta);
            if (it != index->end())
                return *it->second;
        }
        auto names = std::make_unique<XClassNames>();
        names->mapping = XBeanTool::GetMappingPropertiesVector(meta);
        names->nonMapping = XBeanTool::GetNonMappingPropertiesVector(meta);
        names->secret = XBeanTool::GetSecretPropertiesVector(meta);
        auto next = std::make_unique<Index>(index ? *index : Index());
        next->emplace(meta, names.get());
        current_.store(next.get(), std::memory_order_release);
        indexes_.push_back(std::move(next));
        names_.push_back(std::move(names));
        return *names_.back();
    }

    QMutex mutex_;
    std::atomic<const Index*> current_{nullptr};
    std::vector<std::unique_ptr<const Index>> indexes_;
    std::vector<std::unique_ptr<const XClassNames>> names_;
};

// A function-local static, because entities may be built while other static data of the library is
// still being initialised.
const XClassNames& ClassNames(const QMetaObject* meta)
{
    static XClassNamesCache cache;
    return cache.Get(meta);
}

void RegisterMetaTypes()
{
    static const int id = qRegisterMetaType<XBaseEntity*>("qav::core::XBaseEntity*");
    Q_UNUSED(id);
}

} // namespace

XBaseEntity::XBaseEntity() : XBaseEntity(QString(), XClock::CurrentDateTime()) {}

XBaseEntity::XBaseEntity(const QString& name) : XBaseEntity(name, XClock::CurrentDateTime()) {}

// The columns are set directly: a new entity records no changed names, keeps no undo history and
// has no receivers yet, so the change hook would only build names and values to throw away, three
// times for every entity the optimiser's workers make.
XBaseEntity::XBaseEntity(const QString& name, const QDateTime& createtime)
    : QObject(nullptr), id_(GetNewId()), createtime_(createtime), name_(name)
{
    RegisterMetaTypes();
    SetEntityName(1032);
}

// A copy keeps identity and state but starts without history, pending names or parent.
XBaseEntity::XBaseEntity(const XBaseEntity& other)
    : QObject(nullptr),
      id_(other.id_),
      createtime_(other.createtime_),
      name_(other.name_),
      entityName_(other.entityName_),
      entityState_(other.entityState_),
      editPrivileges_(other.editPrivileges_)
{
}

XBaseEntity::~XBaseEntity() = default;

// A random (version 4) UUID. The bits come from a generator of the calling thread, seeded once from
// the system's entropy: QUuid::createUuid() asks the system generator for every id, whose hardware
// instruction costs microseconds a call, and the optimiser's workers build entities by the million.
QString XBaseEntity::GetNewId()
{
    thread_local QRandomGenerator64 generator = [] {
        quint32 seed[16];
        QRandomGenerator::system()->fillRange(seed);
        return QRandomGenerator64(seed, 16);
    }();
    const quint64 high = generator.generate64();
    const quint64 low = generator.generate64();
    // The version in the top four bits of the third group, the variant 10 in the top two of the fourth.
    const QUuid id(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0fffu) | 0x4000u),
                   uchar(((low >> 56) & 0x3fu) | 0x80u), uchar(low >> 48), uchar(low >> 40), uchar(low >> 32),
                   uchar(low >> 24), uchar(low >> 16), uchar(low >> 8), uchar(low));
    return id.toString(QUuid::WithoutBraces);
}

void XBaseEntity::SetId(QString strId) { SetColumnValue(id_, "id", strId); }
void XBaseEntity::SetCreatetime(QDateTime dtCreate) { SetColumnValue(createtime_, "createtime", dtCreate); }
void XBaseEntity::SetName(QString strName) { SetColumnValue(name_, "name", strName); }
void XBaseEntity::UpdateCreatetime() { SetCreatetime(XClock::CurrentDateTime()); }
void XBaseEntity::UpdateId() { SetId(GetNewId()); }

void XBaseEntity::UpdateNewEntity()
{
    UpdateId();
    SetCreatetime(XClock::CurrentDateTime());
    SetEntityState(0);
}

// ---- states

void XBaseEntity::SetEntityState(XEntityState state)
{
    entityState_ = state;
    if (state == 2)
        updatePropertyNames_.clear();
}

void XBaseEntity::SetEntityUpdate()
{
    if (entityState_ == 2)
        entityState_ = 1;
}

void XBaseEntity::SetEntityDel()
{
    if (entityState_ == 0)
        entityState_ = 4;
    else if (entityState_ == 1 || entityState_ == 2)
        entityState_ = 3;
}

void XBaseEntity::SetEntityNew()
{
    if (entityState_ == 3) {
        entityState_ = 1;
    } else if (entityState_ == 4) {
        entityState_ = 0;
        SetId(GetNewId());
    }
}

// ---- change hook

namespace {
const QMetaMethod& ChangedSignal()
{
    static const QMetaMethod changed = QMetaMethod::fromSignal(&XBaseEntity::SendChanged);
    return changed;
}
} // namespace

bool XBaseEntity::GetIsChangeReported() const
{
    if (entityState_ == 1 || entityState_ == 2 || isRecording_)
        return true;
    // Only a record that has had a receiver can have one now; the exact answer comes from QObject.
    return changeReceiverSeen_.load(std::memory_order_acquire) && isSignalConnected(ChangedSignal());
}

void XBaseEntity::connectNotify(const QMetaMethod& signal)
{
    if (signal == ChangedSignal())
        changeReceiverSeen_.store(true, std::memory_order_release);
    QObject::connectNotify(signal);
}

void XBaseEntity::PropertyChanged(XBaseEntity* entity, const QString& name, const QVariant& oldValue,
                                  const QVariant& newValue)
{
    // A record being filled from a read is new (state 0), records nothing and has no listener yet:
    // then a column write has nothing to report, and the name lookup is left out (it ran for every
    // column of every row read).
    if (!GetIsChangeReported())
        return;
    if (!GetMappingProperties().contains(name))
        return;
    if (entityState_ == 2)
        entityState_ = 1;
    if (entityState_ == 1 && !updatePropertyNames_.contains(name))
        updatePropertyNames_.append(name);
    if (isRecording_)
        RecordGiveUpAndRedo(name, oldValue, newValue);
    emit SendChanged(entity, name, oldValue, newValue);
}

// ---- reflection

const QVector<QString>& XBaseEntity::GetMappingProperties() const { return ClassNames(metaObject()).mapping; }

const QVector<QString>& XBaseEntity::GetNonMappingProperties() const { return ClassNames(metaObject()).nonMapping; }

const QVector<QString>& XBaseEntity::GetSecretProperties() const { return ClassNames(metaObject()).secret; }

bool XBaseEntity::GetIsSecretProperty(const QString& name) const { return GetSecretProperties().contains(name); }

QString XBaseEntity::GetPropertyDisplayText(const QString& name) const
{
    if (GetIsSecretProperty(name))
        return SECRET_TEXT;
    const QVariant value = property(name.toUtf8().constData());
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime().toString(DATETIME_FORMAT);
    if (value.userType() == QMetaType::QDate)
        return value.toDate().toString(DATE_FORMAT);
    return value.toString();
}

QString XBaseEntity::GetTableName() const { return GetTableName(metaObject()); }

// "qav::entity::jxc::XJxcOrderEntity" -> "tb_jxc_order": the core between the class's leading "X"
// and its trailing "Entity", an underscore before every capital after the first, lower case.
QString XBaseEntity::GetTableName(const QMetaObject* meta)
{
    const QByteArray className(meta->className());
    const int marker = className.lastIndexOf(":X");
    const int start = marker < 0 ? 0 : marker + 2;
    int end = className.lastIndexOf("Entity");
    if (end < start)
        end = className.size();
    QByteArray core = className.mid(start, end - start);
    for (int i = core.size() - 1; i >= 1; --i) {
        if (core.at(i) >= 'A' && core.at(i) <= 'Z')
            core.insert(i, '_');
    }
    return QStringLiteral("tb_") + QString::fromUtf8(core).toLower();
}

QString XBaseEntity::GetEntityClassName() const { return GetEntityClassName(metaObject()); }

// The class's own name after its namespaces; empty for a class outside any namespace.
QString XBaseEntity::GetEntityClassName(const QMetaObject* meta)
{
    const QString className = QString::fromLatin1(meta->className());
    const int last = className.lastIndexOf(QLatin1String("::"));
    return last < 0 ? QString() : className.mid(last + 2);
}

QString XBaseEntity::GetParentNamespaceName() const { return GetParentNamespaceName(metaObject()); }

QString XBaseEntity::GetParentNamespaceName(const QMetaObject* meta)
{
    const QString className = QString::fromLatin1(meta->className());
    const QString marker = QStringLiteral("entity::");
    const int first = className.indexOf(marker);
    const int last = className.lastIndexOf(QLatin1String("::"));
    if (first < 0 || last < first + marker.size())
        return QString();
    return className.mid(first + marker.size(), last - first - marker.size());
}

// Answers print templates, formulas and scripts, which may come from outside: a secret column
// answers SECRET_TEXT, never its value.
void XBaseEntity::GetProperty(const QString& name, XInfo& info)
{
    if (GetIsSecretProperty(name)) {
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), SECRET_TEXT);
        return;
    }
    const QVariant value = property(name.toUtf8().constData());
    if (value.isValid()) {
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), value);
    } else if (name == QLatin1String("curdatetime")) {
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), QDateTime::currentDateTime());
    } else {
        info.Append(QStringLiteral("在") + name_ + QStringLiteral("中获取") + name + QStringLiteral("属性值失败!"));
        info.SetIsFunResult(false);
    }
}

void XBaseEntity::AppendSetPropertyError(XInfo& info, const QString& name, const QVariant& value,
                                         XLanguageContentType reason) const
{
    const QString valueText = GetIsSecretProperty(name) ? SECRET_TEXT : value.toString();
    info.Append(name + QLatin1Char('=') + valueText + QLatin1Char(','));
    info.Append(XLanguageContentType(10093));
    info.Append(QStringLiteral(","));
    info.Append(reason);
}

bool XBaseEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    info.AppendParam(QStringLiteral("isEqual"), false);
    if (!XBeanTool::GetIsProperties(metaObject(), name)) {
        AppendSetPropertyError(info, name, value, 10089);
        return false;
    }
    // Compared with the stored value itself: a secret column answers only its mask.
    const QVariant current = property(name.toUtf8().constData());
    info.SetIsFunResult(true);
    if (current == value) {
        info.AppendParam(QStringLiteral("isEqual"), true);
        return true;
    }
    if (setProperty(name.toUtf8().constData(), value))
        return true;
    AppendSetPropertyError(info, name, value, 10150);
    return false;
}

bool XBaseEntity::SetPropertyVal(const XMap<QString, QVariant>& values, XInfo& info)
{
    for (int i = 0; i < values.Size(); ++i) {
        if (!SetPropertyVal(values.GetKeys().at(i), values.GetValues().at(i), info)
            && !info.GetParamByBool(QStringLiteral("isEqual")))
            return false;
    }
    return true;
}

// ---- sub-entities

void XBaseEntity::AppendSub(XBaseEntity* sub)
{
    if (sub)
        AppendSubByList(QList<XBaseEntity*>{sub});
}

QVector<XBaseEntity*> XBaseEntity::DelSubEntity(const QVector<XBaseEntity*>& subs)
{
    QVector<QVariant> ids;
    for (XBaseEntity* sub : subs) {
        if (!sub)
            continue;
        XInfo info;
        sub->GetProperty(QStringLiteral("id"), info);
        ids.append(info.GetParam(QStringLiteral("value")).toString());
    }
    return DelSubEntityByIdList(ids);
}

QVector<XBaseEntity*> XBaseEntity::DelSubEntityById(const QString& id)
{
    return DelSubEntityByIdList(QVector<QVariant>{id});
}

XBaseEntity* XBaseEntity::Clone() { return new XBaseEntity(*this); }
void XBaseEntity::AppendSubByList(const QList<XBaseEntity*>& subs) { Q_UNUSED(subs); }

QVector<XBaseEntity*> XBaseEntity::GetSubList(bool isRecursive, bool isWithDeleted) const
{
    Q_UNUSED(isRecursive);
    Q_UNUSED(isWithDeleted);
    return {};
}

XBaseEntity* XBaseEntity::GetSubById(const QString& id)
{
    return id_ == id && !GetIsDelEntityState() ? this : nullptr;
}

QVector<XBaseEntity*> XBaseEntity::DelSubEntityByIdList(const QVector<QVariant>& ids)
{
    Q_UNUSED(ids);
    return {};
}

QMenu* XBaseEntity::GetMenu(QWidget* parent) const
{
    Q_UNUSED(parent);
    return nullptr;
}

int XBaseEntity::GetViewCommandType() const { return 0; }
int XBaseEntity::GetDelCommandType() const { return 0; }

bool XBaseEntity::Save(XInfo& info)
{
    Q_UNUSED(info);
    return true;
}

// ---- conversion

QMap<QString, QVariant> XBaseEntity::ToVariantMap(const QMap<QString, QString>& names) const
{
    QMap<QString, QVariant> map;
    const QMetaObject* meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (name == QLatin1String("objectName") || name.startsWith(QLatin1String("m_")))
            continue;
        map.insert(names.value(name, name), meta->property(i).read(this));
    }
    return map;
}

QJsonObject XBaseEntity::ToJsonObject(const QMap<QString, QString>& names)
{
    return QJsonObject::fromVariantMap(ToVariantMap(names));
}

void XBaseEntity::InitByJson(const QJsonObject& json, const QMap<QString, QString>& names)
{
    XInfo scratch; // keys that name no property or cannot be written are skipped
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        SetPropertyVal(names.value(it.key(), it.key()), it.value().toVariant(), scratch);
}

void XBaseEntity::ToTitle(XInfo& info)
{
    QString text = XLanguage::Tr(entityName_);
    if (!name_.isEmpty() && !GetIsSecretProperty(QStringLiteral("name")))
        text += QLatin1Char(':') + name_;
    if (!prependToString_.isEmpty())
        text += QLatin1Char(',') + prependToString_;
    info.SetIsFunResult(true);
    info.Append(text);
}

void XBaseEntity::ToString(XInfo& info)
{
    QString text;
    XInfo title;
    ToTitle(title);
    if (title.GetIsFunResult())
        text += title.GetInfo();
    const QString createtime = QStringLiteral("createtime");
    if (!GetNonMappingProperties().contains(createtime) && !GetIsSecretProperty(createtime))
        text += QLatin1Char('[') + XLanguage::Tr(42) + QLatin1Char('=') + createtime_.toString(DATETIME_FORMAT)
            + QLatin1Char(']');
    info.SetIsFunResult(true);
    info.Append(text);
}

// ---- property sheet

XEntityProperty* XBaseEntity::GetEntityPropertyByName(QVector<XEntityProperty>& rows, const QString& propertyName)
{
    for (XEntityProperty& row : rows) {
        if (row.propertyName == propertyName)
            return &row;
    }
    return nullptr;
}

void XBaseEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XEntityProperty kind({47}, QString(), int(entityName_), {}, true, 0, 0, QString());
    kind.isTitle = true;
    rows.append(kind);
    const QVector<QString>& nonMapping = GetNonMappingProperties();
    const QString name = QStringLiteral("name");
    if (!nonMapping.contains(name) && !GetIsSecretProperty(name))
        rows.append(XEntityProperty({45}, name, name_, {}, false, 0, 50, QString()));
    const QString createtime = QStringLiteral("createtime");
    if (!nonMapping.contains(createtime) && !GetIsSecretProperty(createtime))
        rows.append(XEntityProperty({42}, createtime, createtime_, {}, true, 0, 0, QString()));
}

// ---- print lists

void XBaseEntity::GetPrintPropertyList(XPrintTemplateType type, QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    using qav::entity::print::XPrintWidgetEntity;
    Q_UNUSED(type);
    list.append(new XPrintWidgetEntity(QString(), XLanguage::Tr(1409), QString(), 0));
    list.append(new XPrintWidgetEntity(QString(), XLanguage::Tr(50), QString(), 4));
    list.append(new XPrintWidgetEntity(QString(), XLanguage::Tr(254), XLanguage::Tr(1165), 1));
    const QString name = QStringLiteral("name");
    if (!GetIsSecretProperty(name))
        list.append(new XPrintWidgetEntity(name, XLanguage::Tr(45), name_, 1));
    const QString now = XLanguage::Tr(QList<XLanguageContentType>{1129, 951});
    list.append(new XPrintWidgetEntity(QStringLiteral("curdatetime"), now, now, 1));
    const QString createtime = QStringLiteral("createtime");
    if (!GetNonMappingProperties().contains(createtime) && !GetIsSecretProperty(createtime))
        list.append(new XPrintWidgetEntity(createtime, XLanguage::Tr(42), createtime_.toString(), 1));
}

namespace {
using qav::ui::print::AppendDefaultPrintItem;

QRectF ResizedAndMoved(const QRectF& rect, double width, double height, double dx, double dy)
{
    return QRectF(rect.topLeft(), QSizeF(width, height)).translated(dx, dy);
}
} // namespace

void XBaseEntity::GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout)
{
    using qav::entity::print::XPrintWidgetEntity;
    using qav::ui::print::XLineEditItem;
    using qav::ui::print::XRectItem;
    if (!printTemplate || (layout != 0 && layout != 1))
        return;
    const QRectF paper = printTemplate->GetRectByPaper();
    if (layout == 1) {
        AppendDefaultPrintItem<XRectItem>(printTemplate, new XPrintWidgetEntity(QString(), QString(), QString(), 4),
                                     {{QStringLiteral("rect"),
                                       ResizedAndMoved(paper, paper.width() - 25, paper.height() - 10, 20, 5)}});
        return;
    }
    // The title is dressed through a text box, a widget: only the GUI thread of an application with
    // widgets can build it.
    if (!qav::ui::print::GetCanBuildPrintItems()) {
        X_LOG_WARNING << "默认打印布局只能在界面线程中创建";
        return;
    }
    QString title = printTemplate->GetPrintTitle();
    if (title.isEmpty())
        title = XLanguage::Tr(entityName_) + XLanguage::Tr(931);
    AppendDefaultPrintItem<XLineEditItem>(
        printTemplate, new XPrintWidgetEntity(QString(), XLanguage::Tr(254), title, 1),
        {{QStringLiteral("rect"), ResizedAndMoved(paper, paper.width() - 25, 20, 20, 5)},
         {QStringLiteral("font"), QFont(QStringLiteral("黑体"), 26)},
         {QStringLiteral("borderWidth"), 0},
         {QStringLiteral("backgroundColor"), QColor(Qt::transparent)}});
    AppendDefaultPrintItem<XRectItem>(printTemplate, new XPrintWidgetEntity(QString(), QString(), QString(), 4),
                                 {{QStringLiteral("rect"),
                                   ResizedAndMoved(paper, paper.width() - 25, paper.height() - 30, 20, 25)}});
}

// ---- undo and redo

void XBaseEntity::AddGiveUpAndRedo(XGiveUpAndRedoOperationType type)
{
    if (type < 1 || type > 4) {
        X_LOG_INFO << QStringLiteral("不支持的操作类型：") + QString::number(type);
        return;
    }
    giveUpAndRedoItems_.resize(giveUpAndRedoIndex_ + 1); // what was given up can no longer be redone
    if (type == 3) {
        isRecording_ = false;
        return;
    }
    if (type == 2) {
        // Only an edit still open (a 2 not yet closed by its 3, as during one drag) takes further
        // changes; a closed record stays as it is, so that each edit is given up on its own.
        const bool open = isRecording_ && giveUpAndRedoIndex_ >= 0
                          && giveUpAndRedoItems_.at(giveUpAndRedoIndex_).type == 2;
        isRecording_ = true;
        if (open)
            return;
    }
    XGiveUpAndRedoItem item;
    item.type = type;
    giveUpAndRedoItems_.append(item);
    giveUpAndRedoIndex_ = giveUpAndRedoItems_.size() - 1;
}

void XBaseEntity::RecordGiveUpAndRedo(const QString& name, const QVariant& oldValue, const QVariant& newValue)
{
    if (giveUpAndRedoItems_.isEmpty() || giveUpAndRedoItems_.last().type != 2) {
        X_LOG_INFO << "编辑前后操作不匹配";
        return;
    }
    XGiveUpAndRedoItem& item = giveUpAndRedoItems_.last();
    if (!item.oldValues.Contains(name))
        item.oldValues.Append(name, oldValue);
    item.newValues.Insert(name, newValue);
}

void XBaseEntity::WriteBackValues(const XMap<QString, QVariant>& values)
{
    XInfo scratch;
    SetPropertyVal(values, scratch);
}

// Giving up or redoing ends an open edit first, so that writing values back never records itself
// into the history it is replaying.
XGiveUpAndRedoOperationType XBaseEntity::GiveUp()
{
    isRecording_ = false;
    if (giveUpAndRedoIndex_ < 0 || giveUpAndRedoIndex_ >= giveUpAndRedoItems_.size())
        return 0;
    const XGiveUpAndRedoItem item = giveUpAndRedoItems_.at(giveUpAndRedoIndex_);
    if (item.type == 1)
        SetEntityDel();
    else if (item.type == 2)
        WriteBackValues(item.oldValues);
    else if (item.type == 4)
        SetEntityNew();
    --giveUpAndRedoIndex_;
    return item.type;
}

XGiveUpAndRedoOperationType XBaseEntity::Redo()
{
    isRecording_ = false;
    if (giveUpAndRedoIndex_ + 1 >= giveUpAndRedoItems_.size())
        return 0;
    const XGiveUpAndRedoItem item = giveUpAndRedoItems_.at(giveUpAndRedoIndex_ + 1);
    if (item.type == 1)
        SetEntityNew();
    else if (item.type == 2)
        WriteBackValues(item.newValues);
    else if (item.type == 4)
        SetEntityDel();
    ++giveUpAndRedoIndex_;
    return item.type;
}

} // namespace qav::core
