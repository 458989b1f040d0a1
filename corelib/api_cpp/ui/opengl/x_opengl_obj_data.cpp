// A model in the Wavefront OBJ text format, read into tables.
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include <QRegularExpression>

namespace qav::ui::custom {

using qav::core::XInfo;

namespace {
// Reads OBJ text line by line into tables. Load clears all state and hands each line to ReadLine,
// which splits it at spaces and passes face lines to ReadFace. The current object, group and
// smoothing value hold until a later line replaces them, and each face stores them. Face indices
// are checked against the tables as filled so far, so a face can refer only to entries above it in
// the text. The first failing line records its message and stops the load.
float Number(const QString& token) { return token.toFloat(); } // not a number reads as 0

bool Fail(XInfo& info, const QString& message)
{
    info.Append(message);
    info.SetIsFunResult(false);
    return false;
}

// The index shown is the 0-based one, so it is one less than the number in the text.
QString Range(const char* head, const QString& line, int index, int count)
{
    return QString::fromUtf8(head) + line + QStringLiteral(",当前：") + QString::number(index)
        + QStringLiteral("，顶点数量：") + QString::number(count);
}
} // namespace

XOpenglObjData::~XOpenglObjData() = default;

XOpenglObjData* XOpenglObjData::Load(const QString& text, XInfo& info)
{
    vVector_.clear();
    vtVector_.clear();
    vnVector_.clear();
    oVector_.clear();
    gVector_.clear();
    fVector_.clear();
    // Faces that come before any object or group line keep -1.
    object_ = -1;
    group_ = -1;
    smoothing_ = 0;
    // Splitting at either character turns a CR LF pair into an empty piece, which SkipEmptyParts
    // drops.
    static const QRegularExpression breaks(QStringLiteral("[\r\n]"));
    for (const QString& line : text.split(breaks, Qt::SkipEmptyParts)) {
        // The failed result is already set in info, so this return must not reach the success call
        // below.
        if (!ReadLine(line, info))
            return this;
    }
    info.SetIsFunResult(true);
    return this;
}

bool XOpenglObjData::ReadLine(const QString& line, XInfo& info)
{
    const QStringList t = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.isEmpty())
        return true;
    const QString& key = t.first();
    const auto missing = [&] { return Fail(info, QStringLiteral("缺少参数：") + line); };
    if (key == QLatin1String("v")) {
        // Sizes count the keyword too: "v 1 2 3" has 4 tokens.
        if (t.size() != 4 && t.size() != 5)
            return missing();
        vVector_.append(QVector4D(Number(t[1]), Number(t[2]), Number(t[3]), t.size() == 5 ? Number(t[4]) : 0.0f));
    } else if (key == QLatin1String("vt")) {
        if (t.size() != 3 && t.size() != 4)
            return missing();
        vtVector_.append(QVector3D(Number(t[1]), Number(t[2]), t.size() == 4 ? Number(t[3]) : 0.0f));
    } else if (key == QLatin1String("vn")) {
        if (t.size() != 4)
            return missing();
        vnVector_.append(QVector3D(Number(t[1]), Number(t[2]), Number(t[3])));
    } else if (key == QLatin1String("f")) {
        if (t.size() < 4)
            return missing();
        return ReadFace(line, t, info);
    } else if (key == QLatin1String("o") || key == QLatin1String("g")) {
        if (t.size() != 2)
            return missing();
        QVector<QString>& names = key == QLatin1String("o") ? oVector_ : gVector_;
        // A repeated name is added again and gets its own index, so an index stands for one line,
        // not one name.
        names.append(t[1]);
        (key == QLatin1String("o") ? object_ : group_) = names.size() - 1;
    } else if (key == QLatin1String("s")) {
        if (t.size() != 2)
            return missing();
        // Text that is not a number, such as "off", gives 0.
        smoothing_ = t[1].toInt(nullptr, 10);
    }
    return true; // comments and every other keyword are skipped
}

bool XOpenglObjData::ReadFace(const QString& line, const QStringList& tokens, XInfo& info)
{
    XOOD_F face;
    for (int i = 1; i < tokens.size(); ++i) {
        // Empty parts are kept so that position tells the kind: "7//3" gives v = 6, vt = -1, vn =
        // 2.
        const QStringList parts = tokens[i].split(QLatin1Char('/'));
        if (parts.size() > 3)
            return Fail(info, QStringLiteral("参数溢出：") + line);
        XOOD_FV corner;
        int* targets[3] = {&corner.v, &corner.vt, &corner.vn};
        const int counts[3] = {int(vVector_.size()), int(vtVector_.size()), int(vnVector_.size())};
        static const char* heads[3] = {"顶点索引超出范围：", "顶点纹理索引超出范围：", "顶点法向量索引超出范围："};
        for (int k = 0; k < parts.size(); ++k) {
            if (parts[k].isEmpty())
                continue;
            // Text that is not a number converts to 0 and becomes -1, so it fails the range test
            // as zero and negative indices do.
            const int index = parts[k].toInt() - 1;
            if (index < 0 || index >= counts[k])
                return Fail(info, Range(heads[k], line, index, counts[k]));
            *targets[k] = index;
        }
        face.corners.append(corner);
    }
    face.smoothing = smoothing_;
    face.object = object_;
    face.group = group_;
    // Added only after every corner has passed, so a bad line leaves no partial face.
    fVector_.append(face);
    return true;
}

} // namespace qav::ui::custom
