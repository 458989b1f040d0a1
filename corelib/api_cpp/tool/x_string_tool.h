// Joining and splitting texts.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector4D>
#include <QVector>

namespace qav::core {

// Static text joining and splitting used by specifications, lists and templates.
class QAV_CORE_API XStringTool
{
public:
    static QString Concatenation(const QVector<QVariant>& values, const QString& separator);
    static QString Concatenation(const QVector<QVector4D>& points, const QString& separator);
    static QVector<QString> GetSubVector(const QString& text, const QString& beginMarker, const QString& endMarker,
                                         XInfo& info);
    static void MergeList(const QList<QString>& source, QList<QString>& target);
    // Two texts as one phrase of an alphabetic language: a space between them when a word would
    // otherwise run into the next ("Create" and "Wire optimization"); nothing beside punctuation,
    // a blank or a CJK character, which joins without space.
    static QString JoinWords(const QString& first, const QString& second);
};

} // namespace qav::core
