// The ribbon's command catalogue: every button of every fixed tab, in order, as data.
#include "ui/menutab/x_menu_catalogue.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_string_tool.h"

namespace qav::ui::menutab {

// Holds the fixed tabs as one flat table of rows and turns each caption into display text on
// request. In Build, the Tab and Group calls only set a context, and every button call copies that
// context into a new row, so the order of the calls is the order on screen. GetMenuCatalogue
// builds the table once, and XMainMenuTab::InitMenu walks it and tests the rules of each row.
// Captions are stored as text ids, so the table itself does not depend on the language.
QString XMenuCaption::Text() const
{
    // A caption without ids is the same in every language, such as the one made by Fixed("弯曲").
    if (ids.isEmpty())
        return fixedText;
    const QString texts = qav::core::XLanguage::Tr(ids);
    // Language type 1 joins the two parts through JoinWords; the others simply put them one after
    // the other. For the dxf button the parts are "dxf" and the text of id 687.
    return qav::core::XLanguage::LANGUAGE_TYPE == 1 ? qav::core::XStringTool::JoinWords(fixedText, texts)
                                                    : fixedText + texts;
}

namespace {

using G = XMenuGroupKey;
using S = XMenuSpacer;

const XMenuShowRule ANY{};
// The first value is a mask of module bits. Bit 0x1 is also tested directly by InitMenu for the
// spacer and by ViewChanged, so it must keep its meaning in all three places.
const XMenuShowRule DESIGN{0x1};
const XMenuShowRule BAR{0x2};
const XMenuShowRule SHEET{0x4};
const XMenuShowRule JXC{0x10};
const XMenuShowRule DESIGN_JXC{0x1 | 0x10};
// Masks are combined bit by bit: 0x1 | 0x10 | 0x20 gives 0x31.
const XMenuShowRule DESIGN_JXC_WEB{0x1 | 0x10 | 0x20};
// The mask stays 0 here and in CLOUD; these two rules set a flag of their own instead of naming a
// module.
const XMenuShowRule ENTERPRISE{0, true};
const XMenuShowRule CLOUD{0, false, true};

// The tab and group that the following rows belong to.
struct Context
{
    // A text id that is also the key by which InitMenu tells pages apart, so each tab needs its
    // own.
    int tab;
    XMenuShowRule tabRule;
    bool isAfterPlugins;
    G group;
    XMenuCaption groupCaption;
    // Tested together with the row's own rule: a button appears only if both hold.
    XMenuShowRule groupRule;
    QString groupIcon;
    S spacer;
    // Set once per group and copied into each of its rows.
    int size;
    // The default for Btn; Add takes its own flag instead.
    bool isPrivilege;
};

XMenuCaption Ids(std::initializer_list<int> ids)
{
    return XMenuCaption{QString(), QList<int>(ids)};
}

XMenuCaption Fixed(const char* text)
{
    // Read as UTF-8 because these captions hold Chinese characters; the icon paths are plain ASCII
    // and go through fromLatin1.
    return XMenuCaption{QString::fromUtf8(text), {}};
}

// Call Tab, then Group, then the buttons: a row takes whatever tab and group were set last.
class Builder
{
public:
    QVector<XMenuCatalogueEntry> rows;
    Context c{};

    void Tab(int id, XMenuShowRule rule, bool isAfterPlugins = false)
    {
        // The group fields are left alone, so a Group call must follow before the next button, or
        // its row would carry the previous tab's group.
        c.tab = id;
        c.tabRule = rule;
        // The default of false resets the mark, so a tab does not inherit it from the one before.
        c.isAfterPlugins = isAfterPlugins;
    }
    void Group(G key, XMenuCaption caption, XMenuShowRule rule, int size, S spacer, bool isPrivilege = false,
               const char* icon = "")
    {
        // All group fields are overwritten, including the defaulted ones, so no privilege flag or
        // icon carries over from the previous group.
        c.group = key;
        c.groupCaption = caption;
        c.groupRule = rule;
        c.size = size;
        c.spacer = spacer;
        c.isPrivilege = isPrivilege;
        // An empty path makes InitMenu give the group a null icon, and ShowLabel then does not
        // mark the tab for it.
        c.groupIcon = QString::fromLatin1(icon);
    }
    // A button with the group's size and privilege flag.
    void Btn(int type, XMenuCaption caption, const char* icon, int help, XMenuShowRule rule = ANY, int need = -1,
             int setting = 0)
    {
        // Left at the default of -1, need makes a plain button without a checked state.
        Add(type, caption, icon, help, rule, need, setting, c.isPrivilege);
    }
    // For groups in which only some buttons are gated: the flag is given per row and the group's
    // own is ignored.
    void Add(int type, XMenuCaption caption, const char* icon, int help, XMenuShowRule rule, int need, int setting,
             bool isPrivilege)
    {
        // The values are matched to the entry's fields by position. Several neighbours are plain
        // integers, such as help, size, need and setting, so a swapped pair would compile without
        // an error. The context is copied, so later Group calls do not change rows already added.
        rows.append(XMenuCatalogueEntry{c.tab, c.tabRule, c.group, c.groupCaption, c.groupRule, c.groupIcon,
                                        c.spacer, type, caption, QString::fromLatin1(icon), help, c.size, need,
                                        setting, isPrivilege, rule, c.isAfterPlugins});
    }
    // The nine view-angle buttons, shared by the resources tab and the window-type editing tab.
    void ViewAngles()
    {
        // The rows take the key, size and rules of the group that is open at the time of the call.
        Btn(333, Ids({737}), ":/createWindowType/DrawDynamicParallel.png", 119);
        Btn(331, Ids({691}), ":/createWindowType/DrawParallelFront.png", 120);
        Btn(341, Ids({723}), ":/createWindowType/VerticalView.png", 131);
        Btn(342, Ids({699}), ":/createWindowType/SideView.png", 132);
        Btn(334, Ids({735}), ":/createWindowType/DrawTopLeft.png", 121);
        Btn(335, Ids({736}), ":/createWindowType/DrawTopRight.png", 122);
        Btn(332, Ids({692}), ":/createWindowType/DrawPerspective.png", 123);
        Btn(336, Ids({740}), ":/createWindowType/DrawTopLeftP.png", 124);
        Btn(337, Ids({741}), ":/createWindowType/DrawTopRightP.png", 125);
    }
};

QVector<XMenuCatalogueEntry> Build()
{
    Builder b;
    // Default
    b.Tab(818, ANY);
    // The privilege flag covers the whole group, but each button is checked by its own command
    // type, so some can be enabled while others are not.
    b.Group(G::Project, Ids({496}), DESIGN, 0, S::No, true);
    b.Btn(1, Ids({3}), ":/resourceManager/NewProject.png", 11);
    // A needType of 2 is handed on to the button; since it is not 0, AddCatalogueButton leaves
    // checked at false.
    b.Btn(101, Ids({5}), ":/resourceManager/NewEngineering.png", 12, ANY, 2);
    b.Btn(110, Ids({314}), ":/resourceManager/NewDoorWindow.png", 13, ANY, 2);
    b.Btn(201, Ids({287}), ":/resourceManager/NewBatch.png", 14, ANY, 2);
    b.Btn(206, Ids({177}), ":/resourceManager/NewProcessDraw.png", 15, ANY, 2);
    b.Group(G::ViewManagement, Ids({1047}), ANY, 0, S::No);
    b.Btn(10008, Ids({41}), ":/menubar/save.png", 5);
    b.Btn(10009, Ids({1046}), ":/menubar/saveAll.png", 5);
    b.Btn(10032, Ids({666}), ":/menubar/viewRefresh256_256.png", 5);
    // The last group of a tab asks for the spacer; the groups before it do not.
    b.Group(G::Help, Ids({638}), ANY, 0, S::Yes);
    b.Btn(10002, Ids({651}), ":/menubar/about.png", 6);
    b.Btn(10003, Ids({392}), ":/menubar/welcome_sm.png", 6);
    b.Btn(10004, Ids({1048}), ":/menubar/bug.png", 6);
    // Resources
    b.Tab(103, DESIGN_JXC_WEB);
    // The two groups that follow in this tab carry the DESIGN rule. Without that module this group
    // is the last one and needs the spacer itself.
    b.Group(G::ProjectResources, Ids({1050}), ANY, 0, S::WithoutDesign, true);
    b.Btn(302, Ids({235}), ":/resourceManager/DoorWindowBrand.png", 17, DESIGN);
    b.Btn(301, Ids({557}), ":/resourceManager/SeriesManager.png", 16, DESIGN);
    b.Btn(401, Ids({104}), ":/resourceManager/Material.png", 20, DESIGN_JXC_WEB);
    b.Btn(402, Ids({559}), ":/resourceManager/MaterialBrand.png", 21, DESIGN_JXC_WEB);
    b.Btn(403, Ids({237}), ":/resourceManager/MaterialType.png", 22, DESIGN_JXC_WEB);
    b.Btn(601, Ids({1188}), ":/resourceManager/CustomerManager.png", 24, DESIGN_JXC);
    b.Btn(610, Ids({1370}), ":/resourceManager/CustomerManager.png", 24, DESIGN_JXC);
    b.Btn(501, Ids({437}), ":/resourceManager/SemiFinishedTypeManager.png", 23, DESIGN);
    // Two ids make one caption, with their texts in the order given.
    b.Btn(327, Ids({1273, 47}), ":/windowTypeEdit/PolylineToWt.png", 101, DESIGN);
    b.Btn(602, Ids({786}), ":/resourceManager/CurrencyParam.png", 25, DESIGN);
    b.Btn(603, Ids({1049}), ":/resourceManager/Cost.png", 26, DESIGN);
    // With no rule of its own, this button appears whenever the tab and the group do.
    b.Btn(611, Ids({1385}), ":/tools/Command.png", 151);
    // ViewChanged enables this group only for a material section view; the tab's other DESIGN
    // group, ModelViewAngles, waits for a model data view.
    b.Group(G::SectionEditing, Ids({1412, 170}), DESIGN, 1, S::No);
    b.Btn(420, Ids({1416}), ":/createWindowType/DrawPoint.png", 1008);
    b.Btn(426, Fixed("中性轴点"), ":/createWindowType/DrawPoint.png", 1008);
    // Written out in full because neither helper covers a fixed word followed by a translated
    // text.
    b.Btn(411, XMenuCaption{QStringLiteral("dxf"), {687}}, ":/material/DxfImport.png", 200);
    b.Btn(412, Ids({724}), ":/createWindowType/DrawPolygon.png", 1000);
    b.Btn(422, Ids({1440}), ":/material/interruptPoint.png", 1009);
    b.Btn(413, Ids({23}), ":/createWindowType/wtSelect256_256.png", 1001);
    b.Btn(414, Ids({16, 23}), ":/windowTypeEdit/cancelSelect.png", 1002);
    b.Btn(416, Ids({568}), ":/createWindowType/DrawSubWindowTypeMove.png", 1004);
    b.Btn(417, Ids({764}), ":/createWindowType/DrawRotate.png", 1005);
    b.Btn(418, Ids({815}), ":/createWindowType/DrawGiveUp.png", 1006);
    b.Btn(419, Ids({816}), ":/createWindowType/DrawRedo.png", 1007);
    b.Group(G::ModelViewAngles, Ids({1434, 433}), DESIGN, 1, S::Yes);
    b.Btn(424, Ids({1416}), ":/createWindowType/DrawPoint.png", 1008);
    // The same nine commands come again in the editing tab. GetGroupOf finds this group first, so
    // code that means the other one must ask for it by key.
    b.ViewAngles();
    // Tool
    b.Tab(12, ANY);
    b.Group(G::SystemTools, Ids({1008}), ANY, 0, S::No);
    // The group itself is not gated, so this row and 605 carry the privilege flag on their own.
    b.Add(607, Ids({13}), ":/tools/Options.png", 39, ANY, -1, 0, true);
    b.Btn(10020, Ids({61}), ":/tools/Optimize.png", 40, BAR);
    b.Btn(10029, Ids({1200}), ":/tools/SlabOptimize.png", 41, SHEET);
    b.Add(605, Ids({864}), ":/tools/Command.png", 44, ANY, -1, 0, true);
    b.Group(G::CalculationTools, Ids({428}), DESIGN, 0, S::No);
    b.Btn(10018, Ids({1051}), ":/tools/SealantCountImg.png", 45);
    b.Btn(10019, Ids({429}), ":/tools/GeometricCalculator.png", 47);
    b.Group(G::Docks, Ids({986}), ANY, 0, S::Yes);
    // Need 0 with a setting makes a toggle that starts as saved: 13 is TREE_SHOWN in DockSetting.
    // The ShowHide slots later address it by its command number, 10012.
    b.Btn(10012, Ids({8}), ":/menubar/nav.png", 7, DESIGN, 0, 13);
    b.Btn(10013, Ids({9}), ":/menubar/property.png", 7, DESIGN, 0, 14);
    b.Btn(10014, Ids({10}), ":/tools/Command.png", 7, ANY, 0, 15);
    b.Btn(10015, Ids({7}), ":/menubar/view.png", 7, ANY, 0, 16);
    b.Btn(10016, Ids({103}), ":/menubar/ShoppingCart.png", 7, ANY, 0, 65);
    b.Btn(10037, Ids({638}), ":/menubar/help.png", 7, ANY, 0, 78);
    // This toggle stands for the lock and not for a single dock; SetDockwidgetLocked sets its
    // check mark.
    b.Btn(10017, Ids({985}), ":/menubar/lockView.png", 7, ANY, 0, 56);
    // Model (window-type editing)
    b.Tab(1434, DESIGN);
    // The element groups here and the Edit group stay disabled until ViewChanged meets a
    // window-type editing view.
    b.Group(G::PolygonElements, Ids({95, 1001}), ANY, 1, S::No);
    b.Btn(346, Ids({50}), ":/windowTypeEdit/DrawFrameMaterial.png", 90);
    b.Btn(351, Ids({98}), ":/createWindowType/DrawRightTriangle.png", 91);
    b.Btn(352, Ids({1258}), ":/createWindowType/DrawTrapezoid.png", 92);
    b.Btn(353, Ids({97}), ":/createWindowType/DrawSemicircleWt.png", 93);
    b.Btn(355, Ids({1274}), ":/createWindowType/DrawCircularWt.png", 94);
    b.Btn(354, Ids({1272}), ":/createWindowType/DrawCircularSquare.png", 95);
    b.Btn(347, Ids({1005}), ":/createWindowType/DrawHorizontalPost.png", 96);
    b.Btn(348, Ids({1000}), ":/createWindowType/DrawVerticalPost.png", 97);
    b.Btn(316, Ids({724}), ":/createWindowType/DrawPolygon.png", 100);
    b.Btn(356, Ids({1281, 20}), ":/windowTypeEdit/PolylineToWt.png", 101);
    b.Group(G::DimensionElements, Ids({199, 1001}), ANY, 1, S::No);
    b.Btn(320, Ids({188}), ":/createWindowType/DrawTagLine.png", 102);
    b.Btn(321, Ids({190}), ":/createWindowType/DrawTagAlign.png", 103);
    b.Btn(322, Ids({191}), ":/createWindowType/DrawTagAngle.png", 104);
    b.Btn(323, Ids({192}), ":/createWindowType/DrawTagArcLength.png", 105);
    b.Btn(324, Ids({193}), ":/createWindowType/DrawTagRadius.png", 106);
    b.Btn(325, Ids({194}), ":/createWindowType/DrawTagDiam.png", 107);
    b.Group(G::MaterialElements, Ids({104, 1001}), ANY, 1, S::No);
    b.Btn(312, Ids({121}), ":/windowTypeEdit/DrawLineMaterial.png", 108);
    b.Btn(319, Ids({122}), ":/windowTypeEdit/DrawSlabMaterial.png", 109);
    b.Btn(307, Ids({123}), ":/windowTypeEdit/DrawPartsMaterial.png", 111);
    b.Btn(308, Ids({124}), ":/windowTypeEdit/DrawGlueMaterial.png", 112);
    b.Btn(330, Ids({1281, 122}), ":/windowTypeEdit/PolylineToSlab.png", 110);
    // A toggle without a saved setting: it starts unchecked, and ViewChanged takes its state from
    // the opened view.
    b.Btn(326, Ids({170, 104}), ":/createWindowType/ShowPelName.png", 116, ANY, 0);
    b.Btn(365, Fixed("弯曲"), ":/windowTypeEdit/DrawGlueMaterial.png", 153);
    b.Group(G::Edit, Ids({170}), ANY, 1, S::No);
    b.Btn(357, Ids({23}), ":/createWindowType/wtSelect256_256.png", 113);
    b.Btn(358, Ids({16, 23}), ":/windowTypeEdit/cancelSelect.png", 400);
    b.Btn(343, Ids({568}), ":/createWindowType/DrawSubWindowTypeMove.png", 114);
    b.Btn(344, Ids({764}), ":/createWindowType/DrawRotate.png", 115);
    b.Btn(304, Ids({436, 45}), ":/createWindowType/ShowPelName.png", 116, ANY, 0);
    // The one button of this group that ViewChanged also enables for a perspective view.
    b.Btn(364, Ids({666, 53}), ":/createWindowType/RefreshFunction.png", 401);
    b.Btn(339, Ids({815}), ":/createWindowType/DrawGiveUp.png", 117);
    b.Btn(340, Ids({816}), ":/createWindowType/DrawRedo.png", 118);
    // Unlike the other groups of this tab, it is enabled for perspective views as a whole.
    // ViewChanged also finds the tab through it, so it has to stay on this page.
    b.Group(G::ViewAngles, Ids({433}), ANY, 1, S::Yes);
    b.ViewAngles();
    // Added after the shared nine, so these two buttons appear only in this tab and not among the
    // model view angles.
    b.Btn(363, Ids({1412, 790}), ":/createWindowType/WTSectionPreview.png", 401);
    b.Btn(366, Fixed("生成视频"), ":/createWindowType/GenerateAnimationVideo.png", 401);
    // Purchase, sales and inventory
    b.Tab(1084, JXC);
    // The icon is not drawn for its own sake: InitMenu hands it to the group, and ShowLabel puts
    // it on the tab when a badge arrives while another tab is open.
    b.Group(G::Purchase, Ids({1085}), ANY, 0, S::No, true, ":/jxc/applyCostTab.png");
    b.Btn(828, Fixed("询价"), ":/jxc/writeOff.png", 135);
    b.Btn(800, Ids({1066}), ":/jxc/applyCost.png", 135);
    b.Btn(801, Ids({1064}), ":/jxc/accountingCost.png", 134);
    // The group rule lets all editions through, so the narrower condition sits on the row.
    b.Btn(803, Ids({360}), ":/jxc/examine.png", 136, ENTERPRISE);
    b.Btn(811, Ids({1149}), ":/jxc/pettyCash.png", 142);
    b.Btn(805, Ids({1443}), ":/jxc/truck.png", 138);
    b.Btn(814, Ids({1065}), ":/jxc/writeOff.png", 145);
    b.Btn(815, Ids({1158}), ":/jxc/settlement.png", 146);
    // No icon here, so a badge in this group does not mark the tab.
    b.Group(G::Sales, Ids({1086}), ANY, 0, S::No, true);
    b.Btn(838, Ids({1451}), ":/jxc/jxcOrder.png", 152);
    b.Btn(812, Ids({1077}), ":/jxc/collection.png", 143);
    b.Btn(841, Fixed("开始收银"), ":/jxc/writeOff.png", 152);
    b.Group(G::Inventory, Ids({1087}), ANY, 0, S::Yes, true, ":/jxc/applyCostTab.png");
    b.Btn(807, Ids({1068}), ":/jxc/warehouse.png", 139);
    b.Btn(833, Ids({1367}), ":/jxc/warehouse.png", 148);
    b.Btn(809, Ids({1070}), ":/jxc/inStorage.png", 141);
    b.Btn(834, Ids({1382}), ":/jxc/inStorage.png", 150);
    b.Btn(813, Ids({1072}), ":/jxc/outStorage.png", 144);
    b.Btn(839, Ids({1175, 1284}), ":/jxc/InventoryAnalysis.png", 154);
    // User centre, after the plug-ins' tabs
    b.Tab(522, ANY, true);
    // The group is open to everyone; the rows that need a privilege are added one by one with Add.
    b.Group(G::Account, Ids({989}), ANY, 0, S::Yes, false, ":/menubar/my_red.png");
    b.Btn(10022, Ids({957}), ":/menubar/my.png", 18);
    b.Btn(10023, Ids({657}), ":/menubar/server.png", 18);
    b.Btn(10024, Ids({523}), ":/menubar/SwitchUsers.png", 18);
    // InitBalances takes the presence of this button as the sign that balances are shown, so
    // 10025, 10026 and 10027 should keep the same rule.
    b.Btn(10025, Ids({665}), ":/menubar/xcb256_256.png", 129, CLOUD);
    b.Btn(10026, Ids({668}), ":/menubar/ltb256_256.png", 129, CLOUD);
    b.Btn(10027, Ids({669}), ":/menubar/jyz256_256.png", 129, CLOUD);
    b.Btn(10021, Ids({987}), ":/menubar/exit.png", 126, ENTERPRISE);
    // RefreshApplyToEnterprise puts the number of applications on this button, under the same
    // privilege that enables it.
    b.Add(701, Ids({285}), ":/tools/User.png", 27, ENTERPRISE, -1, 0, true);
    b.Add(708, Ids({1361}), ":/resourceManager/NewProject.png", 147, ENTERPRISE, -1, 0, true);
    b.Add(702, Ids({284}), ":/tools/Role.png", 28, ENTERPRISE, -1, 0, true);
    b.Add(606, Ids({402}), ":/tools/Log.png", 43, ANY, -1, 0, true);
    b.Btn(10036, Ids({65}), ":/menubar/Message.png", 89);
    b.Add(10033, Ids({1288}), ":/menubar/LocalBaseDataInit.png", 130, DESIGN, -1, 0, true);
    // Rows are returned in call order, with rows of all modules and editions included; the choice
    // is made later by InitMenu.
    return b.rows;
}

} // namespace

const QVector<XMenuCatalogueEntry>& GetMenuCatalogue()
{
    // Built on the first call and kept until the program ends, so references and pointers to its
    // rows, such as InitMenu's groupRow, stay valid.
    static const QVector<XMenuCatalogueEntry> catalogue = Build();
    return catalogue;
}

} // namespace qav::ui::menutab
