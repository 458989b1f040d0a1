// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#pragma once
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_h/service/x_base_service_decl.h"
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QSize>
#include <QVariant>
#include <QVector3D>
#include <QVector>

namespace qav::ui::custom {
class XOpenglParam;
}

// Compiled once, in x_ui_config_service.cpp.
extern template class qav::core::XBaseService<qav::entity::ui::XUiConfigEntity>;

namespace qav::service::ui {

// Process-wide access to the settings rows of one (enterprise, user) pair. The rows are cached once
// by InitData; a number without a row gets one from the catalogue on first use. Reads convert the
// value text; writes change the cached row and are stored by Flush or SaveAndClearData.
// Used from the GUI thread only; only the creation of the instance is thread-safe.
class QAV_CORE_API XUiConfigService : public qav::core::XBaseService<qav::entity::ui::XUiConfigEntity>
{
public:
    using Entity = qav::entity::ui::XUiConfigEntity;
    // A setting number: an XUiConfigType enumerator or the plain number.
    using Type = int;

    ~XUiConfigService() override;
    static XUiConfigService& GetService();

    // Stores the ids and replaces the cache by the stored rows of that pair (oldest first). Rows
    // still cached from before are stored first when new or changed, then deleted.
    void InitData(const QString& enterpriseId, const QString& usersId);
    const QString& GetEnterpriseId() const { return enterpriseId_; }
    const QString& GetUsersId() const { return usersId_; }

    // The cached row of `type`, created from the catalogue when missing; owned by the cache.
    Entity* GetEntity(Type type);

    int GetIntVal(Type type);
    bool GetBoolVal(Type type);
    double GetDoubleVal(Type type);
    QString GetStrVal(Type type);
    QColor GetColorVal(Type type);
    QColor GetCreateWindowTypeClearColor();
    QColor GetCreateWindowSelectCursorColor();
    QColor GetCreateWindowHighlightColor();
    QColor GetCreateWindowHighlightEntityColor();
    QFont GetFontVal(Type type);
    QSize GetSize(Type width, Type height);
    QVector3D GetCoordinate(Type type, QVector3D point);
    void GetDoubleVector(Type type, QVector<double>& values);

    // Sets the row's value to the text form of `value`: a flag as "1"/"0" (the catalogue's form,
    // so whole-number and yes/no reads agree), a decimal number in its shortest exact form.
    void SetVal(Type type, QVariant value);
    // The same for every entry in ascending number order, then Flush: the option dialog's changes
    // are stored at once and survive a run that does not end normally.
    void SetVal(const QMap<Type, QVariant>& values);
    void SetVal(const QMap<qav::core::XUiConfigType, QVariant>& values);
    void SetColorVal(Type type, const QColor& color);

    // Stores the new and changed cached rows in one transaction and keeps the cache. False (and the
    // repository's error relayed) when the database refused; the rows then keep their states.
    bool Flush();
    // Stores every cached row, deletes them all and empties the cache.
    void SaveAndClearData();

    void InitOpenglParam(qav::ui::custom::XOpenglParam* param);

    // The text-to-value rules of the stored values.
    static int ToInt(const QString& text);
    static double ToDouble(const QString& text);
    static bool ToBool(const QString& text);
    static QString ToText(const QVariant& value);

private:
    XUiConfigService();
    QColor ReadColor(Type red, Type green, Type blue, Type alpha);
    QColor ReadColor(Type red, Type green, Type blue) { return ReadColor(red, green, blue, Type(-1)); }
    void ReleaseCache();

    QString enterpriseId_;
    QString usersId_;
    // Setting rows of the current pair; owned here until SaveAndClearData (or the next InitData).
    static QList<Entity*> CACHE_LIST;
};

} // namespace qav::service::ui
