// One entry of a plug-in's main menu on the ribbon.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include <QImage>
#include <QString>

namespace qav::core {

// A ribbon button of a plug-in: the command it sends, its page, group and text, and its images.
class XPluginCommandType
{
public:
    XPluginCommandType() = default;
    XPluginCommandType(XCommandType commandType, const QString& page, const QString& group, const QString& text,
                       const QImage& image)
        : commandType(commandType), page(page), group(group), text(text), image(image) {}
    XPluginCommandType(XCommandType commandType, const QString& page, const QString& group, const QString& text,
                       const QImage& image, const QImage& image2)
        : commandType(commandType), page(page), group(group), text(text), image(image), image2(image2) {}

    XCommandType commandType = 0;
    QString text0;
    QString page;
    QString group;
    QString text;
    QImage image;
    QImage image2;
};

} // namespace qav::core
