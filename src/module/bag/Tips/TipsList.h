#pragma once

#include "manager/PoolManager.h"

namespace jade {

inline constexpr PoolType<Node> TYPE_TIPS_ATTR_ITEM{"TYPE_TIPS_ATTR_ITEM"};
inline constexpr PoolType<Node> TYPE_TIPS_LINE_ITEM{"TYPE_TIPS_LINE_ITEM"};
inline constexpr PoolType<Node> TYPE_TIPS_DES_ITEM{"TYPE_TIPS_DES_ITEM"};

/// A column of the equipment tips. It hangs pooled rows under one another, and knows their height at once,
/// which the window needs to size itself.
class TipsList {
public:
    /// Only the first two are always given.
    struct Row {
        std::string text;
        std::string_view color;
        std::optional<bool> status; ///< A lamp before the text, lit or not.
        std::string strength, ghost, maxBaptize;
        bool isInactive = false;
    };

    static constexpr float rowHeight = 21, rowGap = 3;
    /// A separator, and the room above it.
    static constexpr float separatorHeight = 12, gapOverSeparator = 10;

    TipsList() = default;
    /// `templates` holds the originals "attr", "line" and "decItem".
    TipsList(Node& content, Node& templates) : content_(content), templates_(templates) {}

    /// Without a gap, the first row of the list or under a title takes none, and the others `rowGap`.
    void addRow(const Row& row, std::optional<float> gap = {});
    /// A separator, and the title of the block that follows.
    void addTitle(const Row& title);
    void addSeparator();
    /// A text that takes as many lines as it needs.
    void addParagraph(std::string_view text);
    void clear();

    float height() const { return height_; }

private:
    Node& take(const PoolType<Node>& pool, std::string_view original);
    float nextGap() { return std::exchange(isFirstRow_, false) ? 0 : rowGap; }
    void hang(Node& element, float x, float gap, float height);

    Ref<Node> content_, templates_;
    std::vector<std::pair<PoolType<Node>, Ref<Node>>> taken_;
    float height_ = 0;
    bool isFirstRow_ = true;
};

} // namespace jade
