// Reading a DXF drawing into section outlines, and joining loose lines and arcs.
#include "ui/opengl/x_dxf_section_reader.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace qav::ui::custom {

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::entity::material::XSectionPolylineEntity;
using qav::entity::material::XSectionPolylinePointEntity;

namespace {

const double kPi = 3.141592653589793;

// The entities the import reads; SanitizeDxf numbers them in its refusals, and the other checks
// number them the same way.
const QSet<QByteArray>& ReadEntities()
{
    static const QSet<QByteArray> entities{"LINE", "ARC", "POLYLINE", "VERTEX", "LWPOLYLINE"};
    return entities;
}

// The lines of a DXF text one after another, trimmed (so CR LF and right-aligned group codes read
// alike), with the number of the line last given.
class XDxfLines
{
public:
    explicit XDxfLines(const QByteArray& text) : text_(text) {}
    // False at the end of the text.
    bool Next(QByteArray& line)
    {
        if (from_ >= text_.size())
            return false;
        int end = text_.indexOf('\n', from_);
        if (end < 0)
            end = text_.size();
        line = text_.mid(from_, end - from_).trimmed();
        from_ = end + 1;
        ++number_;
        return true;
    }
    int Number() const { return number_; }

private:
    const QByteArray& text_;
    int from_ = 0;
    int number_ = 0;
};

// The entities the import reads (each light polyline vertex counts as one), counted on the raw
// group pairs before anything is built; stops counting once past `limit`.
int CountEntities(const QByteArray& text, int limit)
{
    int count = 0;
    bool light = false;
    XDxfLines lines(text);
    QByteArray code;
    QByteArray value;
    while (count <= limit && lines.Next(code) && lines.Next(value)) {
        if (code == "0") {
            const QByteArray name = value.toUpper();
            light = name == "LWPOLYLINE";
            count += ReadEntities().contains(name) ? 1 : 0;
        } else if (light && code == "10") {
            ++count;
        }
    }
    return count;
}

// What a drawing that ends before its end lost, for the refusal; empty when its group pairs run to
// the "0 / EOF" record with every section closed by "0 / ENDSEC" (what follows EOF is not read).
// dxflib reads a cut file as far as it goes and says nothing, so a file cut inside an outline
// would import a part of the drawing. At the cut, the last entity is named when it is surely not
// whole: a light polyline with fewer vertices than its count (group 90), a polyline without its
// SEQEND. A text that is no group stream is left to SanitizeDxf.
QString CutOfDrawing(const QByteArray& text)
{
    XDxfLines lines(text);
    bool inSection = false;
    QByteArray section;  // the open section's name: the group 2 right after "0 / SECTION"
    bool naming = false; // the group after "0 / SECTION" comes next
    QByteArray type;     // the record last begun
    int entity = 0;      // the number of the last entity the import reads, as SanitizeDxf counts
    int polyline = 0;    // the number of a polyline still taking vertices, or 0
    int announced = 0;   // vertex count and vertices read of the light polyline last begun
    int vertices = 0;
    const auto sectionName = [&section]() {
        return section.isEmpty() ? QStringLiteral("SECTION")
                                 : QString::fromUtf8(section.left(32)) + QStringLiteral("段");
    };
    QByteArray codeLine;
    QByteArray value;
    while (lines.Next(codeLine)) {
        bool isCode = false;
        const int code = codeLine.toInt(&isCode);
        if (!lines.Next(value))
            break; // the last group lost its value, or the file ends in its code
        if (!isCode)
            return QString();
        // Only the section's first group names it: a later group 2 of the HEADER is the value of a
        // variable ($DIMSTYLE, $TEXTSTYLE ...).
        const bool isName = naming && code == 2;
        naming = false;
        if (isName) {
            section = value;
        } else if (code == 90 && type == "LWPOLYLINE") {
            announced = value.toInt();
        } else if (code == 10 && type == "LWPOLYLINE") {
            ++vertices;
        } else if (code == 0) {
            type = value.toUpper();
            if (type == "EOF" || type == "SECTION") {
                if (inSection)
                    return sectionName() + QStringLiteral("缺少ENDSEC");
                if (type == "EOF")
                    return QString();
                inSection = true;
                naming = true;
                section.clear();
            } else if (type == "ENDSEC") {
                inSection = false;
            }
            entity += ReadEntities().contains(type) ? 1 : 0;
            polyline = type == "POLYLINE" ? entity : type == "VERTEX" ? polyline : 0;
            announced = 0;
            vertices = 0;
        }
    }
    if (!inSection)
        return QStringLiteral("缺少EOF");
    // The section's name comes from the file: no placeholder of arg() may be in its text.
    const QString where = sectionName() + QStringLiteral("的第");
    if (polyline > 0)
        return where + QString::number(polyline) + QStringLiteral("个图元（POLYLINE）缺少SEQEND");
    if (type == "LWPOLYLINE" && vertices < announced)
        return where + QString::number(entity)
            + QStringLiteral("个图元（LWPOLYLINE）应有%1个顶点，只有%2个").arg(announced).arg(vertices);
    if (ReadEntities().contains(type))
        return sectionName() + QStringLiteral("在第%1个图元（%2）处中断").arg(entity).arg(QString::fromLatin1(type));
    return sectionName() + QStringLiteral("缺少ENDSEC");
}

// One group of a record: its code, its value and the line of the value.
struct XDxfPair
{
    int code;
    QByteArray value;
    int line;
};

// The groups that each entity the import reads must hold (a light polyline's are its vertices').
const QHash<QByteArray, QVector<int>>& RequiredGroups()
{
    static const QHash<QByteArray, QVector<int>> groups{
        {"LINE", {10, 20, 11, 21}}, {"ARC", {10, 20, 40, 50, 51}}, {"VERTEX", {10, 20}}};
    return groups;
}

// What is wrong with a light polyline's record, with the line where it shows; empty when it is
// whole: one vertex count (group 90) before the vertices and equal to their number, every vertex
// beginning with its X (group 10) and holding its Y (group 20). dxflib keeps its count: vertices
// beyond it replace the last one, a later count drops the vertices before it, and a Y or bulge
// before the first X is lost.
QString LightPolylineDamage(const QVector<XDxfPair>& record, int& line)
{
    const XDxfPair* count = nullptr;
    int vertices = 0;
    bool hasY = true; // the vertex being read has its Y (none is being read at first)
    int vertexLine = 0;
    for (const XDxfPair& pair : record) {
        if (pair.code == 90) {
            line = pair.line;
            if (count || vertices > 0)
                return QStringLiteral("的顶点数（组码90）应只有一个，且在顶点之前");
            count = &pair;
        } else if (pair.code == 10) {
            line = vertexLine;
            if (!hasY)
                return QStringLiteral("的第%1个顶点缺少Y坐标（组码20）").arg(vertices);
            ++vertices;
            hasY = false;
            vertexLine = pair.line;
        } else if (pair.code == 20 || pair.code == 30 || pair.code == 42) {
            line = pair.line;
            if (vertices == 0)
                return QStringLiteral("的组码%1在第一个顶点（组码10）之前").arg(pair.code);
            hasY = hasY || pair.code == 20;
        }
    }
    line = vertexLine;
    if (!hasY)
        return QStringLiteral("的第%1个顶点缺少Y坐标（组码20）").arg(vertices);
    line = count ? count->line : record.first().line;
    if (!count)
        return vertices > 0 ? QStringLiteral("缺少顶点数（组码90），有%1个顶点").arg(vertices) : QString();
    if (count->value.toInt() != vertices)
        return QStringLiteral("的顶点数（组码90）为%1，其后有%2个顶点")
            .arg(QString::fromUtf8(count->value.left(32)), QString::number(vertices));
    return QString();
}

// What is wrong with the record of an entity the import reads (from its "0 / type" pair on), with
// the line where it shows; empty when it is whole. dxflib reads a missing value as 0.
QString EntityDamage(const QVector<XDxfPair>& record, int& line)
{
    const QByteArray type = record.first().value.toUpper();
    if (type == "LWPOLYLINE")
        return LightPolylineDamage(record, line);
    for (int required : RequiredGroups().value(type)) {
        const bool held = std::any_of(record.cbegin(), record.cend(), [required](const XDxfPair& p) { return p.code == required; });
        if (!held) {
            line = record.first().line;
            return QStringLiteral("缺少组码%1").arg(required);
        }
    }
    return QString();
}

// The point halfway along the arc (or line) from a to b with the DXF bulge: the chord's middle
// moved by the signed sagitta to the right of the chord's direction.
QVector2D ArcMiddle(const QVector2D& a, const QVector2D& b, double bulge)
{
    const QVector2D chord = b - a;
    const double length = chord.length();
    const QVector2D middle = (a + b) * 0.5f;
    if (length <= 0.0)
        return middle;
    const QVector2D right(chord.y() / length, -chord.x() / length);
    return middle + right * float(length * 0.5 * bulge);
}

// The bulge of each half of an arc with the given bulge: a quarter of half the sweep.
double HalfBulge(double bulge) { return std::tan(std::atan(bulge) / 2.0); }

// Grid cell of a coordinate; cells are as wide as the equality tolerance, so equal points lie in
// the same or a neighbouring cell.
qint64 Cell(double v, double tolerance) { return qint64(std::floor(v / tolerance)); }

} // namespace

XDxfSectionReader::XDxfSectionReader() = default;

XDxfSectionReader::~XDxfSectionReader() { qDeleteAll(dxfPreviewList); }

void XDxfSectionReader::SetDxfOwner(const QString& enterpriseId, const QString& materialTypeId, const QString& materialId)
{
    dxfEnterpriseId_ = enterpriseId;
    dxfMaterialTypeId_ = materialTypeId;
    dxfMaterialId_ = materialId;
}

void XDxfSectionReader::ClearDxfImport()
{
    qDeleteAll(dxfPreviewList);
    dxfPreviewList.clear();
    dxfSegmentList.clear();
    wideBulges_.clear();
    entityCount_ = 0;
    lines_ = 0;
    arcs_ = 0;
    vertices_ = 0;
    isOverflow_ = false;
    refusal_.clear();
}

bool XDxfSectionReader::ReadDxfFile(const QString& path, XInfo& info)
{
    XInfo refusal;
    if (ReadDxfFileContent(path, refusal))
        return true;
    // Of several files chosen at once, the message tells which one was refused.
    info.Append(QFileInfo(path).fileName() + QStringLiteral("："));
    info.Append(refusal);
    info.SetType(refusal.GetType());
    return false;
}

bool XDxfSectionReader::ReadDxfFileContent(const QString& path, XInfo& info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        info.Append(QStringLiteral("无法打开DXF文件：") + path);
        info.SetError();
        return false;
    }
    if (file.size() > MAX_FILE_BYTES) {
        info.Append(QStringLiteral("DXF文件过大：") + QString::number(file.size()) + QStringLiteral("字节"));
        info.SetError();
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::istringstream stream(std::string(bytes.constData(), size_t(bytes.size())));
    return ReadDxfStream(stream, info);
}

bool XDxfSectionReader::SanitizeDxf(const QByteArray& text, std::string& out, XInfo& info)
{
    static const QSet<QByteArray> kept{"SECTION", "ENDSEC", "EOF", "BLOCK", "ENDBLK", "LINE", "ARC",
                                        "POLYLINE", "VERTEX", "SEQEND", "LWPOLYLINE"};
    const QSet<QByteArray>& entities = ReadEntities();
    QVector<XDxfPair> record; // the pairs of one record, flushed at the next code 0
    bool keep = true;
    int entity = 0; // the number of the entity in the file, counting those the import reads
    QByteArray type;
    const auto refuse = [&info](int line, const QString& what) {
        info.Append(QStringLiteral("DXF文件已损坏（第%1行：").arg(line) + what + QStringLiteral("）"));
        info.SetError();
        return false;
    };
    const auto entityName = [&entity, &type]() {
        return QStringLiteral("第%1个图元（%2）").arg(entity).arg(QString::fromLatin1(type.left(32)));
    };
    // A record the import reads is whole before it goes to the reader, which takes what it holds as
    // it comes (a missing value as 0, vertices beyond the count over the last one).
    const auto flush = [&]() {
        if (keep && !record.isEmpty()) {
            int line = 0;
            const QString damage = entities.contains(type) ? EntityDamage(record, line) : QString();
            if (!damage.isEmpty())
                return refuse(line, entityName() + damage);
            for (const XDxfPair& pair : qAsConst(record)) {
                out += std::to_string(pair.code);
                out += '\n';
                out.append(pair.value.constData(), size_t(qMin(pair.value.size(), 1000)));
                out += '\n';
            }
        }
        record.clear();
        return true;
    };
    XDxfLines lines(text);
    QByteArray codeLine;
    QByteArray value;
    while (lines.Next(codeLine) && lines.Next(value)) {
        bool isCode = false;
        const int code = codeLine.toInt(&isCode);
        if (!isCode || code < 0 || code > 1071) {
            info.Append(QStringLiteral("DXF文件格式错误：第") + QString::number(lines.Number() - 1) + QStringLiteral("行不是组码"));
            info.SetError();
            return false;
        }
        if (code == 0) {
            if (!flush())
                return false;
            type = value.toUpper();
            keep = kept.contains(type);
            entity += entities.contains(type) ? 1 : 0;
        }
        // Coordinates, sizes and angles (codes 10 to 59) of the entities read must be numbers, and
        // their counts and flags (60 to 99) whole numbers: the reader would take "nan" or "abc" as 0
        // and move the point, or drop the vertices, without a word.
        if (keep && entities.contains(type) && code >= 10 && code <= 99) {
            bool isNumber = false;
            if (code <= 59) {
                const double number = QByteArray(value).replace(',', '.').toDouble(&isNumber);
                isNumber = isNumber && std::isfinite(number);
            } else {
                value.toInt(&isNumber);
            }
            if (!isNumber)
                return refuse(lines.Number(), entityName() + QStringLiteral("的组码%1不是有效%2：%3")
                                                                 .arg(code)
                                                                 .arg(code <= 59 ? QStringLiteral("数字") : QStringLiteral("整数"))
                                                                 .arg(QString::fromUtf8(value.left(32))));
        }
        record.append({code, value, lines.Number()});
    }
    return flush();
}

bool XDxfSectionReader::ReadDxfStream(std::istream& stream, XInfo& info)
{
    ClearDxfImport();
    QByteArray text;
    char buffer[65536];
    while (stream && text.size() <= MAX_FILE_BYTES) {
        stream.read(buffer, sizeof buffer);
        text.append(buffer, int(stream.gcount()));
    }
    if (text.size() > MAX_FILE_BYTES) {
        info.Append(QStringLiteral("DXF文件过大"));
        info.SetError();
        return false;
    }
    // Binary DXF is not read: its group stream is not text.
    if (text.startsWith("AutoCAD Binary DXF")) {
        info.Append(QStringLiteral("DXF文件格式错误：不支持二进制DXF，请另存为文本（ASCII）DXF"));
        info.SetError();
        return false;
    }
    // A cut file is refused as a whole: what dxflib would read of it is not the drawing.
    const QString cut = CutOfDrawing(text);
    if (!cut.isEmpty()) {
        info.Append(QStringLiteral("DXF文件不完整（") + cut + QStringLiteral("）"));
        info.SetError();
        return false;
    }
    // A drawing of too many entities is refused before any is built, so that the refusal comes at once.
    if (CountEntities(text, MAX_ENTITIES) > MAX_ENTITIES) {
        info.Append(QStringLiteral("DXF文件的图元超过") + QString::number(MAX_ENTITIES) + QStringLiteral("个，未导入"));
        info.SetError();
        return false;
    }
    std::string sanitized;
    if (!SanitizeDxf(text, sanitized, info))
        return false;
    bool read = false;
    try {
        std::istringstream clean(sanitized);
        DL_Dxf dxf;
        read = dxf.in(clean, this);
    } catch (...) {
        read = false;
    }
    // A value that is no number or beyond the range refuses the whole file: dropping the entity
    // would save an outline other than the drawing's.
    if (!refusal_.isEmpty()) {
        info.Append(refusal_);
        info.SetError();
        ClearDxfImport();
        return false;
    }
    if (!read || isOverflow_) {
        info.Append(isOverflow_ ? QStringLiteral("DXF文件的图元超过") + QString::number(MAX_ENTITIES)
                                      + QStringLiteral("个，未导入")
                                : QStringLiteral("DXF文件无法读取"));
        info.SetError();
        ClearDxfImport();
        return false;
    }
    for (XSectionPolylineEntity* outline : dxfPreviewList) {
        SplitWideArcs(outline);
        // A repeated vertex may have replaced the one before it: sorts follow the list again.
        for (int i = 0; i < outline->GetPointSize(); ++i)
            outline->GetPointList().at(i)->SetSort(i);
    }
    wideBulges_.clear();
    // Outlines of file polylines that kept fewer than two points draw nothing.
    for (int i = dxfPreviewList.size() - 1; i >= 0; --i) {
        if (dxfPreviewList.at(i)->GetPointSize() < 2)
            delete dxfPreviewList.takeAt(i);
    }
    if (!dxfSegmentList.isEmpty())
        dxfPreviewList.append(DxfLineAndArcToPolyline(2));
    if (dxfPreviewList.isEmpty()) {
        info.Append(QStringLiteral("DXF文件中没有可导入的多段线、直线或圆弧"));
        info.SetWarning();
        return false;
    }
    return true;
}

bool XDxfSectionReader::CheckValues(const QString& entity, std::initializer_list<std::pair<const char*, double>> values,
                                    double range)
{
    if (!refusal_.isEmpty())
        return false;
    for (const auto& value : values) {
        const QString name = QString::fromUtf8(value.first);
        const QString where = QStringLiteral("DXF文件的") + entity + QStringLiteral("的") + name;
        if (!std::isfinite(value.second)) {
            refusal_ = where + QStringLiteral("不是有效数字：") + QString::number(value.second);
            return false;
        }
        if (std::fabs(value.second) > range) {
            refusal_ = where + QStringLiteral("超出范围：") + QString::number(value.second, 'g', 15)
                + QStringLiteral("（绝对值不超过") + QString::number(range, 'f', 0) + QStringLiteral("）");
            return false;
        }
    }
    return true;
}

bool XDxfSectionReader::TakeEntity()
{
    if (isOverflow_)
        return false;
    if (++entityCount_ > MAX_ENTITIES) {
        isOverflow_ = true;
        return false;
    }
    return true;
}

XSectionPolylineEntity* XDxfSectionReader::NewOutline(int number) const
{
    auto* outline = new XSectionPolylineEntity(dxfEnterpriseId_, dxfMaterialTypeId_, dxfMaterialId_,
                                               QStringLiteral("#FF000000"));
    outline->SetName(QString::number(number));
    return outline;
}

void XDxfSectionReader::addLine(const DL_LineData& d)
{
    X_LOG_DEBUG << QStringLiteral("dxf直线：") << d.x1 << d.y1 << d.z1 << d.x2 << d.y2 << d.z2;
    ++lines_;
    if (!CheckValues(QStringLiteral("第%1条直线").arg(lines_), {{"起点X坐标", d.x1}, {"起点Y坐标", d.y1}, {"终点X坐标", d.x2}, {"终点Y坐标", d.y2}})
        || !TakeEntity())
        return;
    dxfSegmentList.append({QVector2D(float(d.x1), float(d.y1)), QVector2D(float(d.x2), float(d.y2)), 0.0});
}

void XDxfSectionReader::addArc(const DL_ArcData& d)
{
    X_LOG_DEBUG << QStringLiteral("dxf圆弧：") << d.cx << d.cy << d.cz << d.radius << d.angle1 << d.angle2;
    const QString arc = QStringLiteral("第%1个圆弧").arg(++arcs_);
    if (!CheckValues(arc, {{"圆心X坐标", d.cx}, {"圆心Y坐标", d.cy}, {"半径", d.radius}})
        || !CheckValues(arc, {{"起始角度", d.angle1}, {"终止角度", d.angle2}}, MAX_ANGLE))
        return;
    double sweep = std::fmod(d.angle2 - d.angle1, 360.0);
    if (sweep < 0)
        sweep += 360.0;
    const auto at = [&d](double degrees) {
        const double a = degrees * kPi / 180.0;
        return QVector2D(float(d.cx + d.radius * std::cos(a)), float(d.cy + d.radius * std::sin(a)));
    };
    if (sweep <= 180.0) {
        if (TakeEntity())
            dxfSegmentList.append({at(d.angle1), at(d.angle2), std::tan(sweep * kPi / 180.0 / 4.0)});
        return;
    }
    // Wider than half a circle: two halves, so that no bulge leaves -1..1.
    const double middle = d.angle1 + sweep / 2.0;
    const double bulge = std::tan(sweep * kPi / 180.0 / 8.0);
    if (TakeEntity())
        dxfSegmentList.append({at(d.angle1), at(middle), bulge});
    if (TakeEntity())
        dxfSegmentList.append({at(middle), at(d.angle2), bulge});
}

void XDxfSectionReader::addPolyline(const DL_PolylineData&)
{
    if (!refusal_.isEmpty() || !TakeEntity())
        return;
    dxfPreviewList.append(NewOutline(dxfPreviewList.size() + GetSectionPolylineCount() + 1));
    vertices_ = 0;
}

void XDxfSectionReader::addVertex(const DL_VertexData& d)
{
    X_LOG_DEBUG << QStringLiteral("QVector3D(") << d.x << QStringLiteral(",") << d.y << QStringLiteral(",") << d.z
                << QStringLiteral(")");
    ++vertices_;
    const QString entity = QStringLiteral("第%1条多段线的第%2个顶点").arg(dxfPreviewList.size()).arg(vertices_);
    if (!CheckValues(entity, {{"X坐标", d.x}, {"Y坐标", d.y}, {"凸度", d.bulge}}) || dxfPreviewList.isEmpty() || !TakeEntity())
        return;
    XSectionPolylineEntity* outline = dxfPreviewList.last();
    auto* point = new XSectionPolylinePointEntity(outline->GetId(), d.x, d.y, d.bulge);
    point->SetSort(outline->GetPointSize());
    if (std::fabs(d.bulge) > 1.0)
        wideBulges_.insert(point->GetId(), d.bulge);
    outline->AppendPointByDxf(point); // may delete the point (a repeated vertex)
}

// A file vertex whose bulge left -1..1 gets a point in the middle of its arc; both halves carry
// the half sweep's bulge.
void XDxfSectionReader::SplitWideArcs(XSectionPolylineEntity* outline)
{
    if (wideBulges_.isEmpty())
        return;
    const QList<XSectionPolylinePointEntity*> points = outline->GetPointList();
    for (int i = points.size() - 1; i >= 0; --i) {
        XSectionPolylinePointEntity* point = points.at(i);
        const auto wide = wideBulges_.constFind(point->GetId());
        if (wide == wideBulges_.constEnd() || points.size() < 2)
            continue;
        const XSectionPolylinePointEntity* next = points.at((i + 1) % points.size());
        const QVector2D a(float(point->GetX()), float(point->GetY()));
        const QVector2D b(float(next->GetX()), float(next->GetY()));
        if (XGeometricTool::GetVector2dEqual(a, b, 2))
            continue;
        const QVector2D middle = ArcMiddle(a, b, wide.value());
        const double half = HalfBulge(wide.value());
        point->SetBulge(half);
        outline->InsertPoint(i + 1, new XSectionPolylinePointEntity(outline->GetId(), middle.x(), middle.y(), half));
    }
}

QList<XSectionPolylineEntity*> XDxfSectionReader::DxfLineAndArcToPolyline(int precision)
{
    QList<XSectionPolylineEntity*> result;
    const QList<XDxfSegment> segments = dxfSegmentList;
    dxfSegmentList.clear();
    const int n = segments.size();
    if (n == 0)
        return result;
    precision = qBound(0, precision, 6);
    const double tolerance = std::pow(10.0, -precision);
    // Remaining segments by the grid cell of their begin and of their end, in list order, so that
    // the first remaining segment that meets a chain's end is found without rescanning the list.
    using Key = std::pair<qint64, qint64>;
    std::map<Key, std::set<int>> begins;
    std::map<Key, std::set<int>> ends;
    const auto key = [tolerance](const QVector2D& p) { return Key(Cell(p.x(), tolerance), Cell(p.y(), tolerance)); };
    for (int i = 0; i < n; ++i) {
        begins[key(segments.at(i).begin)].insert(i);
        ends[key(segments.at(i).end)].insert(i);
    }
    std::vector<bool> used(size_t(n), false);
    const auto take = [&](int i) {
        used[size_t(i)] = true;
        begins[key(segments.at(i).begin)].erase(i);
        ends[key(segments.at(i).end)].erase(i);
    };
    const auto equal = [precision](const QVector2D& a, const QVector2D& b) {
        return XGeometricTool::GetVector2dEqual(a, b, precision);
    };
    // The smallest remaining index whose begin or end equals p, or -1.
    const auto firstMeeting = [&](const QVector2D& p) {
        int best = -1;
        const Key c = key(p);
        for (qint64 dx = -1; dx <= 1; ++dx) {
            for (qint64 dy = -1; dy <= 1; ++dy) {
                const Key k(c.first + dx, c.second + dy);
                for (const auto* index : {&begins, &ends}) {
                    const auto cell = index->find(k);
                    if (cell == index->end())
                        continue;
                    const bool isBegin = index == &begins;
                    for (int i : cell->second) {
                        if (best >= 0 && i >= best)
                            break;
                        if (equal(isBegin ? segments.at(i).begin : segments.at(i).end, p)) {
                            best = i;
                            break;
                        }
                    }
                }
            }
        }
        return best;
    };
    int next = 0;
    int built = 0;
    const int sectionCount = GetSectionPolylineCount();
    while (true) {
        while (next < n && used[size_t(next)])
            ++next;
        if (next >= n)
            break;
        QList<XDxfSegment> chain{segments.at(next)};
        take(next);
        for (int i = firstMeeting(chain.last().end); i >= 0; i = firstMeeting(chain.last().end)) {
            XDxfSegment s = segments.at(i);
            if (!equal(s.begin, chain.last().end)) {
                std::swap(s.begin, s.end);
                s.bulge = -s.bulge;
            }
            chain.append(s);
            take(i);
        }
        if (chain.size() < 2) {
            X_LOG_DEBUG << QStringLiteral("单独的线段未能连成多边形：") << chain.first().begin << chain.first().end
                        << chain.first().bulge;
            continue;
        }
        XSectionPolylineEntity* outline = NewOutline(sectionCount + built + 1);
        ++built;
        for (const XDxfSegment& s : chain) {
            auto* point = new XSectionPolylinePointEntity(outline->GetId(), s.begin.x(), s.begin.y(), s.bulge);
            point->SetSort(outline->GetPointSize());
            outline->AppendPoint(point);
        }
        result.append(outline);
    }
    return result;
}

} // namespace qav::ui::custom
