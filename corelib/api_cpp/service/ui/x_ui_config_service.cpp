// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/ui/x_ui_config_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/ui/x_ui_config_catalogue.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <QLocale>
#include <cmath>

namespace qav::service::ui {

using qav::core::XUiConfigType;
using qav::entity::ui::XUiConfigEntity;

// Serves typed settings from cached text rows. InitData loads the rows of one enterprise and user,
// GetEntity finds or creates the row of a number, and the getters parse its text while the setters
// replace it. Setting a single value or a colour changes only the cache; the map overloads of
// SetVal also call Flush, and ReleaseCache and SaveAndClearData save before they empty the list.
// CACHE_LIST owns its rows, so a pointer from GetEntity is valid only until the cache is emptied.
QList<XUiConfigEntity*> XUiConfigService::CACHE_LIST;

XUiConfigService::XUiConfigService() : XBaseService(qav::repository::ui::XUiConfigRepository::GetRepository()) {}

// A run that ends without SaveAndClearData still frees its rows (nothing is written this late).
XUiConfigService::~XUiConfigService()
{
    qDeleteAll(CACHE_LIST);
    CACHE_LIST.clear();
}

XUiConfigService& XUiConfigService::GetService()
{
    static XUiConfigService service;
    return service;
}

// ------------------------------------------------------------------ cache

void XUiConfigService::InitData(const QString& enterpriseId, const QString& usersId)
{
    // Saves and frees the rows of the previous user while the list still holds them; the swap
    // below then starts from an empty list.
    ReleaseCache();
    enterpriseId_ = enterpriseId;
    usersId_ = usersId;
    // Oldest first, so that of two rows of one number the older one is read and written, every run.
    qav::core::XResult<XUiConfigEntity> result;
    GetAll(QStringLiteral("enterprise_id"), enterpriseId, QStringLiteral("users_id"), usersId, result,
           QStringLiteral("createtime"), false);
    // The swap moves the loaded rows into the cache and leaves the empty list in result, so the
    // rows have one holder.
    CACHE_LIST.swap(result.list);
}

void XUiConfigService::ReleaseCache()
{
    if (CACHE_LIST.isEmpty())
        return;
    Flush();
    qDeleteAll(CACHE_LIST);
    CACHE_LIST.clear();
}

// Does not return null, which lets the getters use the result directly. Even a read of a number
// without a row adds one to the cache. Of two rows with the same number the first in the list is
// used.
XUiConfigEntity* XUiConfigService::GetEntity(Type type)
{
    for (XUiConfigEntity* entity : qAsConst(CACHE_LIST)) {
        if (entity->GetType() == int(type))
            return entity;
    }
    auto* entity = new XUiConfigEntity();
    entity->SetType(int(type));
    entity->SetEnterpriseId(enterpriseId_);
    entity->SetUsersId(usersId_);
    // A number missing from the catalogue still gets a row, with the name, remark, value type and
    // value that a new entity starts with.
    if (const XUiConfigCatalogue::Entry* entry = XUiConfigCatalogue::Find(int(type))) {
        entity->SetName(QString::fromUtf16(entry->name));
        entity->SetRemark(QString::fromUtf16(entry->remark));
        entity->SetValueType(entry->valueType);
        entity->SetValue(QString::fromUtf16(entry->value));
    }
    // Later calls must find this same row, otherwise each read would create another and a value
    // set before would be lost. The cache now owns it.
    CACHE_LIST.append(entity);
    return entity;
}

bool XUiConfigService::Flush()
{
    // One transaction covers the whole pass: the first refused row ends the loop and rolls back
    // the rows written before it. The rows themselves stay in the cache either way.
    qav::core::XTransactionGuard guard;
    bool ok = true;
    qav::core::XInfo info;
    for (XUiConfigEntity* entity : qAsConst(CACHE_LIST)) {
        const qav::core::XEntityState state = entity->GetEntityState();
        if (state != 0 && state != 1)
            continue;
        if (!Save(entity, false, info)) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        guard.Rollback();
        return false;
    }
    return guard.Commit();
}

// Unlike Flush it hands each row to Save whatever its state and opens no transaction of its own,
// so a refused row does not stop the ones after it. Until the next InitData, reads start again
// from the catalogue defaults.
void XUiConfigService::SaveAndClearData()
{
    for (XUiConfigEntity* entity : qAsConst(CACHE_LIST))
        Save(entity, false);
    qDeleteAll(CACHE_LIST);
    CACHE_LIST.clear();
}

// ------------------------------------------------------------------ value text

int XUiConfigService::ToInt(const QString& text)
{
    bool ok = false;
    // The whole text has to be a decimal integer within int range: "12" gives 12, while "12.5" and
    // "abc" give 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double XUiConfigService::ToDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool XUiConfigService::ToBool(const QString& text)
{
    // Anything except an empty text, "0" and "false" in any case counts as true, so "2" and "no"
    // are true too.
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

QString XUiConfigService::ToText(const QVariant& value)
{
    switch (int(value.userType())) {
    case QMetaType::Bool:
        // QVariant would write a bool as "true" or "false", but flags are stored as 1 or 0.
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        // Writes the fewest digits that read back as the same double, so 0.1 is stored as "0.1"
        // and saving repeatedly does not shift a value.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

// ------------------------------------------------------------------ typed reads

int XUiConfigService::GetIntVal(Type type) { return ToInt(GetEntity(type)->GetValue()); }
bool XUiConfigService::GetBoolVal(Type type) { return ToBool(GetEntity(type)->GetValue()); }
double XUiConfigService::GetDoubleVal(Type type) { return ToDouble(GetEntity(type)->GetValue()); }
QString XUiConfigService::GetStrVal(Type type) { return GetEntity(type)->GetValue(); }

QColor XUiConfigService::ReadColor(Type red, Type green, Type blue, Type alpha)
{
    const int r = GetIntVal(red);
    const int g = GetIntVal(green);
    const int b = GetIntVal(blue);
    // A negative alpha number marks a colour without an alpha setting. It is then opaque, and no
    // row is created for that number.
    const int a = int(alpha) < 0 ? 255 : GetIntVal(alpha);
    // QColor becomes invalid when a component lies outside 0 to 255, so a stored 300 is read as
    // 255 and -5 as 0.
    return QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), qBound(0, a, 255));
}

// Any number of a group yields the whole colour: 23 reads 22, 23 and 24.
QColor XUiConfigService::GetColorVal(Type type)
{
    const int n = int(type);
    if (n >= 22 && n <= 24)
        return ReadColor(Type(22), Type(23), Type(24));
    // The alpha of this colour is number 67, apart from its other three components.
    if ((n >= 42 && n <= 44) || n == 67)
        return GetCreateWindowHighlightColor();
    if (n >= 45 && n <= 47)
        return ReadColor(Type(45), Type(46), Type(47));
    if (n >= 48 && n <= 50)
        return ReadColor(Type(48), Type(49), Type(50));
    if (n >= 68 && n <= 71)
        return GetCreateWindowHighlightEntityColor();
    if (n >= 72 && n <= 74)
        return ReadColor(Type(72), Type(73), Type(74));
    // This group is stored out of order: 95 holds red, and 92, 93 and 94 hold green, blue and
    // alpha.
    if (n >= 92 && n <= 95)
        return ReadColor(Type(95), Type(92), Type(93), Type(94));
    // Numbers outside the groups above give opaque white, also 18 to 21 and 30 to 32, whose
    // colours have getters of their own.
    return QColor(255, 255, 255, 255);
}

QColor XUiConfigService::GetCreateWindowTypeClearColor() { return ReadColor(Type(18), Type(19), Type(20), Type(21)); }
QColor XUiConfigService::GetCreateWindowSelectCursorColor() { return ReadColor(Type(30), Type(31), Type(32)); }
QColor XUiConfigService::GetCreateWindowHighlightColor() { return ReadColor(Type(42), Type(43), Type(44), Type(67)); }
QColor XUiConfigService::GetCreateWindowHighlightEntityColor()
{
    return ReadColor(Type(68), Type(69), Type(70), Type(71));
}

QFont XUiConfigService::GetFontVal(Type type)
{
    const int n = int(type);
    // The five numbers describe one font, so each of them returns the same result; any other
    // number gives the default font.
    if (n != 40 && n != 41 && n != 53 && n != 54 && n != 55)
        return QFont();
    const int pointSize = GetIntVal(Type(40));
    // A missing or unreadable size is read as 0; -1 makes QFont choose its default size.
    QFont font(GetStrVal(Type(41)), pointSize > 0 ? pointSize : -1);
    font.setStyleName(GetStrVal(Type(53)));
    font.setStrikeOut(GetBoolVal(Type(54)));
    font.setUnderline(GetBoolVal(Type(55)));
    return font;
}

QSize XUiConfigService::GetSize(Type width, Type height)
{
    const XUiConfigEntity* w = GetEntity(width);
    // This call may append to the cache, but the list stores pointers, so w stays valid.
    const XUiConfigEntity* h = GetEntity(height);
    return QSize(ToInt(w->GetValue()), ToInt(h->GetValue()));
}

// The point passed in supplies the components the text lacks: "10,20" with (0, 0, 500) gives (10,
// 20, 500). Parts after the third are ignored, and an unreadable part counts as 0.
QVector3D XUiConfigService::GetCoordinate(Type type, QVector3D point)
{
    const QStringList parts = GetStrVal(type).split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int i = 0; i < parts.size() && i < 3; ++i)
        point[i] = float(ToDouble(parts.at(i)));
    return point;
}

// Adds to what values already holds, so a caller who wants only this setting passes an empty
// vector. "45,90" appends 45 and 90, and an unreadable part appends 0, which keeps the positions
// of the others.
void XUiConfigService::GetDoubleVector(Type type, QVector<double>& values)
{
    const QStringList parts = GetStrVal(type).split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString& part : parts)
        values.append(ToDouble(part));
}

// ------------------------------------------------------------------ writes

void XUiConfigService::SetVal(Type type, QVariant value) { GetEntity(type)->SetValue(ToText(value)); }

void XUiConfigService::SetVal(const QMap<Type, QVariant>& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        SetVal(it.key(), it.value());
    // One Flush after the loop stores the whole map in a single transaction.
    Flush();
}

void XUiConfigService::SetVal(const QMap<qav::core::XUiConfigType, QVariant>& values)
{
    // Turning the keys into plain setting numbers lets both overloads share one write path.
    QMap<Type, QVariant> numbers;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        numbers.insert(int(it.key()), it.value());
    SetVal(numbers);
}

// Accepts any number of a colour group and sets all its components, in the cache only. A number
// outside the groups listed here changes nothing.
void XUiConfigService::SetColorVal(Type type, const QColor& color)
{
    const int n = int(type);
    auto write = [this, &color](int red, int green, int blue, int alpha) {
        SetVal(Type(red), color.red());
        SetVal(Type(green), color.green());
        SetVal(Type(blue), color.blue());
        if (alpha >= 0)
            SetVal(Type(alpha), color.alpha());
    };
    if (n >= 18 && n <= 21)
        write(18, 19, 20, 21);
    else if (n >= 92 && n <= 95)
        write(95, 92, 93, 94);
    else {
        // First numbers of the groups of three without alpha: 31 falls into the group of 30 and
        // writes 30, 31 and 32.
        static const int GROUPS[] = {22, 30, 33, 45, 48, 72};
        for (int first : GROUPS) {
            if (n >= first && n <= first + 2) {
                write(first, first + 1, first + 2, -1);
                break;
            }
        }
    }
}

// ------------------------------------------------------------------ view parameters

void XUiConfigService::InitOpenglParam(qav::ui::custom::XOpenglParam* param)
{
    if (!param)
        return;
    // The values are copied, so a setting changed later reaches param only through another call.
    param->clearColor = GetCreateWindowTypeClearColor();
    param->borderColor = GetColorVal(Type(22));
    param->lineWidth = GetDoubleVal(Type(58));
    param->highlightColor = GetCreateWindowHighlightColor();
    param->highlightEntityColor = GetCreateWindowHighlightEntityColor();
    param->highlightLineWidth = GetDoubleVal(Type(62));
    param->wheelZoomFactor = GetDoubleVal(Type(25));
    param->selectCursorLineStyle = GetIntVal(Type(29));
    param->selectCursorColor = GetCreateWindowSelectCursorColor();
    param->cursorLineWidth = GetDoubleVal(Type(61));
    param->originSize = GetIntVal(Type(26));
    param->originLineWidth = GetDoubleVal(Type(60));
    param->animationFrameCount = GetIntVal(Type(82));
    param->isShowOrigin = GetBoolVal(Type(52));
    param->isShowHorizon = GetBoolVal(Type(96));
    param->horizonColor = GetColorVal(Type(95));
    param->polarIncrementAngle = GetDoubleVal(Type(1));
    GetDoubleVector(Type(2), param->polarAdditionalAngles);
    // The second argument is the position used for coordinates that the stored text does not give.
    param->lightPosition = GetCoordinate(Type(88), QVector3D(0, 0, 500));
    param->isShowLightPosition = GetBoolVal(Type(89));
    param->isShowNormals = GetBoolVal(Type(90));
    // The flag is passed on as a float, 1 for on and 0 for off.
    param->lightOn = GetBoolVal(Type(87)) ? 1.0f : 0.0f;
    param->ambientStrength = float(GetDoubleVal(Type(84)));
    param->diffuseStrength = float(GetDoubleVal(Type(85)));
    param->specularStrength = float(GetDoubleVal(Type(86)));
    param->tagArrowSize = GetDoubleVal(Type(37));
    param->tagArrowStyle = GetIntVal(Type(91));
    param->tagExtendLength = GetDoubleVal(Type(38));
    param->tagStartOffset = GetDoubleVal(Type(39));
    param->tagFont = GetFontVal(Type(41));
    param->tagTextColor = GetColorVal(Type(45));
    param->pointColor = GetColorVal(Type(48));
    param->basePointColor = GetColorVal(Type(72));
    param->pointSize = GetIntVal(Type(63));
    param->tagDecimals = GetIntVal(Type(51));
    param->tagLineWidth = GetDoubleVal(Type(59));
    param->tagDefaultOffset = GetDoubleVal(Type(66));
    param->sectionDashLength = GetDoubleVal(Type(600));
}

} // namespace qav::service::ui

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::ui::XUiConfigEntity>;
