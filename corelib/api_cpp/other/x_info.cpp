// Outcome and message record.
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"

namespace qav::core {

// GetInfo returns this marker unchanged within the text; it is not turned into a newline here.
const QString XInfo::LINE_BREAK = QStringLiteral("<-");

void XInfo::RegisterMetaType()
{
    // The static initialiser runs once per process, so later constructor calls skip the
    // registration. Queued connections find argument types by name, and a non-const reference
    // keeps its "&" there, hence the second name.
    static const int id = [] {
        const int typeId = qRegisterMetaType<XInfo>("qav::core::XInfo");
        qRegisterMetaType<XInfo>("qav::core::XInfo&");
        return typeId;
    }();
    Q_UNUSED(id);
}

XInfo::XInfo() { RegisterMetaType(); }
XInfo::XInfo(const QString& text) { RegisterMetaType(); Append(text); }
XInfo::XInfo(XLanguageContentType id) { RegisterMetaType(); Append(id); }
XInfo::XInfo(const QString& text, XInfoType type) { RegisterMetaType(); Append(text); type_ = type; }
XInfo::XInfo(XLanguageContentType id, XInfoType type) { RegisterMetaType(); Append(id); type_ = type; }
XInfo::~XInfo() = default;

int XInfo::AppendPart(const QVariant& part)
{
    // The count is always above the highest key, because prepending adds entries without raising
    // that key. Keys -1 and 0 give index 2 and leave 1 unused; only the order matters.
    const int index = parts_.size();
    parts_.insert(index, part);
    return index;
}

int XInfo::PrependPart(const QVariant& part)
{
    // Goes below the lowest key instead of renumbering, so indexes returned earlier stay valid for
    // Insert.
    const int index = parts_.isEmpty() ? 0 : parts_.firstKey() - 1;
    parts_.insert(index, part);
    return index;
}

int XInfo::Append(const QString& text) { return AppendPart(QVariant(text)); }
int XInfo::Append(XLanguageContentType id) { return AppendPart(QVariant(int(id))); }
int XInfo::Prepend(const QString& text) { return PrependPart(QVariant(text)); }
int XInfo::Prepend(XLanguageContentType id) { return PrependPart(QVariant(int(id))); }

int XInfo::Append(XInfo& other)
{
    int last = -1;
    // The list is a snapshot, so appending a record to itself ends after its original parts. An
    // empty `other` gives -1.
    const QList<QVariant> parts = other.parts_.values(); // ascending index order
    for (const QVariant& part : parts)
        last = AppendPart(part);
    return last;
}

int XInfo::AppendVar(const QVariant& value)
{
    if (value.userType() == QMetaType::Int)
        return Append(XLanguageContentType(value.toInt()));
    if (value.userType() == QMetaType::QString)
        return Append(value.toString());
    return 0;
}

int XInfo::AppendVar(const QVector<QVariant>& values)
{
    int last = 0;
    for (const QVariant& value : values)
        last = AppendVar(value);
    return last;
}

int XInfo::AppendList(const QList<QVariant>& values)
{
    int last = 0;
    for (const QVariant& value : values)
        last = AppendVar(value);
    return last;
}

void XInfo::AppendWrap()
{
    // An image counts as content, so only a record with neither parts nor image gets no leading
    // break.
    if (!parts_.isEmpty() || !imagePath_.isEmpty())
        Append(LINE_BREAK);
}

void XInfo::Insert(int part, int position, const QString& value)
{
    // Position is a sort key within the part; using it again replaces the earlier value.
    insertedValues_[part].insert(position, QVariant(value));
}

void XInfo::Insert(int part, int position, XLanguageContentType value)
{
    insertedValues_[part].insert(position, QVariant(int(value)));
}

static QString PartText(const QVariant& value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString();
    return XLanguage::Tr(XLanguageContentType(value.toInt()));
}

QString XInfo::GetInfo() const
{
    QString result;
    for (auto it = parts_.constBegin(); it != parts_.constEnd(); ++it) {
        QString text = PartText(it.value());
        const auto inserted = insertedValues_.constFind(it.key());
        if (inserted != insertedValues_.constEnd()) {
            // Each arg call fills the lowest-numbered place marker left, in ascending position:
            // values at positions 5 and 9 fill %1 and %2. An int is looked up as a language id, so
            // a number to be shown must be inserted as text.
            for (const QVariant& value : inserted.value())
                text = text.arg(PartText(value), 0, QLatin1Char(' '));
        }
        result += text;
    }
    return result;
}

bool XInfo::GetIsEmpty() const { return parts_.isEmpty() && imagePath_.isEmpty(); }

QColor XInfo::GetColor() const
{
    switch (type_) {
    case 1: return QColor(Qt::red);
    case 2: return QColor(Qt::blue);
    case 3: return QColor(231, 101, 26);
    default: return QColor(Qt::black);
    }
}

void XInfo::AppendParam(const QString& name, const QVariant& value) { params_.insert(name, value); }

QVariant XInfo::GetParam(const QString& name)
{
    const auto it = params_.constFind(name);
    // A missing name is logged and gives an invalid QVariant, which GetParamByBool turns into
    // false.
    if (it == params_.constEnd()) {
        X_LOG_INFO << "没有定义的参数类型";
        return QVariant();
    }
    return it.value();
}

bool XInfo::GetParamByBool(const QString& name) { return GetParam(name).toBool(); }

XInfo& XInfo::RemoveParam(const QString& name)
{
    params_.remove(name);
    return *this;
}

// Keeps params_, so named results survive while the message is rebuilt; imageSize_,
// commandTypeTitle_ and successOutInfo_ also stay, even after Clear.
void XInfo::ClearInfo()
{
    parts_.clear();
    insertedValues_.clear();
    type_ = 0;
    commandType_ = 0;
    imagePath_.clear();
    firstShowImage_ = false;
    funResult_ = false;
}

void XInfo::Clear()
{
    ClearInfo();
    params_.clear();
}

} // namespace qav::core
