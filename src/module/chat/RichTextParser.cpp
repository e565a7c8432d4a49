/*
 * Builds a message's pieces from pooled nodes and takes them apart again. parserText gets the
 * lines from ChatProxy, or measures them and stores them there, and build then places one object
 * for each piece. The pieceKinds table ties a node type to its template, pool and fill function.
 * Recycling reads the same table the other way round, from an object's name to its pool.
 */
#include "module/chat/RichTextParser.h"

#include "component/Widgets.h"
#include "engine/core/Failure.h"
#include "manager/EventManager.h"
#include "module/chat/ChatEvents.h"
#include "module/chat/ChatProxy.h"
#include "module/chat/chatItem/ChatItemBase.h"

namespace jade::RichTextParser {
namespace {

Color colorOf(const RichTextNode& node) {
    // A colour that cannot be parsed falls back to the default one.
    return Color::parse('#' + node.color).value_or(Color());
}

void write(Text& label, const RichTextNode& node, const RichTextPiece& piece) {
    label.setFontSize(node.fontSize);
    label.setColor(colorOf(node));
    label.setText(piece.str);
}

// Runs on every fill, because a pooled piece may still carry its last message's click. The
// callback and its argument are copied, so the button does not depend on the node; without a
// callback the image takes no hits.
void bindClick(Node& object, const RichTextNode& node) {
    object.get<Image>().takesHits = static_cast<bool>(node.clickCb);
    object.get<Button>().setClick([click = node.clickCb, arg = node.arg] { click(arg); });
}

void fillText(Node& object, const RichTextNode& node, const RichTextPiece& piece) {
    write(object.get<Text>(), node, piece);
}

void fillClickText(Node& object, const RichTextNode& node, const RichTextPiece& piece) {
    write(object.find<Text>("msg"), node, piece);
    Image& underline = object.find<Image>("msg/line");
    underline.SetActive(node.line);
    underline.setColor(colorOf(node));
    bindClick(object, node);
}

void fillImage(Node& object, const RichTextNode& node, const RichTextPiece&) {
    // A sheet "a/b" with the index "007" gives "a/b/007".
    object.get<Image>().setUrl(node.assetIndex.empty() ? node.imgPath : node.imgPath + '/' + node.assetIndex);
}

void fillAudioButton(Node& object, const RichTextNode& node, const RichTextPiece&) {
    object.find<Text>("sec").setText(fmt::format("{}\"", node.sec));
    bindClick(object, node);
}

struct PieceKind {
    RichTextType type;
    std::string_view uiPath;
    const PoolType<Node>* pool;
    void (*fill)(Node&, const RichTextNode&, const RichTextPiece&);

    /// A copy of a template is named after its file.
    bool made(const Node& object) const {
        // "UI/Prefab/Chat/ChatText" matches "ChatText(Clone)" but not "ChatClickText(Clone)". No
        // template's name may begin with another's, or recycleRichText would push one piece into
        // two pools.
        return object.name().starts_with(uiPath.substr(uiPath.rfind('/') + 1));
    }
};

// Spaces have no entry, as line breaking makes no pieces for them.
constexpr PieceKind pieceKinds[] = {
    {RichTextType::noramlText, "UI/Prefab/Chat/ChatText", &TYPE_CHAT_COM_NORMAL_TEXT, fillText},
    {RichTextType::clickText, "UI/Prefab/Chat/ChatClickText", &TYPE_CHAT_COM_CLICK_TEXT, fillClickText},
    {RichTextType::image, "UI/Prefab/Chat/ChatImage", &TYPE_CHAT_COM_IMAGE, fillImage},
    {RichTextType::audioButton, "UI/Prefab/Chat/ChatAudioButton", &TYPE_CHAT_COM_AUDIO_BUTTON,
     fillAudioButton},
};

void build(Node& parent, const RichTextNode& node, const RichTextPiece& piece, float lineHeight) {
    constexpr Vec2 topLeft{0, 1};
    const PieceKind* kind = std::ranges::find(pieceKinds, node.type, &PieceKind::type);
    ensure(kind != std::end(pieceKinds), "a message's lines do not match its nodes");
    Node& object = PoolManager::take(*kind->pool, kind->uiPath);
    parent.addChild(object);
    object.setAnchors(topLeft, topLeft);
    object.setSize(piece.w, piece.h);
    // Centres the piece in its line: at y -28, a height of 20 in a line of 30 goes to -33. A piece
    // taller than its line sticks out equally above and below.
    object.setAnchoredPosition({piece.x, piece.y - (lineHeight - piece.h) / 2});
    kind->fill(object, node, piece);
}

} // namespace

void init() {
    EventManager::AddListener(events::recycleRichText, &recycleRichText);
}

float parserText(Node& parentNode, float lineSpaceY, float maxW, const RichTextTemplate& nodes,
                 ChatMsgId onlyId) {
    const RichTextLines* lines = ChatProxy::getTextData(onlyId);
    if (!lines) lines = &ChatProxy::addTextData(onlyId, breakIntoLines(nodes, maxW, lineSpaceY));

    // Cancels the spacing added with the first line, so it counts only between lines: two lines of
    // 24 with a spacing of 4 give 52.
    float height = -lineSpaceY;
    for (const RichTextLine& line : *lines) {
        height += line.maxHeight + lineSpaceY;
        for (const RichTextPiece& piece : line.createData)
            build(parentNode, nodes.at(piece.nodeIndex), piece, line.maxHeight);
    }
    return height;
}

// Children that match no template stay with the cell. The cell goes last, through a virtual call,
// because each kind of item knows its own pool.
void recycleRichText(ChatItemBase* item) {
    for (Node* piece : item->node().children())
        for (const PieceKind& kind : pieceKinds)
            if (kind.made(*piece)) PoolManager::push(*kind.pool, *piece);
    item->returnToPool();
}

} // namespace jade::RichTextParser
