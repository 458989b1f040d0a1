// The length a record's name keeps where it is given outside its form.
#include "api_cpp/tool/x_name_length.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::core {

// Keeps record names within a form's length limit in two ways: Fit checks and trims a name in
// place, while Append, which CopyName also goes through, shortens the name to leave room for a
// mark. Both send the uncut text to SayCut before Left shortens it, so the warning quotes what was
// given. Lengths count UTF-16 units, and a limit of 0 or less means no limit.
bool XNameLength::Fit(QString& name, int maxLength, XInfo& info)
{
    if (name.trimmed().isEmpty()) {
        // The words of a name cell left empty: "名称：超出范围->1~50".
        info.Append(XLanguage::Tr(45) + QStringLiteral("：") + XLanguage::Tr(785) + QStringLiteral("->1~")
                    + (maxLength > 0 ? QString::number(maxLength) : QString()));
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    if (maxLength > 0 && name.size() > maxLength) {
        SayCut(name, maxLength, info);
        name = Left(name, maxLength);
    }
    // A cut still counts as success, so the caller has to go on with the changed `name`.
    info.SetIsFunResult(true);
    return true;
}

QString XNameLength::Append(const QString& name, const QString& mark, int maxLength, XInfo& info)
{
    if (maxLength <= 0 || name.size() + mark.size() <= maxLength)
        return name + mark;
    SayCut(name + mark, maxLength, info);
    // qMax matters because QString::left takes a negative length as the whole text.
    return Left(name, qMax(0, maxLength - mark.size())) + mark;
}

QString XNameLength::CopyName(const QString& name, int maxLength, XInfo& info)
{
    return Append(name, QStringLiteral("[") + XLanguage::Tr(391) + QStringLiteral("]"), maxLength, info);
}

QString XNameLength::Left(const QString& text, int length)
{
    // A high surrogate in the last kept place would lose its partner, so the cut moves one unit
    // back: a limit of 5 may keep 4.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

void XNameLength::SayCut(const QString& text, int maxLength, XInfo& info)
{
    info.Append(XFormatTool::QuoteValue(text) + XLanguage::Tr(30008).arg(maxLength));
    info.SetWarning();
}

} // namespace qav::core
