// One entry of a plug-in's main menu on the ribbon.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include <QImage>
#include <QString>

namespace qav::core {

// The command a ribbon button sends, the page and group that hold it, its text and images.
struct XPluginCommandType
{
    XPluginCommandType(XCommandType commandType, const QString& page, const QString& group, const QString& text,
                       const QImage& image, const QImage& image2)
        : commandType(commandType), page(page), group(group), text(text), image(image), image2(image2)
    {
    }
    XPluginCommandType(XCommandType commandType, const QString& page, const QString& group, const QString& text,
                       const QImage& image)
        : XPluginCommandType(commandType, page, group, text, image, QImage())
    {
    }

    XCommandType commandType = 0;
    QString text0; // left empty
    QString page;  // ribbon page (tab) title
    QString group; // group title within the page
    QString text;
    QImage image;
    QImage image2;
};

} // namespace qav::core
