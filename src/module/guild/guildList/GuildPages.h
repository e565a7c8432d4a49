#pragma once

#include "component/ScrollViewController.h"
#include "component/Widgets.h"
#include "module/guild/GuildProxy.h"
#include "module/guild/GuildRows.h"

namespace jade {

/// How a list of guilds is laid out.
struct GuildPagesLayout {
    std::string_view scroll; ///< The scroll view, whose rows lie under "Viewport/Content".
    float rowHeight = 0;
    float spacing = 0;
    int firstBatch = 0;
};

/// A paged list of all the guilds, in the model's order, with the buttons "LeftPage" and "RightPage" and the
/// page text "txtPageTotal" beside it in `root`. Its owner hears of each row made.
template <class Row>
class GuildPages : public Object {
public:
    GuildPages(Node& root, const PoolType<Row>& pool, GuildPagesLayout layout, Callback<Row&> onRow = {})
        : root_(root), rows_(pool), layout_(layout), onRow_(std::move(onRow)) {
        Node& scroll = root.find<Node>(layout.scroll);
        pages_ = ScrollViewController::create(scroll, {.itemLength = layout.rowHeight,
                                                       .spacing = layout.spacing,
                                                       .updatePageCb = {this, &GuildPages::showPage}});
        root.find<Button>("LeftPage").setClick(this, [this] { pages_->goLastPage(); });
        root.find<Button>("RightPage").setClick(this, [this] { pages_->goNextPage(); });
    }

    /// Makes the rows of the stored list anew. Without one, nothing changes.
    void fill() {
        if (!GuildProxy::isExistAllGuildData()) return;
        clear();
        const std::int64_t count = static_cast<std::int64_t>(GuildProxy::getAllGuildDataLen());
        pageTotal_ = std::max(1, pages_->calPageTotal(count));
        root_->template find<Text>("txtPageTotal").setText(fmt::format("1/{}", pageTotal_));
        rows_.fill(content(), count, layout_.firstBatch, {this, &GuildPages::addRow});
    }
    /// Stops the making, gives the rows back and scrolls to the start.
    void clear() {
        rows_.clear();
        pages_->resetIndex();
        pages_->updateMaxPage();
        pages_->node().template get<ScrollView>().scrollToTop();
    }
    void stop() { rows_.stop(); }
    std::vector<Row*> rows() const { return rows_.rows(); }

private:
    Node& content() const {
        return root_->template find<Node>(fmt::format("{}/Viewport/Content", layout_.scroll));
    }

    void addRow(Row& row, int number, bool) {
        if (const GuildListRecord* record = GuildProxy::getAllGuildDataByIndex(std::size_t(number)))
            row.onInit(*record);
        pages_->updateMaxPage();
        onRow_(row);
    }
    void showPage(int page) {
        root_->template find<Text>("txtPageTotal").setText(fmt::format("{}/{}", page, pageTotal_));
    }

    Ref<Node> root_;
    GuildRows<Row> rows_;
    GuildPagesLayout layout_;
    Callback<Row&> onRow_;
    Ref<ScrollViewController> pages_;
    int pageTotal_ = 1;
};

} // namespace jade
