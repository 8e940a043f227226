// The help as one page of rich text; the palette's pictures are the editor's own images, handed
// to the page as resources.
#include "editor/help_window.h"

#include <QDir>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/window_title.h"

namespace editor {

namespace {

// One picture the page can show: its name forms the palette:name resource URL that the page's img
// tags refer to.
struct Picture {
    const char* name;
    Cell cell;
    bool isTemplate;  // shown as its palette box shows it: the eraser rather than open sky
};

// Eraser and sky are both the empty cell, differing only in isTemplate, so the help can show the
// palette's eraser beside the empty board cell.
const Picture kPictures[] = {
    {"man", level::Tile::Man, true},
    {"boulder", level::Tile::Boulder, true},
    {"grass", level::Tile::Grass, true},
    {"diamond", level::Tile::Diamond, true},
    {"eraser", kEmpty, true},
    {"sky", kEmpty, false},
    {"a", level::LetterTile(1), true},
    {"b", level::LetterTile(2), true},
    {"c", level::LetterTile(3), true},
    {"place", level::Tile::Place, true},
};

// Every picture is shown at 32 by 32 whatever its own size; a name missing from kPictures leaves
// an image with no resource behind it.
QString Image(const char* name) {
    return QStringLiteral("<img src=\"palette:%1\" width=\"32\" height=\"32\">")
        .arg(QLatin1String(name));
}

// Pictures on the left, padded 8 pixels from the text on the right.
QString Row(const QString& pictures, const QString& text) {
    return QStringLiteral("<tr><td style=\"padding:3px 8px 3px 0\">%1</td><td>%2</td></tr>")
        .arg(pictures, text);
}

// Built from fixed text with one %1 left for the level folder; each Row is filled in as it is
// appended.
QString Page(const QString& levelFolder) {
    QString page = QStringLiteral(
        "<h2>怎样做一个关卡</h2><p>1. 在窗口上面的图案里点一下，选中要画的东西：</p>"
        "<table>");
    page += Row(Image("man"), QStringLiteral("<b>小人</b>：孩子用方向键让他走。每一关放一个。"));
    page += Row(Image("boulder"),
                QStringLiteral("<b>石头</b>：下面空了就会掉下去，会砸到小人。小人能左右推它。"));
    page += Row(Image("grass"), QStringLiteral("<b>草地</b>：小人走过去就挖开了。"));
    page += Row(Image("diamond"), QStringLiteral("<b>钻石</b>：也会掉下去。小人走过去就收起来。"));
    page += Row(Image("eraser") + ' ' + Image("sky"),
                QStringLiteral("<b>橡皮</b>：把格子擦成空地，空地上什么也没有。"));
    page += Row(Image("a") + ' ' + Image("b") + ' ' + Image("c"),
                QStringLiteral("<b>字母块</b>（一排 A 到 Z）：孩子把它们推成单词。"
                               "字母块下面空了会慢慢落下。"));
    page += Row(Image("place"),
                QStringLiteral("<b>字母位置</b>：只会从打开的关卡文件里来，不能新画。"));
    page += QStringLiteral(
        "</table>"
        "<p>2. 在下面的大格子里点击或者按住拖动，就画上选中的图案。"
        "“当前：”旁边是正在用的图案。打开“编辑”菜单里的<b>填充</b>（Ctrl+F）以后，"
        "点一个格子，和它连在一起的同样的格子就都换成当前的图案；再按一次 Ctrl+F 回到一格一格地画。"
        "</p>"
        "<p>3. 在“请确认单词最终的正确拼写：”后面写上要拼的英文单词，只用字母 A 到 Z。"
        "画面上的字母块从左到右、从上到下读，要正好拼成这个单词。</p>"
        "<p>画错了、写错了都可以<b>撤销</b>（Ctrl+Z，在单词框里也一样）：一笔画、"
        "一次写的单词、一次填充，各撤销一步。</p>"
        "<p>窗口可以拉大或者最大化，画面跟着变大。</p>"
        "<h2>检查、演示和试玩（“关卡”菜单）</h2>"
        "<p><b>检查关卡</b>（F5）：电脑试着找出过关的走法，不用先保存。能过关就告诉你怎么走；"
        "过不了就说出原因，比如单词里少了哪个字母块、多了哪个，哪些字母被围住了小人到不了，"
        "或者画面上不止一个小人。检查很久的时候，可以按“停止检查”。</p>"
        "<p><b>演示</b>（F6）：在画面上一步一步走给你看怎么过关。"
        "走完以后，关卡还是原来的样子。按 Esc 可以提前停下。</p>"
        "<p><b>试玩</b>（F7）：用游戏玩一玩画面上的这一关，也不用先保存。</p>"
        "<h2>保存</h2>"
        "<p><b>Ctrl+S</b> 存到打开的文件里；还没有文件的时候，会先问文件名。"
        "“保存关卡”按钮和“另存为”（Ctrl+Shift+S）可以换一个名字或地方保存。"
        "标题里文件名后面有 * ，就是还有改动没有保存；撤销回到保存时的样子，* 就没有了。</p>"
        "<p>保存的时候也会先检查一遍：还不知道能不能过关的时候会等一下检查，"
        "过不了关会先问你是不是仍然保存。</p>"
        "<p>打开以后，要是别的程序或别的人改过这个文件，保存时会先问：覆盖、另存为，还是取消。"
        "只读的文件不会被改掉，可以另存为一个新文件。</p>"
        "<p><b>最近打开</b>（“文件”菜单）列出最近用过的关卡，点一下就打开。</p>"
        "<p>自己做的关卡可以放在 %1 ，游戏的“选择关卡”里也能直接找到它们。</p>"
        "<p>关卡编辑每隔几秒会把没保存的改动另外记下来。万一电脑突然关掉，"
        "下次打开关卡编辑的时候，可以把它们找回来。</p>"
        "<h2>单词表生成关卡</h2>"
        "<p>“文件”菜单里的<b>单词表生成关卡</b>（Ctrl+L）：写下一周要学的单词，"
        "电脑给每个单词做一关，合成一个关卡包。关卡包出现在游戏的<b>关卡地图</b>上，"
        "孩子从那里一关一关地玩。<b>打开关卡包</b>可以改单词再重新生成，没改的关卡不变；"
        "<b>导出关卡包</b>把它存成一个文件发给别人，<b>导入关卡包</b>把收到的放进来。</p>"
        "<h2>按键</h2><table>");
    // arg fills the lowest-numbered %n marker still in the page, which at this point is only the
    // level-folder one; the path is HTML-escaped so characters such as & or < show as text.
    page = page.arg(QDir::toNativeSeparators(levelFolder).toHtmlEscaped());
    const char* const keys[][2] = {
        {"Ctrl+L", "单词表生成关卡"},
        {"Ctrl+N", "新建一个全是草地的关卡"},
        {"Ctrl+O", "打开关卡"},
        {"Ctrl+S", "保存"},
        {"Ctrl+Shift+S", "另存为"},
        {"Ctrl+Z", "撤销"},
        {"Ctrl+Y、Ctrl+Shift+Z", "重做"},
        {"Ctrl+F", "填充：一笔换掉连在一起的一片"},
        {"F5", "检查关卡"},
        {"F6", "演示"},
        {"F7", "试玩"},
        {"PgUp、PgDown", "同一个关卡包的上一关、下一关"},
        {"Esc", "停止演示"},
        {"F1", "这个帮助"},
        {"Ctrl+Q", "退出"},
    };
    // Each key name goes bold in the first column; the UTF-8 literals are decoded so the Chinese
    // reads correctly.
    for (const auto& key : keys) {
        page += Row(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(key[0])),
                    QString::fromUtf8(key[1]));
    }
    // Closes the key table that the fixed text opened.
    return page + QStringLiteral("</table>");
}

}  // namespace

HelpWindow::HelpWindow(const TemplateArt& art, const QString& levelFolder, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("帮助 - ") + ProgramCaption());
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("helpText"));
    // Each picture is registered before setHtml, so the page's first layout finds it: palette
    // boxes' art through templateOf, board art through the indexing operator.
    for (const Picture& picture : kPictures) {
        browser->document()->addResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("palette:%1").arg(picture.name)),
            picture.isTemplate ? art.templateOf(picture.cell) : art[picture.cell]);
    }
    browser->setHtml(Page(levelFolder));
    // The browser fills the dialog through the layout and scrolls when the text is longer than the
    // dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    // As tall as the text wants, but never taller than the screen, even a 1080-line screen at
    // twice the size: the text scrolls instead.
    QSize size(560, 620);
    // The parent's screen is preferred, since the dialog is not yet shown; with neither, the fixed
    // size stands. For example, 1280 by 600 of available room bounds it to 1220 by 540, so the
    // dialog becomes 560 by 540.
    if (const QScreen* screen = parent ? parent->screen() : this->screen()) {
        const QRect room = screen->availableGeometry();
        constexpr int kFrameRoom = 60;
        size = size.boundedTo(room.size() - QSize(kFrameRoom, kFrameRoom));
    }
    resize(size);
}

}  // namespace editor
