// The help texts of the formula language's constant and functions, one table row per name.
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <QVariant>

namespace qav::core {

namespace {

// One name's texts: the title and example as message parts (ints are language ids, texts literal),
// the signature as one literal.
struct XFunctionHelp
{
    const char* name;
    QList<QVariant> title;
    const char* supplement;
    QList<QVariant> example;
};

QVariant T(const char* text) { return QVariant(QString::fromUtf8(text)); }

const QList<XFunctionHelp>& HelpTable()
{
    // Angle functions share "title/angle"; the examples name the arguments in evaluation order.
    static const QList<XFunctionHelp> table{
        {"C_PI", {772, T("/"), 565}, "C_PI", {T("l0.length=2*["), 100, T("]*C_PI")}},
        {"f_sin", {774, T("/"), 565}, "f_sin(angle)", {T("f_sin(["), 565, T("])")}},
        {"f_cos", {775, T("/"), 565}, "f_cos(angle)", {T("f_cos(["), 565, T("])")}},
        {"f_tan", {776, T("/"), 565}, "f_tan(angle)", {T("f_tan(["), 565, T("])")}},
        {"f_atan", {996, T("/"), 565}, "f_atan(angle)", {T("f_atan(["), 565, T("])")}},
        {"f_abs", {777}, "f_abs(val)", {T("f_abs(["), 239, T("])")}},
        {"f_to_radian", {833}, "f_to_radian(angle)", {T("f_to_radian(["), 565, T("])")}},
        {"f_sqrt", {995}, "f_sqrt(val)", {T("f_sqrt(["), 239, T("])")}},
        {"f_round_up", {494}, "f_round_up(val)", {T("f_round_up(["), 239, T("])")}},
        {"f_cl", {10162}, "f_cl(ah,r)", {T("f_cl(["), 564, T("],["), 100, T("])")}},
        {"f_al", {10051}, "f_al(ch,r)", {T("f_al(["), 563, T("],["), 100, T("])")}},
        {"f_ca", {10053}, "f_ca(ah,r)", {T("f_ca(["), 564, T("],["), 100, T("])")}},
        {"f_ca2", {10342}, "f_ca2(ch,ah)", {T("f_ca2(["), 563, T("],["), 562, T("])")}},
        {"f_clca", {10047}, "f_clca(ca,r)", {T("f_clca(["), 722, T("],["), 100, T("])")}},
        {"f_alca", {10027}, "f_alca(ca,r)", {T("f_alca(["), 722, T("],["), 100, T("])")}},
        {"f_clah", {10036}, "f_clah(cl,r)", {T("f_clah(["), 562, T("],["), 100, T("])")}},
        {"f_r", {10341}, "f_r(cl,ah)", {T("f_r(["), 563, T("],["), 562, T("])")}},
        {"f_ah", {10042}, "f_ah(cl,r)", {T("f_ah(["), 563, T("],["), 100, T("])")}},
        {"f_pow", {10018}, "f_pow(x,n)", {T("f_pow([x],[n])")}},
        {"f_if", {10058}, "f_if(bool,true,false)", {T("f_if(["), 492, T("],["), 349, T("],["), 348, T("])")}},
        {"f_d_2d", {407}, "f_d_2d(p1x,p1y,p2x,p2y)", {T("f_d_2d([p1x],[p1y],[p2x],[p2y])")}},
        {"f_d_3d", {407}, "f_d_3d(p1x,p1y,p1z,p2x,p2y,p2z)", {T("f_d_3d([p1x],[p1y],[p1z],[p2x],[p2y],[p2z])")}},
        {"fvx_cad", {10035}, "fvx_cad(cx,cy,angle,d)",
         {T("fvx_cad(["), 229, T("],["), 230, T("],["), 565, T("],["), 411, T("])")}},
        {"fvy_cad", {10035}, "fvy_cad(cx,cy,angle,d)",
         {T("fvy_cad(["), 229, T("],["), 230, T("],["), 565, T("],["), 411, T("])")}},
        {"f_pl", {10366}, "f_pl(angle,tw,kw)", {T("f_pl(["), 565, T("],["), 1029, 210, T("],["), 974, 210, T("])")}},
        {"f_aa", {10369}, "f_aa(cl,ah)", {T("f_aa(["), 563, T("],["), 562, T("])")}},
    };
    return table;
}

const XFunctionHelp* FindHelp(const QString& name)
{
    for (const XFunctionHelp& help : HelpTable()) {
        if (name == QLatin1String(help.name))
            return &help;
    }
    return nullptr;
}

} // namespace

XInfo XInversePolishTool::GetTitle(const QString& name)
{
    XInfo info;
    if (const XFunctionHelp* help = FindHelp(name))
        info.AppendList(help->title);
    return info;
}

XInfo XInversePolishTool::GetSupplement(const QString& name)
{
    XInfo info;
    if (const XFunctionHelp* help = FindHelp(name))
        info.Append(QString::fromLatin1(help->supplement));
    return info;
}

XInfo XInversePolishTool::GetExample(const QString& name)
{
    XInfo info;
    const XFunctionHelp* help = FindHelp(name);
    if (!help)
        return info;
    info.Append(XLanguageContentType(491));
    info.Append(QStringLiteral(":"));
    info.AppendList(help->example);
    return info;
}

} // namespace qav::core
