// Result of a pick or snap test in the OpenGL views.
#pragma once
#include "api_cpp/other/x_language.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector3D>

namespace qav::core {

// The view sets the catch kind (2 points, 4 lines, 8 curves) before it asks the drawables; the one
// that catches fills in what it caught.
struct XCatchData
{
    bool isCatch = false;
    int catchType = 0;
    QVector3D point;                  // the caught point (world coordinates)
    QVector3D point2;                 // a second point of the caught element (the end of a line)
    XLanguageContentType title = 0;   // caption of the caught point
    double value = 0.0;               // a number of the caught element (an arc's arch height)
    qint64 extraValue = 0;            // kept for the OpenGL views
    QHash<QString, QVariant> params;  // further named values ("sort" of the caught point)
};

} // namespace qav::core
