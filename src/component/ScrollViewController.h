#pragma once

#include "engine/core/Callback.h"
#include "engine/nodes/ScriptBehaviour.h"

namespace jade {

class ScrollView;

/// Divides a scroll view into pages of whole items: it turns them on request, and reports the page that the
/// view has reached. Pages count from 1.
///
///     pages_ = ScrollViewController::create(find<Node>("list"), {.itemLength = 92, .spacing = -7.3f,
///                                                                .updatePageCb = {this,
///                                                                &Members::showPage}});
class ScrollViewController final : public ScriptBehaviour {
public:
    struct Data {
        Axis dir = Vertical;
        /// The height or the width of an item, and the gap after it, which may be negative.
        float itemLength = 0;
        float spacing = 0;
        Callback<int> updatePageCb;
    };

    /// Takes the place of the scroll view's listeners.
    static ScrollViewController& create(Node& scrollView, Data data);
    explicit ScrollViewController(Data data) : data_(std::move(data)) {}

    /// At either end the page stays, but the view is still moved to it and it is still reported.
    void goNextPage() { goTo(pageIndex_ + 1); }
    void goLastPage() { goTo(pageIndex_ - 1); }
    void resetIndex() { pageIndex_ = 1; }
    int pageIndex() const { return pageIndex_; }

    /// The pages that so many items take.
    int calPageTotal(std::int64_t itemTotal) const;
    /// Counts the content's children again.
    void updateMaxPage();
    int getMaxPage() const { return maxPageIndex_; }

private:
    void Awake() override;
    void goTo(int page);
    void onScrolled();
    int heldPage(double page) const;
    double itemSize() const { return data_.itemLength + data_.spacing; }
    double pageSize() const { return pageItemTotal_ * itemSize(); }
    /// Reading on moves the content up, or to the left.
    float forward() const { return data_.dir == Vertical ? 1 : -1; }

    Data data_;
    Ref<ScrollView> view_;
    double viewSize_ = 0;
    int pageItemTotal_ = 1;
    int pageIndex_ = 1;
    int maxPageIndex_ = 1;
};

} // namespace jade
