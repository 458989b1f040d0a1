// Service of the custom command strings of users and of the typed command table built from them.
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/ui/x_str_command_users_repository.h"

namespace qav::service::ui {

using qav::core::STR_COMMAND_ENTITY;
using qav::entity::ui::XStrCommandUsersEntity;

namespace {

// Turns a typed word into a command number. InitData copies the fixed table into commandList_,
// lays the user's stored strings over it by command type, and CustomToRemark then builds the help
// texts from the translated formats. GetCommandType searches the same list from front to back, so
// the table order decides between equal words. GetCommandList hands that list out by reference, so
// a change made through it also affects matching.
struct FIXED_COMMAND
{
    qav::core::XCommandType commandType;
    qav::core::XLanguageContentType nameContentType;
    // Both words are converted with fromLatin1, so they must stay within Latin-1.
    const char* longCommand;
    const char* shortCommand;
    // Number of the format text that CustomToRemark translates and FormatToRemark completes with
    // the custom string.
    qav::core::XLanguageContentType formatContentType;
};

// The command words in the order in which they are matched and listed.
const FIXED_COMMAND FIXED_COMMANDS[] = {
        {1, 4, "NewProject", "NP", 10179},
        {2, 179, "DelProject", "DP", 10180},
        {101, 6, "NewEngineering", "NE", 10181},
        {102, 180, "DelEngineering", "DE", 10183},
        {201, 278, "NewBatch", "NB", 10182},
        {202, 293, "DelBatch", "DB", 10184},
        {206, 294, "NewProcessDraw", "NPD", 10185},
        {207, 312, "DelProcessDraw", "DPD", 10186},
        {110, 184, "NewDoorWindow", "ND", 10187},
        {111, 313, "DelDoorWindow", "DD", 10188},
        {10012, 844, "ShowHideTreeDockwidget", "SHT", 10189},
        {10013, 845, "ShowHidePropertyDockwidget", "SHP", 10190},
        {10014, 846, "ShowHideCommandDockwidget", "SHC", 10191},
        {10015, 847, "ShowHideViewDockwidget", "SHV", 10192},
        {607, 848, "OpenOptionDialog", "OOD", 10193},
        {303, 21, "NewWindowType", "NWT", 10194},
        {217, 850, "GenBatchOptimize", "GO", 10196},
        {213, 315, "DelOptimize", "DO", 10197},
        {4, 851, "OpenProjectMaterial", "OPM", 10198},
        {114, 852, "OpenWindowTypeDraw", "OW", 10199},
        {103, 853, "OpenEngineeringView", "OE", 10200},
        {3, 854, "OpenProject", "OP", 10201},
        {112, 855, "OpenDoorWindowView", "OD", 10202},
        {203, 856, "OpenBatchView", "OB", 10203},
        {107, 857, "OpenDoorWindowTableView", "ODT", 10204},
        {214, 858, "OpenOptimizeView", "OOV", 10205},
        {208, 859, "OpenProcessDrawView", "OPV", 10206},
        {602, 779, "OpenCurrencyParamView", "CPV", 10251},
        {603, 882, "OpenCurrencyCostView", "CCV", 10252},
        {606, 513, "OpenUserLogView", "ULV", 10253},
        {313, 28, "WindowTypeCreateLine", "CLI", 10207},
        {314, 29, "WindowTypeCreateRect", "CRE", 10208},
        {315, 55, "WindowTypeCreateArc", "CAR", 10209},
        {316, 1014, "WindowTypeCreatePolyline", "CPO", 10259},
        {317, 937, "WindowTypeCreateHPost", "CHP", 10260},
        {318, 938, "WindowTypeCreateVPost", "CVP", 10261},
        {320, 188, "WindowTypeTagLine", "TL", 10210},
        {321, 190, "WindowTypeTagAlign", "TA", 10211},
        {322, 191, "WindowTypeTagAngle", "TAN", 10212},
        {323, 192, "WindowTypeTagArcLength", "TAR", 10213},
        {324, 193, "WindowTypeTagRadius", "TRA", 10214},
        {325, 194, "WindowTypeTagDiam", "TDI", 10215},
        {343, 1015, "WindowTypeMove", "WTM", 10262},
        {344, 718, "WindowTypeRotate", "WTR", 10263},
        {333, 737, "WindowTypeDPV", "DPV", 10264},
        {331, 691, "WindowTypePFV", "PFV", 10265},
        {334, 735, "WindowTypeTLV", "TLV", 10266},
        {335, 797, "WindowTypeTRV", "TRV", 10267},
        {332, 692, "WindowTypePV", "PV", 10268},
        {336, 740, "WindowTypeTLPV", "TLPV", 10269},
        {337, 741, "WindowTypeTRPV", "TRPV", 10270},
        {339, 1016, "WindowTypeGU", "GU", 10272},
        {340, 1017, "WindowTypeRe", "RE", 10273},
        {301, 174, "SeriesManager", "SM", 10218},
        {305, 136, "WindowTypeManager", "WT", 10219},
        {401, 137, "MaterialManager", "MM", 10220},
        {402, 138, "MaterialBrandManager", "MB", 10221},
        {302, 234, "DoorWindowBrandManager", "DW", 10223},
        {403, 238, "MaterialTypeManager", "MT", 10224},
        {601, 387, "CustomerManager", "CM", 10225},
        {701, 280, "UsersManager", "UM", 10227},
        {702, 281, "RoleManager", "RM", 10228},
};

} // namespace

XStrCommandUsersService::XStrCommandUsersService() : XBaseService(qav::repository::ui::XStrCommandUsersRepository::GetRepository()) {}
XStrCommandUsersService::~XStrCommandUsersService() = default;

XStrCommandUsersService& XStrCommandUsersService::GetService()
{
    static XStrCommandUsersService service;
    return service;
}

// Only appends, so the list must be emptied first or each command would be listed twice.
void XStrCommandUsersService::AppendFixedEntries()
{
    for (const FIXED_COMMAND& fixed : FIXED_COMMANDS)
        commandList_.append(STR_COMMAND_ENTITY(fixed.commandType, fixed.nameContentType,
                                               QString::fromLatin1(fixed.longCommand),
                                               QString::fromLatin1(fixed.shortCommand), fixed.formatContentType));
}

void XStrCommandUsersService::InitData(const QString& usersId)
{
    commandList_.clear();
    AppendFixedEntries();
    qav::core::XResult<XStrCommandUsersEntity> rows;
    // Rows arrive oldest first and each one overwrites the string set before it: with "a" and
    // later "b" stored for one command type, the entry ends up with "b". If the newest string is
    // empty, the command has no custom word.
    GetAll(QStringLiteral("users_id"), QVariant(usersId), rows, QStringLiteral("createtime"), false);
    for (const XStrCommandUsersEntity* row : qAsConst(rows.list)) {
        for (STR_COMMAND_ENTITY& entry : commandList_) {
            // A row whose command type is not in the table finds no entry and has no effect. Each
            // type occurs once in the fixed table, so the search can stop at the first hit.
            if (entry.commandType == row->GetCommandType()) {
                entry.customCommand = row->GetCustomCommand();
                break;
            }
        }
    }
    // Has to come last, because the remarks contain the custom strings filled in above.
    CustomToRemark();
}

qav::core::XCommandType XStrCommandUsersService::GetCommandType(const QString& text, bool caseSensitive)
{
    // Trimming serves this test only. The comparisons below use the text as typed, so "NP" with a
    // leading blank does not match the short key NP.
    if (text.trimmed().isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const STR_COMMAND_ENTITY& entry : qAsConst(commandList_)) {
        // All three words of one entry are tried before the next entry, so a custom string can
        // hide a key further down: with "DP" as the custom string of NewProject, typing DP returns
        // 1 and not the 2 of DelProject.
        if (text.compare(entry.shortCommand, cs) == 0
            || (!entry.customCommand.isEmpty() && text.compare(entry.customCommand, cs) == 0)
            || text.compare(entry.longCommand, cs) == 0)
            return entry.commandType;
    }
    return 0;
}

// Keeps everything before the last bar inside the bracket and puts the custom string after it:
// "New [NP|x] text" with "abc" becomes "New [NP|abc] text", and with an empty custom string "New
// [NP] text".
QString XStrCommandUsersService::FormatToRemark(const QString& format, const QString& custom)
{
    const int close = format.indexOf(QLatin1Char(']'));
    // Without a closing bracket there is no place for the custom string, so the format comes back
    // unchanged.
    if (close < 0)
        return format;
    // Searching backwards from the bracket ignores bars that occur later in the text. If there is
    // no bar before it, the custom string goes directly in front of the bracket: "[NP]" becomes
    // "[NP|abc]".
    int bar = format.lastIndexOf(QLatin1Char('|'), close);
    if (bar < 0)
        bar = close;
    QString remark = format.left(bar);
    if (!custom.isEmpty())
        remark += QLatin1Char('|') + custom;
    return remark + format.mid(close);
}

void XStrCommandUsersService::CustomToRemark()
{
    // Starts from the translated format and not from the old remark, so repeated calls do not pile
    // up custom strings and a call after a language change replaces the whole text.
    for (STR_COMMAND_ENTITY& entry : commandList_)
        entry.remark = FormatToRemark(qav::core::XLanguage::Tr(entry.formatContentType), entry.customCommand);
}

} // namespace qav::service::ui

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::ui::XStrCommandUsersEntity>;
