// One cell of a paged table.
#include "api_cpp/ui/table/x_table_unit.h"
#include <QtMath>

namespace qav::ui::custom {

XTableUnit::XTableUnit() = default;

XTableUnit::XTableUnit(XTableUnitStyle style, const QVariant& value, bool isEdit)
    : style_(style), value_(value), isEdit_(isEdit)
{
}

XTableUnit::XTableUnit(const QVariant& value, bool isEdit) : value_(value), isEdit_(isEdit) {}

XTableUnit::XTableUnit(const QVariant& value, const QMap<QVariant, QString>& enumParam, bool isEdit, bool isEnumMult)
    : style_(XTUS_Enum), value_(value), isEdit_(isEdit), isEnumMult_(isEnumMult), enumParam_(enumParam)
{
}

XTableUnit::XTableUnit(const QMap<QString, QString>& blockTitleColorMap)
    : style_(XTUS_ColorBlock), blockTitleColorMap_(blockTitleColorMap)
{
}

// The fraction is cut, not rounded: 3 of 8 is 37.5 and gives 37, while 10 of 8 gives 125. The cell
// is marked editable, unlike a default one.
XTableUnit::XTableUnit(double total, double part, const QString& title) : style_(XTUS_Progress), isEdit_(true)
{
    // A total that is 0 at two decimals or negative gives 0; the percentage is not clamped.
    if (qAbs(total) < 0.01 || total < 0)
        value_ = 0;
    else
        value_ = static_cast<int>(std::trunc(part / total * 100.0));
    // With an empty title the parameter map has no "title" key at all.
    if (!title.isEmpty())
        paramMap_.insert(QStringLiteral("title"), title);
}

XTableUnit::~XTableUnit() = default;

QObject* XTableUnit::GetWidget() const
{
    if (!widget_ && builder_.make) {
        // Taken out first: the builder may set the widget (which drops the builder) itself.
        const std::function<QObject*()> make = std::move(builder_.make);
        // Emptied explicitly because a moved-from function has no specified content; a GetWidget()
        // call made during the build then returns the widget as it stands instead of building
        // again.
        builder_.make = nullptr;
        // The result replaces whatever the builder set through SetWidget(), so a builder must
        // return that same widget. If it returns null, later calls return null too, as the builder
        // is gone.
        widget_ = make();
    }
    return widget_;
}

XTableUnit* XTableUnit::GetBlock(const QString& title, const QString& color)
{
    return new XTableUnit(QMap<QString, QString>{{title, color}});
}

XTableUnit* XTableUnit::GetBlocks(const QList<QPair<QString, QString>>& titleColors)
{
    auto* unit = new XTableUnit(QMap<QString, QString>());
    for (const auto& block : titleColors) {
        // Checked before the insert below, which would make every title look known. Blocks (A,
        // red), (B, blue), (A, green) give the order A, B with A green.
        if (!unit->blockTitleColorMap_.contains(block.first))
            unit->blockOrder_.append(block.first);
        unit->blockTitleColorMap_.insert(block.first, block.second);
    }
    return unit;
}

XTableUnit& XTableUnit::SetBlockTitleColorMap(const QMap<QString, QString>& map)
{
    blockTitleColorMap_ = map;
    // The old order could name titles the new map lacks; once it is empty, GetBlockTitles() falls
    // back to the map's sorted keys.
    blockOrder_.clear();
    style_ = XTUS_ColorBlock;
    return *this;
}

XTableUnit& XTableUnit::AppendEditColorBlock(const QString& id, const QString& text, const QColor& color)
{
    // Blocks add up over calls and a repeated id is kept as a further block.
    editColorBlockVector_.append(XTU_EditColorBlock{id, text, color});
    style_ = XTUS_EditColorBlock;
    return *this;
}

} // namespace qav::ui::custom
