// The record of one picture of an image list.
#pragma once
#include <QPixmap>
#include <QRect>
#include <QString>

namespace qav::core {

// One picture with its caption; records are equal when their ids are. `rect` and `isMoved` are
// used only while a drop is reordered.
struct XILIM_Data
{
    QString id;
    QString text;
    QPixmap pixmap;
    QRect rect;
    bool isMoved = false;
    QString toolTip;
    bool isSelected = false;

    bool operator==(const XILIM_Data& other) const { return id == other.id; }
};

} // namespace qav::core
