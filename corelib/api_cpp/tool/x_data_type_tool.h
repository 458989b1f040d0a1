// Conversions between Qt types, text and JSON.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::core {

// Static conversions used wherever numbers, colours, fonts, dates and lists become text and back.
class QAV_CORE_API XDataTypeTool
{
public:
    // Declares stateless helpers: results come back by value, or through a reference where a
    // success flag or an object to fill is needed. The splitting functions hand out texts or
    // numbers, and the vector forms wrap the list forms, so a change to a list form reaches both.
    // The font functions form a pair that must agree on its JSON keys.
    static void FontToJsonObject(QJsonObject& json, const QFont& font);
    static void JsonObjectToFont(QFont& font, const QJsonObject& json);
    static QString GetRgba(const QColor& color, bool wrap);
    static QString QtPenStyleToCssStyle(Qt::PenStyle style);
    static QVector<QString> GetParamByFun(const QString& call);
    // The bool tells a number that was found from the default, even when both are equal.
    static bool GetStrIndex(const QString& text, const QString& key, int& value, int defaultValue);
    static bool GetStrIndex(const QString& text, QString& first, QString& second, XInfo& info);
    // The type of the output arguments chooses between this form and the text form; both leave
    // them unchanged on failure.
    static bool GetStrIndex(const QString& text, int& first, int& second, XInfo& info);
    static QString GetStrMontage(const QString& text, int count);
    static QString IntToStringByZeroPadding(int value, int maximum);
    static QList<double> StrListToDoubleList(const QString& text);
    static QVector<double> StrListToDoubleVector(const QString& text);
    static QList<int> StrListToIntList(const QString& text);
    // Each entry of pairs holds an opening and a closing character, such as "{}".
    static QStringList StrListToStrList(const QString& text, const QString& separator, const QStringList& pairs);
    static QList<QVariant> RemoveRepeat(const QList<QVariant>& list);
    static QList<QVariant> StrVectorToVarList(const QVector<QString>& list);
    // Returns each text once, so the size may differ from the input.
    static QList<QString> VarListToStrList(const QList<QVariant>& list);
    static QVector<QString> VarListToStrVector(const QList<QVariant>& list);
    static QString ToString(const QDate& date);
    static QString ToString(const QDateTime& dateTime);
    static QString ToString(const QVector2D& point);
    static QVector<QVector2D> PointVectorToVector2DVector(const QVector<QPoint>& points);
    static QVector<QPoint> Vector2DVectorToPointVector(const QVector<QVector2D>& points);
    static QList<QVector3D> Vector3DVectorToVector3DList(const QVector<QVector3D>& points);
    static void OverturnVector(QVector<QVector3D>& points);
    static QVector<QPoint> ReverseOrder(const QVector<QPoint>& points);
};

} // namespace qav::core
